#include "batch_results.h"

#include <QCoreApplication>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

#include "captions.h"
#include "failure_message.h"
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
  // Names, remarks, column names and words: never run by a spreadsheet as a formula.
  CsvLine& operator<<(const QString& cell) {
    // Names and remarks are mostly ASCII: their UTF-8 is their characters, written as they are.
    ascii_.clear();
    for (const QChar c : cell) {
      if (c.unicode() >= 0x80) {
        const QByteArray utf8 = cell.toUtf8();
        return Text(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
      }
      ascii_ += static_cast<char>(c.unicode());
    }
    return Text(ascii_);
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
  CsvLine& Text(std::string_view cell) {
    if (!first_) out_ += ',';
    first_ = false;
    fieldbook::AppendCsvText(out_, cell);
    return *this;
  }

  std::string& out_;
  std::string ascii_;
  bool first_ = true;
};

std::string Utf8(const QString& text) {
  return text.toStdString();
}

}  // namespace

ResultWriter::ResultWriter(Grade grade)
    : gradeName_(Utf8(ui::GradeName(grade))),
      tauNotDone_(Utf8(ui::TauWord(TauOutcome::NotDone))),
      tauNone_(Utf8(ui::TauWord(TauOutcome::NoSuspect))),
      cannotBeRight_(Utf8(QCoreApplication::translate("Batch", "图形检核不通过"))),
      sheetNotSaved_(Utf8(QCoreApplication::translate("Batch", "计算表未保存"))) {
  for (int k = 1; k <= kAngleCount; ++k) {
    suspect_[static_cast<std::size_t>(k)] = Utf8(ui::CaptionOf(ui::AngleInput(k)));
  }
}

void ResultWriter::AppendHeader(std::string& out, const QStringList& extraColumns) const {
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

void ResultWriter::AppendError(std::string& out, const fieldbook::FigureRow& row) const {
  CsvLine line(out);
  line << std::to_string(row.line) << row.name << "error"
       << (row.error ? row.error->column : QString());
  for (int k = 0; k < kQuantityCount + 1 + kJudgementColumns; ++k) line << "";
  line << row.extra;
  line.End();
}

bool ResultWriter::AppendRun(std::string& out, const fieldbook::FigureRow& row,
                             const RunReport& report, const RunJudgement& judgement,
                             const QString& sheetNotSaved) const {
  CsvLine line(out);
  char text[kNumberTextCapacity];
  line.Number(std::string_view(
      text, static_cast<std::size_t>(std::to_chars(text, text + sizeof text, row.line).ptr - text)))
      << row.name;
  if (!sheetNotSaved.isEmpty()) {
    line << sheetNotSaved_ << sheetNotSaved;
  } else if (report.failure) {
    line << ui::FailureKindText(report.failure->kind) << ui::FailurePlaceText(*report.failure);
  } else if (!judgement.findings.empty()) {
    line << cannotBeRight_ << "";
  } else {
    line << "ok"
         << "";
  }
  // Each formed quantity by its place in Quantity, found in one pass.
  std::array<const ShownValue*, kQuantityCount> shown{};
  for (const ShownValue& value : report.values) {
    const ShownValue*& place = shown[static_cast<std::size_t>(value.quantity)];
    if (place == nullptr) place = &value;
  }
  for (const auto& column : kResultColumns) {
    const ShownValue* value = shown[static_cast<std::size_t>(column.second)];
    line.Number(
        std::string_view(text, value ? WriteStatedNumber(value->quantity, value->value, text) : 0));
  }
  // B（k） for the suspect angle, 无 when the tau test names none, 未作 when it was not made.
  switch (judgement.tau) {
    case TauOutcome::Suspect:
      line << suspect_[static_cast<std::size_t>(*report.diagnostics->test->suspect)];
      break;
    case TauOutcome::NoSuspect:
      line << tauNone_;
      break;
    case TauOutcome::NotDone:
      line << tauNotDone_;
      break;
  }
  if (judgement.limits) {
    line << gradeName_ << ui::FigureVerdictText(*judgement.limits);
  } else {
    line << ""
         << "";
  }
  if (judgement.findings.empty()) {
    line << "";
  } else {
    line << ui::FigureCheckText(judgement.findings);
  }
  line << row.extra;
  line.End();
  return sheetNotSaved.isEmpty() && !report.failure && judgement.findings.empty();
}

}  // namespace velmora::app
