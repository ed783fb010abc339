// Compute and End.
#include <QCoreApplication>
#include <utility>

#include "commands.h"
#include "failure_message.h"
#include "form1.h"
#include "prompt_protocol.h"
#include "quantity_table.h"
#include "run.h"
#include "run_record.h"

namespace velmora::ui {

namespace {

std::string ToEngineText(const QString& text) {
  return text.toStdString();  // UTF-8
}

// Writes the texts the engine formed, in the order it formed them, each into its quantity's field.
void WriteResults(Form1& window, const Outbox& out) {
  for (const ResultText& result : out) {
    window.SetField(QString::fromUtf8(ControlOf(result.quantity)),
                    QString::fromStdString(result.text));
  }
}

constexpr int kAngleCount = 8;  // b1 to b8

}  // namespace

void RunComputation(Form1& window) {
  emit window.runStarted();
  AdjustmentWork work{};
  std::string* const coordinates[kCoordinateCount] = {&work.known.Xa, &work.known.Ya,
                                                      &work.known.Xb, &work.known.Yb,
                                                      &work.known.Xc, &work.known.Yc};
  for (int k = 1; k <= kCoordinateCount; ++k) {
    *coordinates[k - 1] = ToEngineText(PromptConfirmed(window, CoordinateInput(k)));
  }
  const QString pointName = AskPointName(window);
  RunReport report{.known = work.known};
  for (int i = 1; i <= kAngleCount; ++i) {
    work.observed[i] = ToEngineText(PromptConfirmed(window, AngleInput(i)));
    // Converted right away: a bad angle stops the run before the next one is asked.
    if (const auto failure = EnterAngle(work, i, report)) {
      window.FinishPrompting();
      const QString message = FailureMessage(*failure);
      window.ShowFailure(message);
      emit window.runEnded(MakeRunRecord(std::move(report), pointName, message));
      return;
    }
  }
  window.FinishPrompting();
  const auto failure = ComputeResults(work, report);
  WriteResults(window, report.texts);
  const QString message = failure ? FailureMessage(*failure) : QString();
  if (failure) window.ShowFailure(message);
  emit window.runEnded(MakeRunRecord(std::move(report), pointName, message));
}

void EndProgram(Form1& window) {
  window.close();
  QCoreApplication::exit(0);
}

}  // namespace velmora::ui
