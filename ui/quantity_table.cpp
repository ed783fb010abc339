#include "quantity_table.h"

#include <algorithm>

#include "caption_label.h"

namespace velmora::ui {

namespace {

// The coordinates of P, six fields under two captions each, are named together.
constexpr const char* kNewPoint = "待定点座标";

constexpr QuantityRow kRows[] = {
    {Quantity::W1, "Text8", SheetGroup::FirstGroup},
    {Quantity::W2, "Text9", SheetGroup::FirstGroup},
    {Quantity::WFixedA, "Text10", SheetGroup::SecondGroup},
    {Quantity::WFixedB, "Text11", SheetGroup::SecondGroup},
    {Quantity::WTriangleABC, "Text12", SheetGroup::SecondGroup},
    {Quantity::WPole, "Text13", SheetGroup::SecondGroup},
    {Quantity::Mb, "Text15", SheetGroup::Precision},
    {Quantity::InvPb, "Text16", SheetGroup::Precision},
    {Quantity::InvPs, "Text17", SheetGroup::Precision},
    {Quantity::Md, "Text18", SheetGroup::Precision},
    {Quantity::InvM, "Text25", SheetGroup::Precision},
    {Quantity::XpFromA, "Text14", SheetGroup::FromA, kNewPoint},
    {Quantity::YpFromA, "Text21", SheetGroup::FromA, kNewPoint},
    {Quantity::XpFromB, "Text23", SheetGroup::FromB, kNewPoint},
    {Quantity::YpFromB, "Text24", SheetGroup::FromB, kNewPoint},
    {Quantity::XpFromC, "Text19", SheetGroup::FromC, kNewPoint},
    {Quantity::YpFromC, "Text20", SheetGroup::FromC, kNewPoint},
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

const char* ControlOf(Quantity quantity) {
  return RowOf(quantity).control;
}

QString CaptionOf(Quantity quantity) {
  return FieldCaption(ControlOf(quantity));
}

QString FailurePlaceOf(Quantity quantity) {
  const QuantityRow& row = RowOf(quantity);
  return row.failurePlace ? QString::fromUtf8(row.failurePlace) : FieldCaption(row.control);
}

}  // namespace velmora::ui
