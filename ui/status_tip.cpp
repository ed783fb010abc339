#include "status_tip.h"

#include <QEvent>
#include <QStatusBar>

namespace velmora::ui {

namespace {

// As QStatusBar lays out its message: from 6 pixels in, up to 12 pixels before the right edge or 2
// before the first widget shown on its right.
constexpr int kMessageLeft = 6;
constexpr int kMessageRightMargin = 12;
constexpr int kBeforeWidget = 2;

void UpdateTooltip(QStatusBar& bar) {
  const QString message = bar.currentMessage();
  const bool cut = bar.fontMetrics().horizontalAdvance(message) > StatusMessageWidth(bar);
  bar.setToolTip(cut ? message : QString());
  bar.setAccessibleDescription(message);
}

class ResizeWatch final : public QObject {
 public:
  explicit ResizeWatch(QStatusBar& bar) : QObject(&bar), bar_(bar) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
      UpdateTooltip(bar_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QStatusBar& bar_;
};

}  // namespace

int StatusMessageWidth(const QStatusBar& bar) {
  int right = bar.width() - kMessageRightMargin;
  for (const QWidget* widget : bar.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (widget->isVisibleTo(&bar) && widget->x() > kMessageLeft) {
      right = qMin(right, widget->x() - kBeforeWidget);
    }
  }
  return right - kMessageLeft;
}

void ShowCutStatusInTooltip(QStatusBar& bar) {
  bar.installEventFilter(new ResizeWatch(bar));
  QObject::connect(&bar, &QStatusBar::messageChanged, &bar, [&bar] { UpdateTooltip(bar); });
}

}  // namespace velmora::ui
