#include "shown_text.h"

#include <QCoreApplication>

namespace velmora::ui {

namespace {

struct Wording {
  Quantity quantity;
  const char* blanks;  // in front of the value in its field
  const char* prefix;  // part of the value
  const char* unit;    // after a blank, or nothing
};

constexpr const char* kSeconds = QT_TRANSLATE_NOOP("Units", "秒");

// One row per quantity, in the order of Quantity.
constexpr Wording kWordings[] = {
    {Quantity::W1, "   ", "", kSeconds},
    {Quantity::W2, "   ", "", kSeconds},
    {Quantity::WFixedA, "  ", "", kSeconds},
    {Quantity::WFixedB, "  ", "", kSeconds},
    {Quantity::WTriangleABC, "  ", "", kSeconds},
    {Quantity::WPole, "", "", QT_TRANSLATE_NOOP("Units", "单位")},
    {Quantity::InvPb, "   ", "", ""},
    {Quantity::InvPs, "   ", "", ""},
    {Quantity::Mb, " ", "", kSeconds},
    {Quantity::InvM, " ", "1/", ""},
    {Quantity::Md, "  ", "", QT_TRANSLATE_NOOP("Units", "毫米")},
    {Quantity::XpFromA, "  ", "", ""},
    {Quantity::YpFromA, "  ", "", ""},
    {Quantity::XpFromB, "  ", "", ""},
    {Quantity::YpFromB, "  ", "", ""},
    {Quantity::XpFromC, "  ", "", ""},
    {Quantity::YpFromC, "  ", "", ""},
};
static_assert(IndexedByQuantity(kWordings));

const Wording& WordingOf(Quantity quantity) {
  return kWordings[static_cast<std::size_t>(quantity)];
}

}  // namespace

QString BareValueText(Quantity quantity, double value) {
  return QString::fromUtf8(WordingOf(quantity).prefix) +
         QString::fromStdString(StatedNumber(quantity, value));
}

QString UnitText(Quantity quantity) {
  const char* unit = WordingOf(quantity).unit;
  return *unit == 0 ? QString() : QCoreApplication::translate("Units", unit);
}

QString ShownText(Quantity quantity, double value) {
  const QString unit = UnitText(quantity);
  return QString::fromUtf8(WordingOf(quantity).blanks) + BareValueText(quantity, value) +
         (unit.isEmpty() ? QString() : u' ' + unit);
}

}  // namespace velmora::ui
