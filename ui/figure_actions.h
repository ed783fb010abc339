// The field book in the window: open a file of figures and compute one (Ctrl+O), save the last
// run's confirmed inputs as a one-figure file (Ctrl+S), and run again with the prompts holding the
// last run's values (F5). All three are unavailable while a run asks; saving and running again
// also until a run has confirmed every input.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ended_run.h"
#include "figure_file.h"

class QAction;

namespace velmora::ui {

class Dialogs;
class Form1;
class RunScreen;

// What the field book uses of the program: its window, the dialogs of the moment (tests put
// scripted ones in place), the window's own screen, and a run through another screen.
struct FigureHost {
  Form1& window;
  std::function<Dialogs&()> dialogs;
  RunScreen& screen;
  std::function<void(RunScreen&)> runWith;
};

// The inputs of one figure, as confirmed or as read from a file: the texts a run is given.
struct FigureInputs {
  QString pointName;
  KnownPoints known;
  ObservedAngles observed;
};

// The inputs a run confirmed, when it confirmed every one of them.
std::optional<FigureInputs> ConfirmedInputs(const EndedRun& record);

// A one-figure file of these inputs: a header row and the figure's row, UTF-8 with a byte-order
// mark and CRLF line breaks, as the batch mode writes its results.
QByteArray FigureFileBytes(const FigureInputs& inputs);

class FigureActions : public QObject {
  Q_OBJECT

 public:
  // Adds the actions to the window and its file menu.
  explicit FigureActions(FigureHost host);

  QAction* open() const { return open_; }
  QAction* save() const { return save_; }
  QAction* rerun() const { return rerun_; }

  // The file dialogs and the choice among several figures; tests put scripted ones here. The
  // empty text, or -1, cancels.
  std::function<QString(const QString& folder)> chooseOpenFile;
  std::function<QString(const QString& proposed)> chooseSaveFile;
  std::function<int(const QList<fieldbook::FigureRow>& rows)> chooseFigure;

  // A run started, or ended with this record: the actions follow.
  void RunStarted();
  void RunEnded(const EndedRun& record);

 private:
  void Open();
  void Save();
  void Rerun();
  void Compute(const fieldbook::FigureRow& row);
  QString Folder() const;
  void Tell(const QString& message);

  FigureHost host_;
  QAction* open_;
  QAction* save_;
  QAction* rerun_;
  std::optional<FigureInputs> last_;  // of the last run, when it confirmed every input
  QString folder_;                    // of the last file opened or saved
};

}  // namespace velmora::ui
