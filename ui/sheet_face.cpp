#include "sheet_face.h"

#include <fontconfig/fontconfig.h>
#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

#include <QDataStream>
#include <QFile>
#include <QFontDatabase>
#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "fonts.h"

namespace velmora::ui {

namespace {

constexpr const char* kSourceFamily = "Noto Sans CJK SC";

struct HbRelease {
  void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
  void operator()(hb_face_t* face) const { hb_face_destroy(face); }
  void operator()(hb_font_t* font) const { hb_font_destroy(font); }
  void operator()(hb_set_t* set) const { hb_set_destroy(set); }
  void operator()(hb_subset_input_t* input) const { hb_subset_input_destroy(input); }
};
template <typename T>
using Hb = std::unique_ptr<T, HbRelease>;

// The files fontconfig knows for the source face in one weight, then where Debian's
// fonts-noto-cjk puts it.
QStringList SourceFiles(bool bold) {
  QStringList files;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kSourceFamily));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
  if (FcFontSet* set = FcFontList(nullptr, pattern, objects)) {
    for (int i = 0; i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        files << QString::fromUtf8(reinterpret_cast<const char*>(file));
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  files << QStringLiteral("/usr/share/fonts/opentype/noto/NotoSansCJK-%1.ttc")
               .arg(bold ? QStringLiteral("Bold") : QStringLiteral("Regular"));
  return files;
}

QString FamilyOf(hb_face_t* face) {
  std::array<char, 128> name{};
  unsigned size = name.size();
  hb_ot_name_get_utf8(face, HB_OT_NAME_ID_FONT_FAMILY, HB_LANGUAGE_INVALID, &size, name.data());
  return QString::fromUtf8(name.data());
}

// The source face of one weight out of its collection, or null. Kept for the process: the file
// is mapped, not read.
hb_face_t* LoadSource(bool bold) {
  for (const QString& file : SourceFiles(bold)) {
    const Hb<hb_blob_t> blob(hb_blob_create_from_file_or_fail(QFile::encodeName(file).constData()));
    if (!blob) continue;
    for (unsigned i = 0, count = hb_face_count(blob.get()); i < count; ++i) {
      Hb<hb_face_t> face(hb_face_create(blob.get(), i));
      if (FamilyOf(face.get()) == QLatin1String(kSourceFamily)) return face.release();
    }
  }
  return nullptr;
}

hb_face_t* Source(bool bold) {
  static hb_face_t* const regular = LoadSource(false);
  static hb_face_t* const boldFace = LoadSource(true);
  return bold ? boldFace : regular;
}

bool IsUnifiedIdeograph(char32_t c) {
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
         (c >= 0x20000 && c <= 0x3FFFF && !(c >= 0x2F800 && c <= 0x2FA1F));
}

// The code points of `wanted` the face keeps: all but those whose glyph a unified ideograph shares
// with some other code point of the source face, where only the highest such ideograph stays.
Hb<hb_set_t> KeptCodePoints(hb_face_t* face, const QList<char32_t>& wanted) {
  const Hb<hb_font_t> font(hb_font_create(face));
  std::map<hb_codepoint_t, int> reached;         // glyph: how many code points reach it
  std::map<hb_codepoint_t, char32_t> ideograph;  // glyph: the highest unified ideograph
  for (const char32_t c : wanted) {
    hb_codepoint_t glyph = 0;
    if (hb_font_get_nominal_glyph(font.get(), c, &glyph)) reached[glyph] = 0;
  }
  const Hb<hb_set_t> all(hb_set_create());
  hb_face_collect_unicodes(face, all.get());
  for (hb_codepoint_t c = HB_SET_VALUE_INVALID; hb_set_next(all.get(), &c);) {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(font.get(), c, &glyph)) continue;
    const auto found = reached.find(glyph);
    if (found == reached.end()) continue;
    ++found->second;
    if (IsUnifiedIdeograph(c)) ideograph[glyph] = std::max<char32_t>(ideograph[glyph], c);
  }
  Hb<hb_set_t> kept(hb_set_create());
  for (const char32_t c : wanted) {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(font.get(), c, &glyph)) continue;
    const auto shared = ideograph.find(glyph);
    if (reached[glyph] > 1 && shared != ideograph.end() && shared->second != c) continue;
    hb_set_add(kept.get(), c);
  }
  return kept;
}

// A name table of Windows Unicode records in US English that names the face kSheetFaceFamily.
QByteArray NameTable(bool bold) {
  const QString family = QString::fromLatin1(kSheetFaceFamily);
  const QString style = bold ? QStringLiteral("Bold") : QStringLiteral("Regular");
  const QString postscript = QString(family).remove(u' ') + u'-' + style;
  const QList<std::pair<quint16, QString>> names{
      {1, family},
      {2, style},
      {3, postscript},
      {4, bold ? family + QStringLiteral(" Bold") : family},
      {6, postscript}};
  QByteArray table, strings;
  QDataStream out(&table, QIODevice::WriteOnly);  // big-endian, as the format is
  out << quint16(0) << quint16(names.size()) << quint16(6 + 12 * names.size());
  QDataStream text(&strings, QIODevice::WriteOnly);
  for (const auto& [id, name] : names) {
    out << quint16(3) << quint16(1) << quint16(0x409) << id << quint16(2 * name.size())
        << quint16(strings.size());
    for (const QChar c : name) text << quint16(c.unicode());
  }
  return table + strings;
}

