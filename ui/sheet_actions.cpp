#include "sheet_actions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include "computation_sheet.h"
#include "form1.h"

namespace velmora::ui {

namespace {

constexpr int kLongestName = 100;  // characters of the point name kept in a file name

QString SafeName(const QString& pointName) {
  QString name;
  for (const QChar c : pointName) {
    const bool forbidden =
        c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("<>:\"/\\|?*").contains(c);
    name += forbidden ? QChar(u'_') : c;
  }
  // Windows drops trailing blanks and dots; leading ones hide the file or make "..".
  name = name.left(kLongestName);
  static const QRegularExpression edges(QStringLiteral("^[ .]+|[ .]+$"));
  name.replace(edges, QString());
  if (name.isEmpty()) return QStringLiteral("计算表");
  static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                           QRegularExpression::CaseInsensitiveOption);
  if (reserved.match(name).hasMatch()) name.prepend(u'_');
  return name;
}

}  // namespace

QString SheetFileName(const QString& pointName, const QDate& date) {
  return SafeName(pointName) + u'-' + date.toString(QStringLiteral("yyyy-MM-dd")) +
         QStringLiteral(".pdf");
}

bool WriteSheetPdf(const RunRecord& record, const QString& path, QString* error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    *error = file.errorString();
    return false;
  }
  {
    QPdfWriter writer(&file);
    writer.setResolution(300);
    writer.setCreator(ProgramTitle());
    writer.setTitle(QStringLiteral("计算表 %1").arg(record.pointName));
    PaintSheet(record, writer);
  }
  if (file.error() != QFileDevice::NoError || !file.commit()) {
    *error = file.errorString();
    file.cancelWriting();
    return false;
  }
  return true;
}

SheetActions::SheetActions(Form1& window) : QObject(&window), window_(window) {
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
  copy_ = make(QStringLiteral("复制计算结果"), QKeySequence(QStringLiteral("Ctrl+Shift+C")),
               &SheetActions::Copy);
  print_ = make(QStringLiteral("打印计算表…"), QKeySequence(QStringLiteral("Ctrl+P")),
                &SheetActions::Print);
  preview_ = make(QStringLiteral("打印预览…"), QKeySequence(), &SheetActions::Preview);
  savePdf_ = make(QStringLiteral("保存为 PDF…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
                  &SheetActions::SaveAsPdf);
  menu_ = new QMenu(&window_);
  menu_->addActions({copy_, print_, preview_, savePdf_});
  // Right-click on the green, a caption or the diagram; the fields keep their own menu.
  window_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&window_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_->popup(window_.mapToGlobal(at)); });
  SetAvailable(false);

  chooseFile = [this](const QString& proposed) {
    return QFileDialog::getSaveFileName(&window_, QStringLiteral("保存计算表"), proposed,
                                        QStringLiteral("PDF 文件 (*.pdf)"));
  };
  showError = [this](const QString& message) {
    QMessageBox::warning(&window_, QStringLiteral("Velmora"), message);
  };
  connect(&window_, &Form1::runStarted, this, [this] { SetAvailable(false); });
  connect(&window_, &Form1::runEnded, this, [this](const RunRecord& record) {
    record_ = record;
    SetAvailable(true);
  });
}

void SheetActions::SetAvailable(bool available) {
  for (QAction* action : {copy_, print_, preview_, savePdf_}) action->setEnabled(available);
}

QString SheetActions::ProposedPath() const {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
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
  QPrintDialog dialog(&printer, &window_);
  if (dialog.exec() == QDialog::Accepted) PaintSheet(*record_, printer);
}

void SheetActions::Preview() {
  if (!record_) return;
  QPrinter printer(QPrinter::HighResolution);
  SetSheetPage(printer);
  QPrintPreviewDialog dialog(&printer, &window_);
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this](QPrinter* device) { PaintSheet(*record_, *device); });
  // The whole width of the page in view, readable.
  if (auto* view = dialog.findChild<QPrintPreviewWidget*>()) view->fitToWidth();
  dialog.exec();
}

void SheetActions::SaveAsPdf() {
  if (!record_) return;
  QString path = chooseFile(ProposedPath());
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  QString error;
  if (!WriteSheetPdf(*record_, path, &error)) {
    showError(QStringLiteral("计算表未能保存为 PDF，未写入任何文件。\n\n%1\n\n%2")
                  .arg(QDir::toNativeSeparators(path), error));
  }
}

}  // namespace velmora::ui
