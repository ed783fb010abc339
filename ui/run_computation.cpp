#include "run_computation.h"

#include <QCoreApplication>
#include <QWidget>
#include <utility>

#include "ended_run.h"
#include "failure_message.h"
#include "prompt_protocol.h"
#include "run.h"
#include "run_screen.h"
#include "shown_text.h"

namespace velmora::ui {

namespace {

std::string ToEngineText(const QString& text) {
  return text.toStdString();  // UTF-8
}

// Writes the values the engine formed, in the order it formed them, each into its quantity's
// field.
void WriteResults(RunScreen& screen, const ShownValues& values) {
  for (const ShownValue& shown : values) {
    screen.SetField(shown.quantity, ShownText(shown.quantity, shown.value));
  }
}

}  // namespace

EndedRun RunComputation(RunScreen& screen, Grade grade) {
  AdjustmentWork work{};
  for (int k = 0; k < kCoordinateCount; ++k) {
    const Input input = InputOf(static_cast<Coordinate>(k));
    work.known.*kCoordinateTexts[k] = ToEngineText(PromptConfirmed(screen, Confirmed(input)));
  }
  const QString pointName = AskPointName(screen);
  RunReport report{.known = work.known};
  for (int i = 1; i <= kAngleCount; ++i) {
    work.observed[i] = ToEngineText(PromptConfirmed(screen, Confirmed(AngleInput(i))));
    // Converted right away: a bad angle stops the run before the next one is asked.
    if (const auto failure = EnterAngle(work, i, report)) {
      screen.FinishPrompting();
      screen.ShowFailure(FailureMessage(*failure));
      return MakeEndedRun(std::move(report), pointName, grade);
    }
  }
  screen.FinishPrompting();
  const auto failure = ComputeResults(work, report);
  WriteResults(screen, report.values);
  if (failure) screen.ShowFailure(FailureMessage(*failure));
  return MakeEndedRun(std::move(report), pointName, grade);
}

void EndProgram(QWidget& window) {
  window.close();
  QCoreApplication::exit(0);
}

}  // namespace velmora::ui
