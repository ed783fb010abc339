// The computation sheet's actions on the main window: copy the results (Ctrl+Shift+C), print
// (Ctrl+P), print preview, and save as PDF (Ctrl+Shift+S), in the window's context menu and as
// shortcuts. They act on the last run's sheet: unavailable before the first run ends and for as
// long as a run is under way, its prompts open. Nothing is written but where the operator chose.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ended_run.h"

class QWidget;

class QAction;
class QMenu;

namespace velmora::ui {

class SheetActions : public QObject {
  Q_OBJECT

 public:
  // Adds the actions to `window`; `showMessage` tells the operator what went wrong.
  SheetActions(QWidget& window, std::function<void(const QString& message)> showMessage);

  // The runs it follows: unavailable while one is under way, then the sheet of the one that ended.
  void RunStarted();
  void RunEnded(const EndedRun& record);
  // A run abandoned at a prompt: the last run's sheet again.
  void RunAbandoned();

  QAction* copy() const { return copy_; }
  QAction* print() const { return print_; }
  QAction* preview() const { return preview_; }
  QAction* savePdf() const { return savePdf_; }
  // The menu that a right-click outside the fields opens.
  QMenu* menu() const { return menu_; }
  const std::optional<EndedRun>& record() const { return record_; }

  // Where the file dialog asks for the PDF, given the proposed path; the empty text cancels.
  // Tests put a chosen name here.
  std::function<QString(const QString& proposed)> chooseFile;
  // The path the file dialog proposes: the sheet's file name in the documents folder.
  QString ProposedPath() const;

 private:
  void SetAvailable(bool available);
  void Copy();
  void Print();
  void Preview();
  void SaveAsPdf();

  QWidget& window_;
  std::function<void(const QString& message)> showMessage_;
  QAction* copy_;
  QAction* print_;
  QAction* preview_;
  QAction* savePdf_;
  QMenu* menu_;
  std::optional<EndedRun> record_;
};

}  // namespace velmora::ui
