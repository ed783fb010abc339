// The words of judging a figure, in one table for the window, the sheet, the copy and the batch
// mode: the grades' names, the verdicts, the symbols of the judged quantities, and the sentence
// the figure check says when a figure cannot be right.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "figure_check.h"
#include "grade.h"

namespace velmora::ui {

// 不检验, 二等, 三等, 四等, 一级, 二级.
QString GradeName(Grade grade);

// The name kept in the settings, the same in every language: none, second-order ... second-class.
QString GradeKey(Grade grade);

// The grade a name or a key stands for; none for any other text.
std::optional<Grade> GradeNamed(const QString& text);

// Every grade's name, separated by blanks, for a message that lists them.
QString GradeNames();

// The answer to a grade name that is none: the name and the names there are.
QString UnknownGradeMessage(const QString& name);

// 合格 or 超限.
QString VerdictText(Verdict verdict);

// The symbol of a judged or checked quantity as a surveyor writes it: w1, w(4), mb, md.
QString QuantitySymbol(Quantity quantity);

// A limit in the unit of its quantity, with up to two decimals: "7", "3.12".
QString LimitText(double limit);

// The figure's verdict: 合格, 超限 followed by the symbols beyond their limits ("超限 w1 w(4)"),
// or 未完成 when the run stopped before forming all that is judged and those formed are within.
QString FigureVerdictText(const FigureJudgement& judgement);

// What the window says of a quantity beyond its limit: "w1 = 9 秒，超限（三等限差 ±7 秒）".
QString BeyondLimitText(const QuantityJudgement& judgement, Grade grade);

// The figure check's sentence, naming what is out: "图形检核不通过：w(1) = -810410.05
// 秒，远超限差； 请检查 A、B、C 的次序与输入". Empty when the figure passes.
QString FigureCheckText(const std::vector<FigureFinding>& findings);

// The tau test's word for a run that names no angle: 无, or 未作 when the test was not made.
QString TauWord(TauOutcome outcome);

}  // namespace velmora::ui
