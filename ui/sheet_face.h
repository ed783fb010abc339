// The computation sheet's CJK face, made for each sheet from the installed Noto Sans CJK SC: only
// the code points the sheet shows, and of those none whose glyph a unified ideograph shares.
//
// A PDF writer recovers the text of a glyph from the face's character map, naming the lowest code
// point that reaches it: 米 and the Kangxi radical ⽶ are one glyph, so with the whole face a sheet
// saying 毫米 would be copied out as 毫⽶. In a face holding only the sheet's code points each
// glyph of a unified ideograph is reached from that ideograph alone; a radical or compatibility
// ideograph that shares one is left out and drawn by font fallback.
#pragma once

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmora::ui {

// The family the face is registered as: its own name, so that no installed face stands in for it.
inline constexpr const char* kSheetFaceFamily = "Velmora Sheet CJK SC";

// The face for `text` in one weight, as the bytes of an OpenType file named kSheetFaceFamily;
// empty where Noto Sans CJK SC is not installed. The last text's faces are kept, so a preview
// that paints the same sheet again makes nothing.
QByteArray MakeSheetFace(const QString& text, bool bold);

// While one lives, the face for the sheet's text (SheetCharacters, sheet_page.h) is registered in
// both weights and the sheet's families (SheetFamilies) name it; the last one gone removes it.
// Every painting of a sheet holds one, and so does a preview for as long as it shows the sheet.
class SheetFace {
 public:
  explicit SheetFace(const QString& text);
  ~SheetFace();
  SheetFace(const SheetFace&) = delete;
  SheetFace& operator=(const SheetFace&) = delete;
};

// The family to set the sheet's Chinese in: kSheetFaceFamily while a SheetFace holds it, else
// the installed sans face.
QString SheetCjkFamily();

// The families a printed or saved sheet draws its text in: Latin from a Latin face, Chinese from
// the sheet's own CJK face while one is registered, so that text copied out of the PDF is the
// text drawn; without it, the installed sans face.
QStringList SheetFamilies();

// The sizes of the sheet's text in points: body, section heads, the title.
inline constexpr double kSheetPoints = 9;
inline constexpr double kSheetSectionPoints = 10;
inline constexpr double kSheetTitlePoints = 14;

// The sheet's body font for a device of `dpi` dots per inch, sized in the device's pixels so that
// every face of the family list, Latin and CJK, is drawn at the same size on every device.
QFont SheetFont(int dpi);

}  // namespace velmora::ui
