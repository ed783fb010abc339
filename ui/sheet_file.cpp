#include "sheet_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTextBoundaryFinder>

#include "sheet_page.h"
#include "sheet_text.h"

namespace velmora::ui {

namespace {

// The longest file name, in bytes of the file system's encoding, that Linux file systems hold.
constexpr qsizetype kLongestFileName = 255;

bool ForbiddenInFileName(QChar c) {
  return c.category() == QChar::Other_Control || QStringLiteral("<>:\"/\\|?*").contains(c);
}

// The point name with every character that a file name may not hold replaced by "_": control
// characters, the reserved punctuation, and a surrogate half without its partner.
QString FileNameCharacters(const QString& pointName) {
  QString name;
  for (qsizetype i = 0; i < pointName.size(); ++i) {
    const QChar c = pointName[i];
    if (c.isHighSurrogate() && i + 1 < pointName.size() && pointName[i + 1].isLowSurrogate()) {
      name += c;
      name += pointName[++i];
    } else {
      name += c.isSurrogate() || ForbiddenInFileName(c) ? QChar(u'_') : c;
    }
  }
  return name;
}

// The longest start of `name` that takes at most `bytes` bytes in the file system's encoding and
// ends between two graphemes, so that no character, nor an accent or emoji that it carries, is cut.
QString CutToBytes(const QString& name, qsizetype bytes) {
  if (QFile::encodeName(name).size() <= bytes) return name;
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
  qsizetype end = 0;
  for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
    if (QFile::encodeName(name.left(next)).size() > bytes) break;
    end = next;
  }
  return name.left(end);
}

QString SafeName(const QString& pointName, qsizetype bytes) {
  // Windows drops trailing blanks and dots; leading ones hide the file or make "..".
  static const QRegularExpression edges(QStringLiteral("^[ .]+|[ .]+$"));
  QString name = FileNameCharacters(pointName).replace(edges, QString());
  name = CutToBytes(name, bytes).replace(edges, QString());
  if (name.isEmpty()) return QCoreApplication::translate("Sheet", "计算表");
  static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
  if (reserved.match(name).hasMatch()) name.prepend(u'_');
  return name;
}

// Writes all of `bytes`. A disk that fills up takes part of a write and reports no error; only the
// next write fails with the reason, and a short write committed would be a cut sheet.
bool WriteWhole(QSaveFile& file, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
    if (written <= 0) return false;
    done += written;
  }
  return true;
}

}  // namespace

QString SheetTitle(const EndedRun& record) {
  return QCoreApplication::translate("Sheet", "计算表 %1")
      .arg(WithoutControlCharacters(record.pointName));
}

QString SheetFileName(const QString& pointName, const QDate& date, int copy) {
  const QString number = copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString();
  const QString tail =
      u'-' + date.toString(QStringLiteral("yyyy-MM-dd")) + number + QStringLiteral(".pdf");
  return SafeName(pointName, kLongestFileName - QFile::encodeName(tail).size()) + tail;
}

QByteArray SheetPdf(const EndedRun& record) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    // The printer's resolution: the sheet's fonts come to the same pixel sizes, so that the saved
    // page is the printed one line for line.
    writer.setResolution(1200);
    writer.setCreator(ProgramTitle());
    writer.setTitle(SheetTitle(record));
    PaintSheet(record, writer);
  }
  return pdf.data();
}

bool WriteSheetPdf(const EndedRun& record, const QString& path, QString* error) {
  // The page is made in memory and written in one piece: a write that fails then reports the file
  // system's own reason (no space left on the device, file too large), which the PDF writer's
  // many small writes through the file's buffer lose to "Unknown error".
  const QByteArray pdf = SheetPdf(record);
  // Written to a temporary file beside `path` and renamed over it only once complete, so that a
  // failure leaves neither a partial sheet nor an earlier file damaged.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && WriteWhole(file, pdf) && file.commit()) {
    return true;
  }
  *error = file.errorString();
  file.cancelWriting();
  return false;
}

}  // namespace velmora::ui
