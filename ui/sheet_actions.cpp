#include "sheet_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStandardPaths>

#include "sheet_copy.h"
#include "sheet_face.h"
#include "sheet_file.h"
#include "sheet_page.h"
#include "sheet_text.h"

namespace velmora::ui {

namespace {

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

}  // namespace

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
  const SheetFace face(SheetCharacters(*record_));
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
