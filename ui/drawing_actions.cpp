#include "drawing_actions.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>
#include <QStandardPaths>

#include "dialogs.h"
#include "figure_svg.h"
#include "figure_window.h"
#include "form1.h"
#include "sheet_file.h"

namespace velmora::ui {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("Drawing", text);
}

QString AskFigurePath(QWidget* parent, const QString& proposed) {
  QFileDialog dialog(parent, Tr(QT_TRANSLATE_NOOP("Drawing", "导出图形")));
  dialog.setObjectName(QStringLiteral("exportFigureDialog"));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters({Tr(QT_TRANSLATE_NOOP("Drawing", "SVG 文件 (*.svg)")),
                         Tr(QT_TRANSLATE_NOOP("Drawing", "PNG 图像 (*.png)"))});
  dialog.setDefaultSuffix(QStringLiteral("svg"));
  const QFileInfo file(proposed);
  dialog.setDirectory(file.absolutePath());
  dialog.selectFile(file.fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().constFirst();
}

QByteArray Svg(const EndedRun& record) {
  return drawing::FigureSvg(record.report, record.judgement, record.pointName,
                            drawing::kOneSigmaProbability);
}

}  // namespace

QByteArray FigurePng(const EndedRun& record) {
  // The SVG's page at 300 dots to the inch.
  constexpr double kDotsPerMm = 300 / 25.4;
  QImage image(static_cast<int>(drawing::kSvgWidthMm * kDotsPerMm),
               static_cast<int>(drawing::kSvgHeightMm * kDotsPerMm), QImage::Format_RGB32);
  image.setDotsPerMeterX(static_cast<int>(kDotsPerMm * 1000));
  image.setDotsPerMeterY(static_cast<int>(kDotsPerMm * 1000));
  image.fill(Qt::white);
  QPainter painter(&image);
  drawing::DrawingOptions options;
  options.unitsPerMm = kDotsPerMm;
  options.knownSize = true;
  drawing::PaintFigure(painter, QRectF(image.rect()), record.report, record.judgement,
                       record.pointName, options);
  painter.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

DrawingActions::DrawingActions(Form1& window, std::function<Dialogs&()> dialogs, QObject* parent)
    : QObject(parent), mainWindow_(window), dialogs_(std::move(dialogs)) {
  setObjectName(QStringLiteral("drawingActions"));
  view_ = new QAction(Tr(QT_TRANSLATE_NOOP("Drawing", "图形")), this);
  view_->setObjectName(QStringLiteral("viewFigureAction"));
  view_->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
  export_ = new QAction(Tr(QT_TRANSLATE_NOOP("Drawing", "导出图形…")), this);
  export_->setObjectName(QStringLiteral("exportFigureAction"));
  copy_ = new QAction(Tr(QT_TRANSLATE_NOOP("Drawing", "复制图形")), this);
  copy_->setObjectName(QStringLiteral("copyFigureAction"));
  for (QAction* action : {view_, export_, copy_}) {
    action->setEnabled(false);
    window.addAction(action);
  }
  window.AddFileActions({export_, copy_});
  auto* viewMenu = new QMenu(Tr(QT_TRANSLATE_NOOP("Drawing", "查看(&V)")), &window);
  viewMenu->setObjectName(QStringLiteral("viewMenu"));
  viewMenu->addAction(view_);
  QMenuBar* bar = window.menuBar();
  bar->insertMenu(bar->actions().last(), viewMenu);  // before 帮助
  connect(view_, &QAction::triggered, this, &DrawingActions::View);
  connect(export_, &QAction::triggered, this, &DrawingActions::Export);
  connect(copy_, &QAction::triggered, this, &DrawingActions::Copy);
  chooseFile = [&window](const QString& proposed) { return AskFigurePath(&window, proposed); };
}

// A run's prompts guard the window: nothing to draw until it ends or is abandoned.
void DrawingActions::RunStarted() {
  for (QAction* action : {view_, export_, copy_}) action->setEnabled(false);
}

void DrawingActions::RunAbandoned() {
  for (QAction* action : {view_, export_, copy_}) action->setEnabled(record_.has_value());
}

void DrawingActions::RunEnded(const EndedRun& record) {
  record_ = record;
  for (QAction* action : {view_, export_, copy_}) action->setEnabled(true);
  if (window_ != nullptr) window_->Show(record);
}

void DrawingActions::View() {
  if (!record_) return;
  if (window_ == nullptr) window_ = new FigureWindow(&mainWindow_);
  window_->Show(*record_);
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void DrawingActions::Export() {
  if (!record_) return;
  const QString proposed =
      QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
          .filePath(SheetFileName(record_->pointName, record_->time.date()).chopped(4) +
                    QStringLiteral(".svg"));
  const QString path = chooseFile(proposed);
  if (path.isEmpty()) return;
  QSaveFile file(path);
  const bool png = path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(png ? FigurePng(*record_) : Svg(*record_)) < 0 || !file.commit()) {
    dialogs_().ShowMessage(
        Tr(QT_TRANSLATE_NOOP("Drawing", "图形未能导出，未写入任何文件。\n\n%1\n\n%2"))
            .arg(QDir::toNativeSeparators(path), file.errorString()));
  }
}

void DrawingActions::Copy() {
  if (!record_) return;
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/svg+xml"), Svg(*record_));
  data->setData(QStringLiteral("image/png"), FigurePng(*record_));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace velmora::ui
