// The main window: the fields that echo the inputs and show the results, the diagram of the
// figure, the two commands Compute (Command1) and End (Command2), and a menu bar above them with
// End and About; it only announces its commands. What a run is and what it asks is not the
// window's business.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QScrollArea;

namespace velmora::ui {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from the control table. The fonts must have been mapped first
  // (InstallFontSubstitutes).
  explicit Form1(QWidget* parent = nullptr);

  // The menu bar: 文件(&F) with the actions put there and 结束 below them, and 帮助(&H) with
  // 关于 Velmora. The layout lies below it and keeps its size and places.
  QMenuBar* menuBar() const { return menuBar_; }
  QMenu* fileMenu() const { return fileMenu_; }
  // Puts `actions` in the file menu, above 结束.
  void AddFileActions(const QList<QAction*>& actions);
  QAction* endAction() const { return end_; }
  QAction* aboutAction() const { return about_; }

  // Makes the window no larger than the screen's free area, with room for the window manager's
  // frame; on a small screen the layout then scrolls. Call before the first show.
  void FitToScreen();

  // Replaces the whole text of a field, named as its control ("Text8", "Text7_3"), and takes any
  // mark off it. Fields are only ever written, never read.
  void SetField(const QString& field, const QString& text);

  // What the fields show, their texts and marks: taken as a run begins, put back when the
  // operator abandons it.
  struct Shown {
    QHash<QString, QString> texts;
    QSet<QString> written, marked;
    QString suspectField, suspectDescription;
  };
  Shown Showing() const;
  void Restore(const Shown& shown);

  // A run begins: what it writes from now on is its own.
  void BeginRun();
  // The run stopped: every field it did not write keeps its text but is shown as not from this
  // run (grey text, and its accessible description says so) until a later run writes it.
  void MarkFieldsNotWritten();
  bool IsMarked(const QString& field) const;

  // The angle (1..8) that the last complete run's test names as suspect: its field Text7_(angle-1)
  // gets a pale red ground, and `description` (what the test found) as its tooltip and in its
  // accessible description. One angle at most; the grey of a stopped run is kept apart from it.
  void MarkSuspectAngle(int angle, const QString& description);
  void ClearSuspectMark();
  // The field marked suspect, or the empty text.
  QString SuspectField() const { return suspectField_; }

  // Scrolls the layout so that the field shows, and returns where it is on the screen.
  QRect RevealField(const QString& field);

 signals:
  void computeRequested();  // Command1 clicked
  void endRequested();      // Command2 clicked, or 结束 chosen
  void aboutRequested();    // 关于 Velmora chosen

 private:
  void BuildControls();
  void BuildDiagramLines();
  void SetTabOrder();
  void BuildMenuBar();

  // Shows the field's marks: the grey of a stopped run and the suspect angle's ground.
  void ShowMarks(QLineEdit* field);

  QMenuBar* menuBar_ = nullptr;
  QMenu* fileMenu_ = nullptr;
  QAction* endSeparator_ = nullptr;  // above 结束
  QAction* end_ = nullptr;
  QAction* about_ = nullptr;
  QScrollArea* view_ = nullptr;
  QWidget* canvas_ = nullptr;  // the fixed layout, inside view_
  QHash<QString, QLineEdit*> fields_;
  QSet<QString> written_;  // by the run under way or the last one
  QSet<QString> marked_;
  QString suspectField_;
  QString suspectDescription_;
};

}  // namespace velmora::ui
