#include "qt_language.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace velmora::ui {

namespace {

// Qt's Chinese translations while they are installed.
QPointer<QTranslator> qtChinese;

}  // namespace

bool SpeakChinese() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  RemoveEnglish();
  if (qtChinese) return true;
  // qt_zh_CN.qm loads the catalogues of every Qt module, qtbase's dialogs among them.
  auto* translator = new QTranslator(qApp);
  if (!translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qt"),
                        QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(translator)) {
    delete translator;
    return false;
  }
  qtChinese = translator;
  return true;
}

bool SpeakEnglish() {
  QGuiApplication::setApplicationDisplayName(QStringLiteral("Velmora"));
  QCoreApplication::removeTranslator(qtChinese);
  delete qtChinese;
  return InstallEnglish();
}

bool SpeakOperatorsLanguage() {
  return PrefersEnglish() ? SpeakEnglish() : SpeakChinese();
}

}  // namespace velmora::ui
