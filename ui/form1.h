// The main window: the fields that echo the inputs and show the results, the diagram of the
// figure, and the two commands Compute (Command1) and End (Command2), which it only announces.
// What a run is and what it asks is not the window's business.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

class QLineEdit;
class QScrollArea;

namespace velmora::ui {

class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window from the control table. The fonts must have been mapped first
  // (InstallFontSubstitutes).
  explicit Form1(QWidget* parent = nullptr);

  // Makes the window no larger than the screen's free area, with room for the window manager's
  // frame; on a small screen the layout then scrolls. Call before the first show.
  void FitToScreen();

  // Replaces the whole text of a field, named as its control ("Text8", "Text7_3"), and takes any
  // mark off it. Fields are only ever written, never read.
  void SetField(const QString& field, const QString& text);

  // A run begins: what it writes from now on is its own.
  void BeginRun();
  // The run stopped: every field it did not write keeps its text but is shown as not from this
  // run (grey text, and its accessible description says so) until a later run writes it.
  void MarkFieldsNotWritten();
  bool IsMarked(const QString& field) const;

  // Scrolls the layout so that the field shows, and returns where it is on the screen.
  QRect RevealField(const QString& field);

 signals:
  void computeRequested();  // Command1 clicked
  void endRequested();      // Command2 clicked

 private:
  void BuildControls();
  void BuildDiagramLines();
  void SetTabOrder();

  void Mark(QLineEdit* field, bool marked);

  QScrollArea* view_ = nullptr;
  QWidget* canvas_ = nullptr;  // the fixed layout, inside view_
  QHash<QString, QLineEdit*> fields_;
  QSet<QString> written_;  // by the run under way or the last one
  QSet<QString> marked_;
};

}  // namespace velmora::ui
