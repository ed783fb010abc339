// The field book in the window: open a file of figures and compute one (Ctrl+O, 最近打开, or the
// file dropped on the window), save the last run's confirmed inputs (Ctrl+S), and run again with
// the prompts holding the last run's values (F5). A figure read from a file is saved back into its
// row of that file, everything else in the file kept, or into a new file with its remarks;
// a typed figure into a new file of one figure. All are unavailable while a run asks; saving and
// running again also until a run has confirmed every input.
#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "ended_run.h"
#include "figure_index.h"

class QAction;
class QMenu;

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

// The file a figure was read from, and what the window keeps of its row besides the inputs.
struct FigureSource {
  QString path;
  long long line = 0;      // the line its row starts on
  QString nameInFile;      // the point name its row holds
  QStringList extraNames;  // the file's further columns
  QStringList extra;       // the row's cells in them: its remarks
};

// The files opened last, the latest first, as the settings keep them.
QStringList RecentFiles();

class FigureActions : public QObject {
  Q_OBJECT

 public:
  // Adds the actions to the window and its file menu.
  explicit FigureActions(FigureHost host);

  QAction* open() const { return open_; }
  QAction* save() const { return save_; }
  QAction* rerun() const { return rerun_; }
  QMenu* recentMenu() const { return recent_; }

  // Opens the file of figures at `path` as Ctrl+O does once it is chosen.
  void OpenPath(const QString& path);

  // The file dialogs and the choice among several figures; tests put scripted ones here. The
  // empty text, or -1, cancels.
  std::function<QString(const QString& folder)> chooseOpenFile;
  std::function<QString(const QString& proposed)> chooseSaveFile;
  std::function<int(const FigureIndex& rows)> chooseFigure;
  // Whether to replace a file that is not the figure's own; true replaces.
  std::function<bool(const QString& path)> confirmReplace;
  // How long a file is read before its progress shows; tests that look for it set none.
  int progressAfterMs = 500;

  // A run started, ended with this record, or was stopped: the actions follow.
  void RunStarted();
  void RunEnded(const EndedRun& record);
  void ShowAvailability();

 private:
  void Open();
  void Save();
  void Rerun();
  void Compute(const fieldbook::FigureRow& row, FigureSource source);
  bool SaveNew(const QString& path, QString* error);
  void Remember(const QString& path);
  void ShowRecent();
  QString Folder() const;
  void Tell(const QString& message);

  FigureHost host_;
  QAction* open_;
  QAction* save_;
  QAction* rerun_;
  QMenu* recent_;
  std::optional<FigureInputs> last_;     // of the last run, when it confirmed every input
  std::optional<FigureSource> source_;   // of the last run's figure, when read from a file
  std::optional<FigureSource> running_;  // of the figure of the run under way
  QString folder_;                       // of the last file opened or saved
};

}  // namespace velmora::ui
