#include "grade_choice.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include "form1.h"
#include "grade_words.h"
#include "program_settings.h"
#include "sheet_text.h"

namespace velmora::ui {

namespace {

const QString kGradeSetting = QStringLiteral("Judging/Grade");

QString Translated(const char* text) {
  return QCoreApplication::translate("GradeChoice", text);
}

}  // namespace

Grade KeptGrade() {
  return GradeNamed(ProgramSettings().value(kGradeSetting).toString()).value_or(Grade::None);
}

GradeChoice::GradeChoice(Form1& window, std::optional<Grade> sessionGrade)
    : QObject(&window), grade_(sessionGrade.value_or(KeptGrade())) {
  menu_ = new QMenu(Translated(QT_TRANSLATE_NOOP("GradeChoice", "设置(&S)")), &window);
  menu_->setObjectName(QStringLiteral("settingsMenu"));
  QMenu* grades = menu_->addMenu(Translated(QT_TRANSLATE_NOOP("GradeChoice", "限差等级")));
  grades->setObjectName(QStringLiteral("gradeMenu"));
  auto* group = new QActionGroup(grades);
  for (int g = 0; g < kGradeCount; ++g) {
    const auto grade = static_cast<Grade>(g);
    QAction* action = grades->addAction(GradeName(grade));
    action->setCheckable(true);
    action->setObjectName(QStringLiteral("grade-") + GradeKey(grade));
    group->addAction(action);
    actions_.at(static_cast<std::size_t>(g)) = action;
    connect(action, &QAction::triggered, this, [this, grade] {
      QSettings settings = ProgramSettings();
      settings.setValue(kGradeSetting, GradeKey(grade));
      settings.sync();
      // The grade still holds for this session; that it is not kept is said once.
      if (settings.status() != QSettings::NoError && !toldNotKept_) {
        toldNotKept_ = true;
        emit gradeNotKept(settings.fileName());
      }
      if (grade == grade_) return;
      Show(grade);
      emit gradeChanged(grade);
    });
  }
  QMenuBar* bar = window.menuBar();
  bar->insertMenu(bar->actions().last(), menu_);  // before 帮助

  shown_ = new QLabel(window.statusBar());
  shown_->setObjectName(QStringLiteral("gradeShown"));
  window.statusBar()->addPermanentWidget(shown_);
  Show(grade_);
}

void GradeChoice::Show(Grade grade) {
  grade_ = grade;
  action(grade)->setChecked(true);
  shown_->setText(
      grade == Grade::None
          ? QString()
          : Translated(QT_TRANSLATE_NOOP("GradeChoice", "限差等级：%1")).arg(GradeName(grade)));
  shown_->setVisible(grade != Grade::None);
}

void ShowJudgement(Form1& window, const EndedRun& record) {
  window.ClearLimitMarks();
  const RunJudgement& judgement = record.judgement;
  if (judgement.limits) {
    for (const QuantityJudgement& quantity : judgement.limits->quantities) {
      if (quantity.verdict == Verdict::Beyond) {
        window.MarkBeyondLimit(quantity.quantity, BeyondLimitText(quantity, judgement.grade));
      }
    }
  }
  const QString check = FigureCheckText(judgement.findings);
  if (check.isEmpty()) {
    window.statusBar()->clearMessage();
  } else {
    window.statusBar()->showMessage(check);
  }
}

QString EstimatedErrorText(double seconds) {
  return Translated(QT_TRANSLATE_NOOP("GradeChoice", "；估计误差约 %1%2 秒"))
      .arg(seconds < 0 ? QString() : QStringLiteral("+"), FixedNumber(seconds, 1));
}

}  // namespace velmora::ui
