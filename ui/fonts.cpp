#include "fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace velmora::ui {

namespace {

// The first face that is installed wins; the later ones keep Latin text readable on a machine
// without the CJK fonts.
const QStringList& SansFaces() {
  static const QStringList faces{kSansSubstitute, "DejaVu Sans", "Sans Serif"};
  return faces;
}

const QStringList& SongFaces() {
  static const QStringList faces{kSongSubstitute, "DejaVu Serif", "Serif"};
  return faces;
}

QString FirstInstalled(const QStringList& faces) {
  // One look at the list of installed families; asking hasFamily would run fontconfig's alias
  // substitution for every name.
  static const QStringList installed = QFontDatabase::families();
  for (const QString& face : faces) {
    if (installed.contains(face)) return face;
  }
  return faces.last();  // a generic name fontconfig always answers
}

}  // namespace

QString InstalledFamily(const char* family) {
  // Resolved once per family and process: a font asked for by an old Windows name would go
  // through the substitution list and the fallback search again for every script it meets.
  static QHash<QString, QString> resolved;
  const QString name = QString::fromUtf8(family);
  if (const auto found = resolved.constFind(name); found != resolved.cend()) return *found;
  const bool song = name == QStringLiteral("宋体") || name == QStringLiteral("SimSun");
  const QString face = FirstInstalled(song ? SongFaces() : SansFaces());
  resolved.insert(name, face);
  return face;
}

void InstallFontSubstitutes() {
  const QStringList& sans = SansFaces();
  const QStringList& song = SongFaces();
  QFont::insertSubstitutions("MS Sans Serif", sans);
  QFont::insertSubstitutions("Microsoft Sans Serif", sans);
  QFont::insertSubstitutions(QStringLiteral("宋体"), song);
  QFont::insertSubstitutions("SimSun", song);
}

QFont MakeFont(const FontSpec& style) {
  QFont font(InstalledFamily(style.family));
  font.setPointSizeF(style.pointSize);
  font.setBold(true);
  return font;
}

}  // namespace velmora::ui
