// The grade the figures are judged against: chosen in 设置(&S) > 限差等级, kept in the settings
// (Grade in the [Judging] group of velmora/velmora.conf in the user's configuration folder), and
// shown in the window's status bar while one is set. What a judged run shows in the window.
#pragma once

#include <QObject>
#include <array>
#include <optional>

#include "ended_run.h"
#include "grade.h"

class QAction;
class QLabel;
class QMenu;

namespace velmora::ui {

class Form1;

class GradeChoice : public QObject {
  Q_OBJECT

 public:
  // Adds the menu before 帮助. The grade is `sessionGrade` when given (for this session; the
  // settings keep theirs until the operator chooses), otherwise the one the settings keep.
  GradeChoice(Form1& window, std::optional<Grade> sessionGrade);

  Grade grade() const { return grade_; }
  QMenu* menu() const { return menu_; }
  QAction* action(Grade grade) const { return actions_.at(static_cast<std::size_t>(grade)); }

 signals:
  // The operator chose another grade; it is kept.
  void gradeChanged(velmora::Grade grade);
  // The settings file could not keep the grade chosen; once a session.
  void gradeNotKept(const QString& settingsFile);

 private:
  void Show(Grade grade);

  QMenu* menu_;
  std::array<QAction*, kGradeCount> actions_{};
  QLabel* shown_;  // in the status bar
  Grade grade_ = Grade::None;
  bool toldNotKept_ = false;
};

// The grade kept in the settings; Grade::None when none is kept or it is no grade.
Grade KeptGrade();

// Shows in the window what a run's record is judged to be: the marks of the quantities beyond the
// record's grade, and in the status bar what the figure check found. Takes any earlier marks off.
void ShowJudgement(Form1& window, const EndedRun& record);

// What the suspect angle's mark adds to the test's finding: "；估计误差约 +30.2 秒".
QString EstimatedErrorText(double seconds);

}  // namespace velmora::ui
