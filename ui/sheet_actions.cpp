#include "sheet_actions.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextBoundaryFinder>

#include "sheet_copy.h"
#include "sheet_face.h"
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

// The save dialog of the sheet. Qt's own dialog adds ".pdf" to a name typed without it before it
// checks whether the file exists, so the question to replace a file is about the file that will be
// written; a platform's dialog would check the name as typed and have Qt add ".pdf" after.
QString AskPdfPath(QWidget* parent, const QString& proposed) {
  QFileDialog dialog(parent, QCoreApplication::translate("Sheet", "保存计算表"));
  dialog.setObjectName(QStringLiteral("savePdfDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter(QCoreApplication::translate("Sheet", "PDF 文件 (*.pdf)"));
  dialog.setDefaultSuffix(QStringLiteral("pdf"));
  const QFileInfo file(proposed);
  dialog.setDirectory(file.absolutePath());
  dialog.selectFile(file.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

// The title a PDF of the sheet carries, saved or printed to a file.
QString SheetTitle(const EndedRun& record) {
  return QCoreApplication::translate("Sheet", "计算表 %1")
      .arg(WithoutControlCharacters(record.pointName));
}

}  // namespace

QString SheetFileName(const QString& pointName, const QDate& date) {
  const QString tail = u'-' + date.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".pdf");
  return SafeName(pointName, kLongestFileName - QFile::encodeName(tail).size()) + tail;
}

bool WriteSheetPdf(const EndedRun& record, const QString& path, QString* error) {
  // The page is made in memory and written in one piece: a write that fails then reports the file
  // system's own reason (no space left on the device, file too large), which the PDF writer's
  // many small writes through the file's buffer lose to "Unknown error".
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setResolution(300);
    writer.setCreator(ProgramTitle());
    writer.setTitle(SheetTitle(record));
    PaintSheet(record, writer);
  }
  // Written to a temporary file beside `path` and renamed over it only once complete, so that a
  // failure leaves neither a partial sheet nor an earlier file damaged.
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && WriteWhole(file, pdf.data()) && file.commit()) {
    return true;
  }
  *error = file.errorString();
  file.cancelWriting();
  return false;
}

SheetActions::SheetActions(QWidget& window, std::function<void(const QString&)> showMessage)
    : QObject(&window), window_(window), showMessage_(std::move(showMessage)) {
  setObjectName(QStringLiteral("sheetActions"));
  const auto make = [this](const QString& text, const QKeySequence& keys,
                           void (SheetActions::*slot)()) {
    auto* action = new QAction(text, &window_);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window_.addAction(action);
    connect(action, &QAction::triggered, this, slot);
    return action;
  };
  copy_ = make(QCoreApplication::translate("Sheet", "复制计算结果"),
               QKeySequence(QStringLiteral("Ctrl+Shift+C")), &SheetActions::Copy);
  print_ = make(QCoreApplication::translate("Sheet", "打印计算表…"),
                QKeySequence(QStringLiteral("Ctrl+P")), &SheetActions::Print);
  preview_ = make(QCoreApplication::translate("Sheet", "打印预览…"), QKeySequence(),
                  &SheetActions::Preview);
  savePdf_ = make(QCoreApplication::translate("Sheet", "保存为 PDF…"),
                  QKeySequence(QStringLiteral("Ctrl+Shift+S")), &SheetActions::SaveAsPdf);
  menu_ = new QMenu(&window_);
  menu_->addActions({copy_, print_, preview_, savePdf_});
  // Right-click on the green, a caption or the diagram; the fields keep their own menu.
  window_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&window_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_->popup(window_.mapToGlobal(at)); });
  SetAvailable(false);

  chooseFile = [this](const QString& proposed) { return AskPdfPath(&window_, proposed); };
}

void SheetActions::RunStarted() {
  SetAvailable(false);
}

void SheetActions::RunEnded(const EndedRun& record) {
  record_ = record;
  SetAvailable(true);
}

void SheetActions::RunAbandoned() {
  SetAvailable(record_.has_value());
}

void SheetActions::SetAvailable(bool available) {
  for (QAction* action : {copy_, print_, preview_, savePdf_}) action->setEnabled(available);
}

QString SheetActions::ProposedPath() const {
  // The documents folder is named even where it does not exist; the dialog would then open in the
  // working folder, which is often not the operator's nor writable.
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  const QDate date = record_ ? record_->time.date() : QDate::currentDate();
  return QDir(folder).filePath(SheetFileName(record_ ? record_->pointName : QString(), date));
}

void SheetActions::Copy() {
  if (!record_) return;
  auto* data = new QMimeData;
  data->setText(SheetTabSeparated(*record_));
  data->setHtml(SheetHtmlTable(*record_));
  QApplication::clipboard()->setMimeData(data);
}

void SheetActions::Print() {
  if (!record_) return;
  QPrinter printer(QPrinter::HighResolution);
  SetSheetPage(printer);
  // Qt's dialog proposes the document's name for printing to a file: Save as PDF's file name.
  printer.setDocName(QFileInfo(ProposedPath()).fileName());
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() != QDialog::Accepted) return;
  // Printed to a file, the sheet carries what Save as PDF writes into its own.
  printer.setDocName(SheetTitle(*record_));
  printer.setCreator(ProgramTitle());
  PaintSheet(*record_, printer);
}

void SheetActions::Preview() {
  if (!record_) return;
  // The preview draws its pages again from what was painted, in the sheet's face by name: the
  // face stays registered while it shows.
  const SheetFace face(*record_);
  QPrinter printer(QPrinter::HighResolution);
  SetSheetPage(printer);
  QPrintPreviewDialog dialog(&printer, &window_);
  // The whole width of the page in view, readable.
  if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->fitToWidth();
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* device) { PaintSheet(*record_, *device); });
  dialog.exec();
}

void SheetActions::SaveAsPdf() {
  if (!record_) return;
  // Written under exactly the name chosen: the dialog has added ".pdf" and asked about it.
  const QString path = chooseFile(ProposedPath());
  if (path.isEmpty()) return;
  QString error;
  if (!WriteSheetPdf(*record_, path, &error)) {
    showMessage_(
        QCoreApplication::translate("Sheet", "计算表未能保存为 PDF，未写入任何文件。\n\n%1\n\n%2")
            .arg(QDir::toNativeSeparators(path), error));
  }
}

}  // namespace velmora::ui
