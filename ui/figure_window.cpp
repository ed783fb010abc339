#include "figure_window.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>

#include "figure_painter.h"

namespace velmora::ui {

FigureWindow::FigureWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("figureWindow"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(640, 560);
}

void FigureWindow::Show(const EndedRun& record) {
  record_ = record;
  setWindowTitle(QCoreApplication::translate("Drawing", "图形 %1").arg(record.pointName));
  update();
}

void FigureWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), Qt::white);
  if (!record_) return;
  drawing::DrawingOptions options;
  options.unitsPerMm = logicalDpiX() / 25.4;
  PaintFigure(painter, QRectF(rect()), record_->report, record_->judgement, record_->pointName,
              options);
}

}  // namespace velmora::ui
