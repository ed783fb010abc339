// The drawing of a run in a window of its own, drawn anew at whatever size the window has.
#pragma once

#include <QWidget>

#include "ended_run.h"

namespace velmora::ui {

class FigureWindow : public QWidget {
  Q_OBJECT

 public:
  explicit FigureWindow(QWidget* parent);
  void Show(const EndedRun& record);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<EndedRun> record_;
};

}  // namespace velmora::ui
