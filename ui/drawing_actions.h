// The drawing's actions on the main window: 查看 → 图形 (Ctrl+D) opens the last run's drawing in a
// window of its own; 文件 → 导出图形… writes it as SVG or PNG; 复制图形 puts it on the clipboard
// as both. Unavailable before the first run ends.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "ended_run.h"

class QAction;

namespace velmora::ui {

class Dialogs;
class Form1;
class FigureWindow;

class DrawingActions : public QObject {
  Q_OBJECT

 public:
  // Adds the actions to the window's menus; `dialogs` gives the dialogs of the moment (tests put
  // scripted ones in place).
  DrawingActions(Form1& window, std::function<Dialogs&()> dialogs, QObject* parent);

  QAction* view() const { return view_; }
  QAction* exportFile() const { return export_; }
  QAction* copy() const { return copy_; }
  FigureWindow* figureWindow() const { return window_; }

  // Where the file dialog asks for the file, given the proposed path; the empty text cancels.
  std::function<QString(const QString& proposed)> chooseFile;

  // A run started, ended with this record, or was stopped: the actions follow.
  void RunStarted();
  void RunEnded(const EndedRun& record);
  void RunAbandoned();

 private:
  void View();
  void Export();
  void Copy();

  Form1& mainWindow_;
  std::function<Dialogs&()> dialogs_;
  QAction* view_;
  QAction* export_;
  QAction* copy_;
  FigureWindow* window_ = nullptr;
  std::optional<EndedRun> record_;
};

// The drawing of a run as a PNG image of the SVG's size, on white.
QByteArray FigurePng(const EndedRun& record);

}  // namespace velmora::ui
