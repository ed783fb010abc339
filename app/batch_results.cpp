#include "batch_results.h"

#include <array>
#include <utility>

#include "caption_label.h"
#include "failure_message.h"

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

QStringList Leading(const fieldbook::FigureRow& row, const QString& status, const QString& place) {
  return {QString::number(row.line), row.name, status, place};
}

// The window's text of a quantity without padding and unit; m without the "1/" of 1/m.
QString ShownValue(const ResultText& shown) {
  QString text = QString::fromStdString(ValueText(shown.quantity, shown.value));
  if (shown.quantity == Quantity::InvM && text.startsWith(QStringLiteral("1/"))) text.remove(0, 2);
  return text;
}

// B（k） for the suspect angle, 无 when the tau test names none, 未作 when it was not made.
QString SuspectText(const RunReport& report) {
  const bool tested = report.diagnostics && report.diagnostics->test;
  if (!tested) return QStringLiteral("未作");
  const std::optional<int>& suspect = report.diagnostics->test->suspect;
  if (!suspect) return QStringLiteral("无");
  return ui::CaptionText(QStringLiteral("Label9_%1").arg(*suspect - 1).toUtf8().constData());
}

}  // namespace

QStringList ResultHeader(const QStringList& extraColumns) {
  QStringList header = {QStringLiteral("line"), QStringLiteral("name"), QStringLiteral("status"),
                        QStringLiteral("place")};
  for (const auto& column : kResultColumns) header << QString::fromLatin1(column.first);
  header << QStringLiteral("suspect") << QStringLiteral("grade") << QStringLiteral("verdict")
         << QStringLiteral("check");
  return header + extraColumns;
}

QStringList ErrorResults(const fieldbook::FigureRow& row) {
  QStringList cells =
      Leading(row, QStringLiteral("error"), row.error ? row.error->column : QString());
  for (int k = 0; k < kQuantityCount + 1 + kJudgementColumns; ++k) cells << QString();
  return cells + row.extra;
}

QStringList RunResults(const fieldbook::FigureRow& row, const RunReport& report) {
  QStringList cells = report.failure ? Leading(row, ui::FailureKindText(report.failure->kind),
                                               ui::FailurePlaceText(*report.failure))
                                     : Leading(row, QStringLiteral("ok"), QString());
  for (const auto& column : kResultColumns) {
    const ResultText* shown = report.Shown(column.second);
    cells << (shown ? ShownValue(*shown) : QString());
  }
  cells << SuspectText(report);
  // The grade, the verdict and the figure check: empty until the batch mode judges them.
  for (int k = 0; k < kJudgementColumns; ++k) cells << QString();
  return cells + row.extra;
}

}  // namespace velmora::app