QByteArray BlobBytes(hb_blob_t* blob) {
  unsigned length = 0;
  const char* data = hb_blob_get_data(blob, &length);
  return QByteArray(data, static_cast<qsizetype>(length));
}

// The subset's tables with the name table replaced.
QByteArray Renamed(hb_face_t* subset, bool bold) {
  // A face built by the subsetter does not list its tables; one read from its bytes does.
  const Hb<hb_blob_t> bytes(hb_face_reference_blob(subset));
  const Hb<hb_face_t> face(hb_face_create(bytes.get(), 0));
  const Hb<hb_face_t> builder(hb_face_builder_create());
  std::array<hb_tag_t, 64> tags{};
  unsigned count = tags.size();
  hb_face_get_table_tags(face.get(), 0, &count, tags.data());
  const hb_tag_t name = HB_TAG('n', 'a', 'm', 'e');
  for (unsigned i = 0; i < count; ++i) {
    if (tags[i] == name) continue;
    const Hb<hb_blob_t> table(hb_face_reference_table(face.get(), tags[i]));
    hb_face_builder_add_table(builder.get(), tags[i], table.get());
  }
  const QByteArray names = NameTable(bold);
  const Hb<hb_blob_t> table(hb_blob_create(names.constData(), static_cast<unsigned>(names.size()),
                                           HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr));
  hb_face_builder_add_table(builder.get(), name, table.get());
  const Hb<hb_blob_t> font(hb_face_reference_blob(builder.get()));
  return BlobBytes(font.get());
}

QByteArray MakeFace(const QList<char32_t>& codePoints, bool bold) {
  struct Made {
    QList<char32_t> codePoints;
    QByteArray face;
  };
  static std::array<Made, 2> last;
  Made& made = last[bold ? 1 : 0];
  if (!made.face.isEmpty() && made.codePoints == codePoints) return made.face;
  hb_face_t* source = Source(bold);
  if (source == nullptr) return {};
  const Hb<hb_subset_input_t> input(hb_subset_input_create_or_fail());
  if (!input) return {};
  const Hb<hb_set_t> kept = KeptCodePoints(source, codePoints);
  hb_set_union(hb_subset_input_unicode_set(input.get()), kept.get());
  const Hb<hb_face_t> subset(hb_subset_or_fail(source, input.get()));
  if (!subset) return {};
  made = {codePoints, Renamed(subset.get(), bold)};
  return made.face;
}

QList<char32_t> CodePoints(const QString& text) {
  QList<char32_t> codePoints;
  for (const uint c : text.toUcs4()) codePoints << char32_t(c);
  std::sort(codePoints.begin(), codePoints.end());
  codePoints.erase(std::unique(codePoints.begin(), codePoints.end()), codePoints.end());
  return codePoints;
}

// The faces registered now, for the code points of every sheet that a living SheetFace holds.
struct Registered {
  QList<char32_t> codePoints;
  QList<int> ids;
  int holders = 0;
};

Registered& Registry() {
  static Registered registered;
  return registered;
}

void Unregister(Registered& registered) {
  for (const int id : registered.ids) QFontDatabase::removeApplicationFont(id);
  registered.ids.clear();
  registered.codePoints.clear();
}

}  // namespace

QByteArray MakeSheetFace(const QString& text, bool bold) {
  return MakeFace(CodePoints(text), bold);
}

SheetFace::SheetFace(const QString& text) {
  QList<char32_t> wanted = CodePoints(text);
  Registered& registered = Registry();
  ++registered.holders;
  const bool held = std::includes(registered.codePoints.cbegin(), registered.codePoints.cend(),
                                  wanted.cbegin(), wanted.cend());
  if (held && !registered.ids.isEmpty()) return;
  // A face still in use for another sheet is made again for both.
  if (registered.holders > 1) {
    QList<char32_t> both;
    std::set_union(registered.codePoints.cbegin(), registered.codePoints.cend(), wanted.cbegin(),
                   wanted.cend(), std::back_inserter(both));
    wanted = both;
  }
  Unregister(registered);
  for (const bool bold : {false, true}) {
    const int id = QFontDatabase::addApplicationFontFromData(MakeFace(wanted, bold));
    if (id < 0) continue;
    registered.ids << id;
    if (QFontDatabase::applicationFontFamilies(id) != QStringList{kSheetFaceFamily}) {
      Unregister(registered);
      return;
    }
  }
  registered.codePoints = wanted;
}

SheetFace::~SheetFace() {
  Registered& registered = Registry();
  if (--registered.holders == 0) Unregister(registered);
}

QString SheetCjkFamily() {
  return Registry().ids.isEmpty() ? QString::fromUtf8(kSansSubstitute)
                                  : QString::fromLatin1(kSheetFaceFamily);
}

QStringList SheetFamilies() {
  return {QStringLiteral("DejaVu Sans"), SheetCjkFamily()};
}

QFont SheetFont(int dpi) {
  QFont font;
  font.setFamilies(SheetFamilies());
  font.setPixelSize(qRound(kSheetPoints * dpi / 72));
  return font;
}

}  // namespace velmora::ui
