#include "batch_results.h"

#include <array>
#include <string_view>
#include <utility>

#include "captions.h"
#include "failure_message.h"
#include "figure_check.h"
#include "grade_words.h"
#include "numbers.h"

namespace velmora::app {

namespace {

// The result columns after line, name, status and place, each with the quantity it shows.
constexpr std::array<std::pair<const char*, Quantity>, kQuantityCount> kResultColumns = {{
    {"XpA", Quantity::XpFromA},
    {"YpA", Quantity::YpFromA},
    {"XpB", Quantity::XpFromB},
    {"YpB", Quantity::YpFromB},
    {"XpC", Quantity::XpFromC},
    {"YpC", Quantity::YpFromC},
    {"w1", Quantity::W1},
    {"w2", Quantity::W2},
    {"w(1)", Quantity::WFixedA},
    {"w(2)", Quantity::WFixedB},
    {"w(3)", Quantity::WTriangleABC},
    {"w(4)", Quantity::WPole},
    {"mb", Quantity::Mb},
    {"1/Pb", Quantity::InvPb},
    {"1/Ps", Quantity::InvPs},
    {"md", Quantity::Md},
    {"m", Quantity::InvM},
}};

// The grade's name, the verdict against its limits and the figure check, in this order.
constexpr int kJudgementColumns = 3;

// One row of cells, written as they come.
class CsvLine {
 public:
  explicit CsvLine(std::string& out) : out_(out) {}

  CsvLine& operator<<(std::string_view cell) {
    if (!first_) out_ += ',';
    first_ = false;
    fieldbook::AppendCsvField(out_, cell);
    return *this;
  }
  CsvLine& operator<<(const char* cell) { return *this << std::string_view(cell); }
  CsvLine& operator<<(const QString& cell) {
    const QByteArray utf8 = cell.toUtf8();
    return *this << std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()));
  }
  CsvLine& operator<<(const QStringList& cells) {
    for (const QString& cell : cells) *this << cell;
    return *this;
  }
  // A cell of digits, signs, points and exponents, which never needs quotes.
  CsvLine& Number(std::string_view cell) {
    if (!first_) out_ += ',';
    first_ = false;
    out_ += cell;
    return *this;
  }
  void End() { out_ += "\r\n"; }

 private:
  std::string& out_;
  bool first_ = true;
};

// B（k） for the suspect angle, 无 when the tau test names none, 未作 when it was not made.
QString SuspectText(const RunReport& report, const std::vector<FigureFinding>& findings) {
  const TauOutcome outcome = TauTestOutcome(report, findings);
  if (outcome != TauOutcome::Suspect) return ui::TauWord(outcome);
  return ui::CaptionOf(ui::AngleInput(*report.diagnostics->test->suspect));
}

}  // namespace

void AppendResultHeader(std::string& out, const QStringList& extraColumns) {
  CsvLine line(out);
  line << "line"
       << "name"
       << "status"
       << "place";
  for (const auto& column : kResultColumns) line << column.first;
  line << "suspect"
       << "grade"
       << "verdict"
       << "check" << extraColumns;
  line.End();
}

void AppendErrorResults(std::string& out, const fieldbook::FigureRow& row) {
  CsvLine line(out);
  line << std::to_string(row.line) << row.name << "error"
       << (row.error ? row.error->column : QString());
  for (int k = 0; k < kQuantityCount + 1 + kJudgementColumns; ++k) line << "";
  line << row.extra;
  line.End();
}

void AppendRunResults(std::string& out, const fieldbook::FigureRow& row, const RunReport& report,
                      Grade grade) {
  CsvLine line(out);
  line.Number(std::to_string(row.line)) << row.name;
  if (report.failure) {
    line << ui::FailureKindText(report.failure->kind) << ui::FailurePlaceText(*report.failure);
  } else {
    line << "ok"
         << "";
  }
  char text[kNumberTextCapacity];
  for (const auto& column : kResultColumns) {
    const ShownValue* shown = report.Shown(column.second);
    line.Number(
        std::string_view(text, shown ? WriteStatedNumber(shown->quantity, shown->value, text) : 0));
  }
  const std::vector<FigureFinding> findings = CheckFigure(report);
  line << SuspectText(report, findings);
  if (const std::optional<FigureJudgement> judgement = JudgeFigure(report, grade)) {
    line << ui::GradeName(grade) << ui::FigureVerdictText(*judgement);
  } else {
    line << ""
         << "";
  }
  line << ui::FigureCheckText(findings);
  line << row.extra;
  line.End();
}

}  // namespace velmora::app
