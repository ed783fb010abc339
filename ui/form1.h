// The main window: the fields that echo the inputs and show the results, the diagram of the
// figure, the two commands Compute and End as buttons, and a menu bar above them with Compute,
// End and About; it only announces its commands. What a run is and what it asks is not the
// window's business.
#pragma once

#include <QString>
#include <QWidget>
#include <array>
#include <bitset>
#include <optional>

#include "input.h"

class QAction;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QMenuBar;
class QScrollArea;
class QStatusBar;

namespace velmora::ui {

class FieldEdit;

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from the control table. The fonts must have been mapped first
  // (InstallFontSubstitutes).
  explicit Form1(QWidget* parent = nullptr);

  // The menu bar: 文件(&F) with 计算, the actions put there and 结束 below them, and 帮助(&H)
  // with 关于 Velmora. The layout lies below it and keeps its size and places.
  QMenuBar* menuBar() const { return menuBar_; }
  QMenu* fileMenu() const { return fileMenu_; }
  // Puts `actions` in the file menu, above 结束.
  void AddFileActions(const QList<QAction*>& actions);
  QAction* computeAction() const { return compute_; }  // the button 计 算 too
  QAction* endAction() const { return end_; }          // the button 结 束 too
  QAction* aboutAction() const { return about_; }

  // Makes the window no larger than the screen's free area, with room for the window manager's
  // frame; on a small screen the layout then scrolls. Call before the first show.
  void FitToScreen();

  // Replaces the whole text of a field and takes any mark off it. Fields are only ever written,
  // never read.
  void SetField(const Field& field, const QString& text);

  // What the fields show, their texts and marks: taken as a run begins, put back when the
  // operator abandons it.
  struct Shown {
    std::array<QString, kFieldCount> texts;  // by FieldIndex
    std::bitset<kFieldCount> written, marked;
    std::optional<Input> suspect;
    QString suspectDescription;
    std::bitset<kFieldCount> beyond;
    std::array<QString, kFieldCount> beyondDescriptions;
    QString status;  // the status bar's line
  };
  Shown Showing() const;
  void Restore(const Shown& shown);

  // A run begins: what it writes from now on is its own.
  void BeginRun();
  // The run stopped: every field it did not write keeps its text but is shown as not from this
  // run (grey text, and its accessible description says so) until a later run writes it.
  void MarkFieldsNotWritten();
  bool IsMarked(const Field& field) const;

  // The angle that the last complete run's test names as suspect: its field gets a pale red
  // ground, and `description` (what the test found) as its tooltip and in its accessible
  // description. One angle at most; the grey of a stopped run is kept apart from it.
  void MarkSuspectAngle(Input angle, const QString& description);
  void ClearSuspectMark();
  // The angle marked suspect, if any.
  std::optional<Input> SuspectAngle() const { return suspect_; }

  // A quantity beyond its grade's limit: a pale amber ground, apart from the grey and the suspect's
  // red, and `description` as its tooltip and in its accessible description. BeginRun takes the
  // marks off.
  void MarkBeyondLimit(Quantity quantity, const QString& description);
  void ClearLimitMarks();
  bool IsBeyondLimit(Quantity quantity) const { return beyond_.test(FieldIndex(quantity)); }

  // The line below the layout, always there so that nothing moves when it speaks: the grade
  // chosen and what the figure check found.
  QStatusBar* statusBar() const { return statusBar_; }

  // Scrolls the layout so that the field shows, and returns where it is on the screen.
  QRect RevealField(const Field& field);

 signals:
  void computeRequested();                // 计 算 clicked or 计算 chosen
  void endRequested();                    // 结 束 clicked or 结束 chosen
  void aboutRequested();                  // 关于 Velmora chosen
  void fileDropped(const QString& path);  // one local file dropped on the window

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildControls();
  void BuildDiagramLines();
  void SetTabOrder();
  void BuildMenuBar();
  // The height the menu bar and the status bar add to the layout's.
  QSize Bars() const;

  // Shows the field's marks: the grey of a stopped run, the suspect angle's and the limit's ground,
  // and in words with them the whole of a text too wide for the field.
  void ShowMarks(int field);

  QMenuBar* menuBar_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* compute_ = nullptr;
  QAction* endSeparator_ = nullptr;  // above 结束
  QAction* end_ = nullptr;
  QAction* about_ = nullptr;
  QScrollArea* view_ = nullptr;
  QWidget* canvas_ = nullptr;                     // the fixed layout, inside view_
  std::array<FieldEdit*, kFieldCount> fields_{};  // by FieldIndex
  std::bitset<kFieldCount> written_;              // by the run under way or the last one
  std::bitset<kFieldCount> marked_;
  std::optional<Input> suspect_;
  QString suspectDescription_;
  std::bitset<kFieldCount> beyond_;
  std::array<QString, kFieldCount> beyondDescriptions_;
  QStatusBar* statusBar_ = nullptr;
};

}  // namespace velmora::ui
