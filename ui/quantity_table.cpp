#include "quantity_table.h"

#include <QCoreApplication>
#include <algorithm>

#include "captions.h"

namespace velmora::ui {

namespace {

// The coordinates of P, six fields under two captions each, are named together.
constexpr const char* kNewPoint = QT_TRANSLATE_NOOP("Failure", "待定点座标");

constexpr QuantityRow kRows[] = {
    {Quantity::W1, SheetGroup::FirstGroup},
    {Quantity::W2, SheetGroup::FirstGroup},
    {Quantity::WFixedA, SheetGroup::SecondGroup},
    {Quantity::WFixedB, SheetGroup::SecondGroup},
    {Quantity::WTriangleABC, SheetGroup::SecondGroup},
    {Quantity::WPole, SheetGroup::SecondGroup},
    {Quantity::Mb, SheetGroup::Precision},
    {Quantity::InvPb, SheetGroup::Precision},
    {Quantity::InvPs, SheetGroup::Precision},
    {Quantity::Md, SheetGroup::Precision},
    {Quantity::InvM, SheetGroup::Precision},
    {Quantity::XpFromA, SheetGroup::FromA, kNewPoint},
    {Quantity::YpFromA, SheetGroup::FromA, kNewPoint},
    {Quantity::XpFromB, SheetGroup::FromB, kNewPoint},
    {Quantity::YpFromB, SheetGroup::FromB, kNewPoint},
    {Quantity::XpFromC, SheetGroup::FromC, kNewPoint},
    {Quantity::YpFromC, SheetGroup::FromC, kNewPoint},
};

// Every quantity has exactly one row.
constexpr bool OneRowEach() {
  for (int q = 0; q < kQuantityCount; ++q) {
    const auto count = std::count_if(std::begin(kRows), std::end(kRows), [q](const QuantityRow& r) {
      return r.quantity == static_cast<Quantity>(q);
    });
    if (count != 1) return false;
  }
  return std::size(kRows) == static_cast<std::size_t>(kQuantityCount);
}
static_assert(OneRowEach());

const QuantityRow& RowOf(Quantity quantity) {
  return *std::find_if(std::begin(kRows), std::end(kRows),
                       [quantity](const QuantityRow& row) { return row.quantity == quantity; });
}

}  // namespace

std::span<const QuantityRow> QuantityRows() {
  return kRows;
}

QString FailurePlaceOf(Quantity quantity) {
  const QuantityRow& row = RowOf(quantity);
  return row.failurePlace ? QCoreApplication::translate("Failure", row.failurePlace)
                          : CaptionOf(quantity);
}

}  // namespace velmora::ui
