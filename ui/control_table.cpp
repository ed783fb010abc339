// The main window's controls. Captions keep their blanks exactly: they place the words inside
// the labels, and the two-line coordinate captions wrap at them.
#include "control_table.h"

#include <QtGlobal>
#include <algorithm>
#include <string_view>

namespace velmora::ui {

namespace {

using Names = std::array<const char*, 2>;

// A label names no other label, and its key stays std::monostate unless K sets one, so the program
// can reach it only by its name. Most controls use the default font, kSansFont.
constexpr Control L(const char* name, const char* caption, int left, int top, int width, int height,
                    FontSpec font = kSansFont) {
  return {name, ControlKind::Label, caption, left, top, width, height, font, {}};
}

// A field starts with no caption. Its key is the Input or Quantity, turned into a Field. A braced
// list of one name, such as {"Label3"}, leaves the second entry of labelledBy null.
constexpr Control F(const char* name, Field field, int left, int top, int width, int height,
                    Names labelledBy, FontSpec font = kSansFont) {
  return {name, ControlKind::Field, "", left, top, width, height, font, labelledBy, field};
}

// A button always uses kSansFont and has no labels naming it; its key is its command.
constexpr Control B(const char* name, Command command, const char* caption, int left, int top,
                    int width, int height) {
  return {name, ControlKind::Button, caption, left, top, width, height, kSansFont, {}, command};
}

// A label the program names by its caption.
constexpr Control K(Caption caption, Control label) {
  // Works on a copy of the label, so K can wrap any L or D call inside the constexpr table.
  label.key = caption;
  return label;
}

// Height of every label of the diagram.
constexpr int kDiagramLabelHeight = 255;

// Diagram labels differ from L only in their fixed height and their default font, kWindowFont
// instead of kSansFont.
constexpr Control D(const char* name, const char* caption, int left, int top, int width,
                    FontSpec font = kWindowFont) {
  return L(name, caption, left, top, width, kDiagramLabelHeight, font);
}

// Order matters only for stacking: a later control is drawn over an earlier one. The compile-time
// checks below do not depend on the order. They only demand that each input, quantity, caption and
// command occurs once.
constexpr Control kControls[] = {
    L("Velmora", "Velmora", 6120, 720, 3975, 375, kSongHeading),

    // Known coordinates, echoed as confirmed.
    K(Caption::KnownPoints, L("Label2", QT_TRANSLATE_NOOP("Layout", "（起始座标）"), 1680, 2880,
                              1455, 255, kSectionFont)),
    L("Label3", QT_TRANSLATE_NOOP("Layout", "   A点    纵座标Xa"), 840, 3120, 855, 375),
    F("Text1", Input::Xa, 1680, 3210, 1335, 285, {"Label3"}),
    L("Label4", QT_TRANSLATE_NOOP("Layout", "   A点   横座标Ya"), 840, 3600, 855, 375),
    F("Text2", Input::Ya, 1680, 3690, 1335, 285, {"Label4"}),
    L("Label5", QT_TRANSLATE_NOOP("Layout", "   B点   纵座标Xb"), 840, 4080, 855, 375),
    F("Text3", Input::Xb, 1680, 4170, 1335, 285, {"Label5"}),
    L("Label8", QT_TRANSLATE_NOOP("Layout", "   B点   横座标Yb"), 840, 4560, 855, 375),
    F("Text4", Input::Yb, 1680, 4650, 1335, 285, {"Label8"}),
    L("Label6", QT_TRANSLATE_NOOP("Layout", "   C点   纵座标Xc"), 840, 5040, 855, 375),
    F("Text5", Input::Xc, 1680, 5130, 1335, 285, {"Label6"}),
    L("Label7", QT_TRANSLATE_NOOP("Layout", "   C点   横座标Yc"), 840, 5520, 855, 375),
    F("Text6", Input::Yc, 1680, 5610, 1335, 285, {"Label7"}),

    // Observed angles b1 to b8, one row every 360 twips.
    K(Caption::Angles, L("Label10", QT_TRANSLATE_NOOP("Layout", "（观测角值）"), 3600, 2880, 1455,
                         255, kSectionFont)),
    L("Label9_0", QT_TRANSLATE_NOOP("Layout", "B（1）"), 3120, 3240, 615, 255),
    F("Text7_0", Input::B1, 3720, 3240, 1215, 285, {"Label9_0"}),
    L("Label9_1", QT_TRANSLATE_NOOP("Layout", "B（2）"), 3120, 3600, 615, 255),
    F("Text7_1", Input::B2, 3720, 3600, 1215, 285, {"Label9_1"}),
    L("Label9_2", QT_TRANSLATE_NOOP("Layout", "B（3）"), 3120, 3960, 615, 255),
    F("Text7_2", Input::B3, 3720, 3960, 1215, 285, {"Label9_2"}),
    L("Label9_3", QT_TRANSLATE_NOOP("Layout", "B（4）"), 3120, 4320, 615, 255),
    F("Text7_3", Input::B4, 3720, 4320, 1215, 285, {"Label9_3"}),
    L("Label9_4", QT_TRANSLATE_NOOP("Layout", "B（5）"), 3120, 4680, 615, 255),
    F("Text7_4", Input::B5, 3720, 4680, 1215, 285, {"Label9_4"}),
    L("Label9_5", QT_TRANSLATE_NOOP("Layout", "B（6）"), 3120, 5040, 615, 255),
    F("Text7_5", Input::B6, 3720, 5040, 1215, 285, {"Label9_5"}),
    L("Label9_6", QT_TRANSLATE_NOOP("Layout", "B（7）"), 3120, 5400, 615, 255),
    F("Text7_6", Input::B7, 3720, 5400, 1215, 285, {"Label9_6"}),
    L("Label9_7", QT_TRANSLATE_NOOP("Layout", "B（8）"), 3120, 5760, 615, 255),
    F("Text7_7", Input::B8, 3720, 5760, 1215, 285, {"Label9_7"}),

    // First-group closures: the triangles ABP and BCP.
    K(Caption::FirstGroup, L("Label12", QT_TRANSLATE_NOOP("Layout", "（第一组条件方程式闭合差）"),
                             6840, 1200, 3015, 255, kSongSection)),
    L("Label13", QT_TRANSLATE_NOOP("Layout", "三角形闭合差"), 6720, 1560, 1215, 255),
    L("Label16", " w1", 6360, 1800, 375, 255),
    F("Text8", Quantity::W1, 6720, 1800, 1095, 285, {"Label13", "Label16"}),
    L("Label14", QT_TRANSLATE_NOOP("Layout", "三角形闭合差"), 8640, 1560, 1215, 255),
    L("Label17", " w2", 8280, 1800, 375, 255),
    F("Text9", Quantity::W2, 8640, 1800, 1095, 285, {"Label14", "Label17"}),

    // Second-group closures: fixed angles at A and B, triangle ABC, pole condition.
    K(Caption::SecondGroup, L("Label19", QT_TRANSLATE_NOOP("Layout", "（第二组条件方程式闭合差）"),
                              6840, 2160, 3015, 255, kSongSection)),
    L("Label22", QT_TRANSLATE_NOOP("Layout", "固定角闭合差"), 5400, 2520, 1215, 255),
    L("Label24", " w(1)", 4920, 2760, 495, 255),
    F("Text10", Quantity::WFixedA, 5400, 2760, 1095, 285, {"Label22", "Label24"}),
    L("Label20", QT_TRANSLATE_NOOP("Layout", "固定角闭合差"), 6960, 2520, 1215, 255),
    L("Label25", " w(2)", 6480, 2760, 495, 255),
    F("Text11", Quantity::WFixedB, 6960, 2760, 1095, 285, {"Label20", "Label25"}),
    L("Label21", QT_TRANSLATE_NOOP("Layout", "三角形闭合差"), 8520, 2520, 1215, 255),
    L("Label26", " w(3)", 8040, 2760, 495, 255),
    F("Text12", Quantity::WTriangleABC, 8520, 2760, 1095, 285, {"Label21", "Label26"}),
    L("Label23", QT_TRANSLATE_NOOP("Layout", "极条件闭合差"), 10080, 2520, 1215, 255),
    L("Label27", " w(4)", 9600, 2760, 495, 255),
    F("Text13", Quantity::WPole, 10080, 2760, 1095, 285, {"Label23", "Label27"}),

    // Accuracy assessment.
    K(Caption::Accuracy, L("Label28", QT_TRANSLATE_NOOP("Layout", "（精度评定）"), 7680, 4320, 1455,
                           255, kSectionFont)),
    L("Label29", QT_TRANSLATE_NOOP("Layout", "单位权测角中误差"), 7560, 4680, 1575, 255),
    L("Label30", " mb", 7440, 4920, 375, 255),
    F("Text15", Quantity::Mb, 7800, 4890, 1095, 285, {"Label29", "Label30"}),
    L("Label31", QT_TRANSLATE_NOOP("Layout", " 单位权方位角权倒数 "), 6480, 5280, 1815, 255),
    L("Label33", "1/Pb", 6480, 5520, 495, 255),
    F("Text16", Quantity::InvPb, 6960, 5520, 1095, 285, {"Label31", "Label33"}),
    L("Label32", QT_TRANSLATE_NOOP("Layout", " 单位权边长权倒数 "), 8400, 5280, 1695, 255),
    L("Label34", "1/Ps", 8280, 5520, 495, 255),
    F("Text17", Quantity::InvPs, 8760, 5520, 1095, 285, {"Label32", "Label34"}),
    L("Label36", QT_TRANSLATE_NOOP("Layout", " 单位权点位中误差"), 6600, 5880, 1695, 255),
    L("Label35", " md", 6480, 6120, 375, 255),
    F("Text18", Quantity::Md, 6840, 6120, 1215, 285, {"Label36", "Label35"}),
    L("Label58", QT_TRANSLATE_NOOP("Layout", "边长相对中误差"), 8640, 5880, 1455, 255, kWindowFont),
    L("Label62", "1/m", 8400, 6120, 375, 255, kWindowFont),
    F("Text25", Quantity::InvM, 8760, 6120, 1215, 285, {"Label58", "Label62"}, kWindowFont),

    // Results: the name of P and its coordinates from A, from B and from C.
    K(Caption::Results, L("Label37", QT_TRANSLATE_NOOP("Layout", "（计 算 结 果）"), 7560, 6480,
                          1815, 255, kSongSection)),
    K(Caption::PointName,
      L("Label59", QT_TRANSLATE_NOOP("Layout", "点   名"), 8040, 6720, 615, 255, kWindowFont)),
    L("Label60", " P", 7680, 6960, 255, 255, kWindowFont),
    F("Text22", Input::PointName, 7920, 6960, 855, 285, {"Label59", "Label60"}, kWindowFont),
    K(Caption::Xp, L("Label38", QT_TRANSLATE_NOOP("Layout", "纵座标 Xp"), 7200, 7320, 975, 255)),
    K(Caption::Yp, L("Label39", QT_TRANSLATE_NOOP("Layout", "横座标 Yp"), 8640, 7320, 975, 255)),
    K(Caption::FromA, L("Label15", QT_TRANSLATE_NOOP("Layout", "由A点推算待定点的座标"), 4800, 7560,
                        2175, 255, kWindowFont)),
    F("Text14", Quantity::XpFromA, 6960, 7560, 1335, 285, {"Label15", "Label38"}, kWindowFont),
    F("Text21", Quantity::YpFromA, 8400, 7560, 1335, 285, {"Label15", "Label39"}, kWindowFont),
    K(Caption::FromB, L("Label18", QT_TRANSLATE_NOOP("Layout", "由B点推算待定点的座标"), 4800, 7920,
                        2175, 255, kWindowFont)),
    F("Text23", Quantity::XpFromB, 6960, 7920, 1335, 285, {"Label18", "Label38"}, kWindowFont),
    F("Text24", Quantity::YpFromB, 8400, 7920, 1335, 285, {"Label18", "Label39"}, kWindowFont),
    K(Caption::FromC, L("Label57", QT_TRANSLATE_NOOP("Layout", "由C点推算待定点的座标"), 4800, 8280,
                        2175, 255, kWindowFont)),
    F("Text19", Quantity::XpFromC, 6960, 8280, 1335, 285, {"Label57", "Label38"}),
    F("Text20", Quantity::YpFromC, 8400, 8280, 1335, 285, {"Label57", "Label39"}),

    B("Command1", Command::Compute, QT_TRANSLATE_NOOP("Layout", "计 算"), 7320, 8760, 855, 375),
    B("Command2", Command::End, QT_TRANSLATE_NOOP("Layout", "结 束"), 8520, 8760, 855, 375),

    // The diagram: B at the top, A left, C right, P below AC.
    D("Label40", "B", 12480, 2880, 255, kPointLetterFont),
    D("Label11", "A", 10800, 4440, 255, kPointLetterFont),
    D("Label41", "C", 13920, 4440, 255, kPointLetterFont),
    D("Label42", "P", 12360, 6120, 255, kPointLetterFont),
    D("Label44", "[ Xb,Yb ]", 11640, 2880, 855),
    D("Label43", "[ Xa,Ya ]", 10200, 4680, 855),
    D("Label45", "[ Xc,Yc ]", 13920, 4680, 855),
    D("Label46", "[ Xp,Yp ]", 12600, 6120, 855),
    // Each angle label inside its angle: b1 at B, b2 and b3 at A, b4 and b5 at P, b6 and b7
    // at C, b8 back at B.
    D("Label47", "b1", 12240, 3600, 255),
    D("Label56", "b8", 12600, 3600, 255),
    D("Label48", "b2", 11400, 4440, 255),
    D("Label49", "b3", 11400, 4800, 255),
    D("Label50", "b4", 12240, 5640, 255),
    D("Label51", "b5", 12600, 5640, 255),
    D("Label52", "b6", 13320, 4800, 255),
    D("Label1", "b7", 13440, 4440, 255),
    K(Caption::SideAB, D("Label53", "Sab", 11520, 3720, 375)),
    K(Caption::SideBC, D("Label54", "Sbc", 13200, 3720, 375)),
    K(Caption::SideAC, D("Label55", "Sac", 12720, 4440, 375)),
    D("Label61", QT_TRANSLATE_NOOP("Layout", "注记:bi为观测角"), 11760, 6480, 1815, kSongSection),
};

// The corners of the figure, in twips.
constexpr int kBx = 12480, kBy = 3240;
// The ends of the lines sit on the letters' boxes: B at (12480, 3240) lies under Label40, whose
// left edge is 12480. In pixels TwipsToPixels gives (12480 + 7) / 15 = 832 for B's x and (11040 +
// 7) / 15 = 736 for A's x.
constexpr int kAx = 11040, kAy = 4680;
constexpr int kCx = 13920, kCy = 4680;
constexpr int kPx = 12480, kPy = 6120;

// The three sides between known points are drawn in kKnownTriangleColour, and the three lines from
// A, C and B down to P in kLinesToPColour.
constexpr DiagramLine kLines[] = {
    {"Line1", kBx, kBy, kAx, kAy, kKnownTriangleColour},
    {"Line2", kBx, kBy, kCx, kCy, kKnownTriangleColour},
    {"Line3", kAx, kAy, kCx, kCy, kKnownTriangleColour},
    {"Line4", kAx, kAy, kPx, kPy, kLinesToPColour},
    {"Line5", kCx, kCy, kPx, kPy, kLinesToPColour},
    {"Line6", kBx, kBy, kPx, kPy, kLinesToPColour},
};

// These names are Control::name strings. The order follows the table up to the two buttons. After
// them come the point name (Text22), then P from A and from B, then Text25, so these come last
// after Compute and End rather than in screen order.
constexpr const char* kTabOrder[] = {
    "Text1",   "Text2",   "Text3",   "Text4",   "Text5",   "Text6",    "Text7_0",
    "Text7_1", "Text7_2", "Text7_3", "Text7_4", "Text7_5", "Text7_6",  "Text7_7",
    "Text8",   "Text9",   "Text10",  "Text11",  "Text12",  "Text13",   "Text15",
    "Text16",  "Text17",  "Text18",  "Text19",  "Text20",  "Command1", "Command2",
    "Text22",  "Text14",  "Text21",  "Text23",  "Text24",  "Text25",
};

// The captions that English needs wider, each with its left edge and width; top and height stay.
// The two-line coordinate captions reach further left so that "B northing" keeps to one line;
// "(Known points)" moves left for "(Observed angles)" to end before w(1); the side's weight
// reciprocal moves right to stay apart from the azimuth's.
struct WiderBox {
  // Must be the name of a label in kControls, once; WiderBoxesOfLabels checks this.
  const char* name;
  // Replace the label's left and width, in twips; the label keeps its own top and height.
  int left, width;
};

// Example for Label3: the drawn box runs from 840 to 840 + 855 = 1695, and the English one runs
// from 810 to 810 + 885 = 1695. The right edge stays and the box grows 30 twips to the left.
// Label10 ends at 3150 + 1755 = 4905, before Label24 at 4920. Label31 ends at 6480 + 1905 = 8385,
// before Label32's new left edge of 8520.
constexpr WiderBox kEnglishBoxes[] = {
    {"Label2", 1560, 1575},   {"Label10", 3150, 1755}, {"Label3", 810, 885},
    {"Label4", 810, 885},     {"Label5", 810, 885},    {"Label8", 810, 885},
    {"Label6", 810, 885},     {"Label7", 810, 885},    {"Label29", 7560, 2040},
    {"Label31", 6480, 1905},  {"Label32", 8520, 1695}, {"Label58", 8640, 1575},
    {"Label61", 11760, 2100},
};

// A linear search that returns the first control whose key equals `key`, or nullptr. Callers pass
// a Field, Caption or Command; a monostate key would match the first label that has no key.
constexpr const Control* KeyedControl(const ControlKey& key) {
  const auto found = std::find_if(std::begin(kControls), std::end(kControls),
                                  [&key](const Control& control) { return control.key == key; });
  return found == std::end(kControls) ? nullptr : found;
}

// A null name gives nullptr, so the empty second entry of labelledBy turns into a null pointer.
// Names are compared by their text through string_view, not by pointer.
constexpr const Control* NamedControl(const char* name) {
  if (name == nullptr) return nullptr;
  const auto found = std::find_if(
      std::begin(kControls), std::end(kControls),
      [name](const Control& control) { return std::string_view(control.name) == name; });
  return found == std::end(kControls) ? nullptr : found;
}

// Counts every match, not just the first, so a key given to two controls shows up as 2.
constexpr int CountKeyed(const ControlKey& key) {
  return static_cast<int>(
      std::count_if(std::begin(kControls), std::end(kControls),
                    [&key](const Control& control) { return control.key == key; }));
}

// Every input and quantity has exactly one field, every caption one label and every command one
// button, each of its kind; every field has its key and names labels of the table.
constexpr bool EveryKeyOnce() {
  // These loops assume each enum's values run from 0 to its count minus 1. An Input or Quantity
  // missing from the table gives 0, and a duplicate gives 2.
  for (int f = 0; f < kInputCount; ++f) {
    if (CountKeyed(Field(static_cast<Input>(f))) != 1) return false;
  }
  for (int q = 0; q < kQuantityCount; ++q) {
    if (CountKeyed(Field(static_cast<Quantity>(q))) != 1) return false;
  }
  for (int c = 0; c < kCaptionCount; ++c) {
    // The count is tested first, and || stops there, so label is dereferenced only when exactly
    // one control has the caption, and then it is not null.
    const Control* label = KeyedControl(static_cast<Caption>(c));
    if (CountKeyed(static_cast<Caption>(c)) != 1 || label->kind != ControlKind::Label) return false;
  }
  for (int c = 0; c < kCommandCount; ++c) {
    const Control* button = KeyedControl(static_cast<Command>(c));
    if (CountKeyed(static_cast<Command>(c)) != 1 || button->kind != ControlKind::Button)
      return false;
  }
  // A control holds a Field key if and only if it is a Field, so no label or button carries a
  // field's key. A field's first label must exist; a second one, if given, must exist too.
  for (const Control& control : kControls) {
    const bool field = std::holds_alternative<Field>(control.key);
    if (field != (control.kind == ControlKind::Field)) return false;
    if (field && NamedControl(control.labelledBy[0]) == nullptr) return false;
    if (control.labelledBy[1] != nullptr && NamedControl(control.labelledBy[1]) == nullptr) {
      return false;
    }
  }
  return true;
}
// Any mismatch stops the build, so the dereferences in ControlOf below find a control for every
// enum value within the counts.
static_assert(EveryKeyOnce());

// Every wider box belongs to a label of the table, once, and is no narrower than its own.
constexpr bool WiderBoxesOfLabels() {
  // Each wider box must name an existing label and be at least as wide as the label. Its name must
  // also occur exactly once in kEnglishBoxes, or BoxOf would only ever use the first entry.
  for (const WiderBox& wider : kEnglishBoxes) {
    const Control* label = NamedControl(wider.name);
    if (label == nullptr || label->kind != ControlKind::Label || wider.width < label->width) {
      return false;
    }
    if (std::count_if(std::begin(kEnglishBoxes), std::end(kEnglishBoxes),
                      [&wider](const WiderBox& other) {
                        return std::string_view(other.name) == wider.name;
                      }) != 1) {
      return false;
    }
  }
  return true;
}
static_assert(WiderBoxesOfLabels());

}  // namespace

// The spans view static constexpr arrays, so they stay valid for the whole run.
std::span<const Control> Controls() {
  return kControls;
}

std::span<const DiagramLine> DiagramLines() {
  return kLines;
}

std::span<const char* const> TabOrder() {
  return kTabOrder;
}

// No null check: EveryKeyOnce has proved at compile time that each field key has its control.
const Control& ControlOf(const Field& field) {
  return *KeyedControl(ControlKey(field));
}

const Control& ControlOf(Caption caption) {
  return *KeyedControl(ControlKey(caption));
}

const Control& ControlOf(Command command) {
  return *KeyedControl(ControlKey(command));
}

// Example: Label10 in English gives {3150, 2880, 1755, 255}, with its top and height from the
// table. When `english` is false, or the control has no wider box, the box is the control's own.
Box BoxOf(const Control& control, bool english) {
  const Box own{control.left, control.top, control.width, control.height};
  if (!english) return own;
  const auto wider = std::find_if(
      std::begin(kEnglishBoxes), std::end(kEnglishBoxes),
      [&control](const WiderBox& box) { return std::string_view(box.name) == control.name; });
  if (wider == std::end(kEnglishBoxes)) return own;
  return {wider->left, control.top, wider->width, control.height};
}

// Text1 gives {Label3, nullptr}; Text8 gives {Label13, Label16}, the row caption first and then
// the column caption.
std::array<const Control*, 2> LabelsOf(const Field& field) {
  const Names& names = ControlOf(field).labelledBy;
  return {NamedControl(names[0]), NamedControl(names[1])};
}

}  // namespace velmora::ui
