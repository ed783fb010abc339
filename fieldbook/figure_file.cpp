#include "figure_file.h"

#include <sys/stat.h>

#include <QByteArrayView>
#include <QCoreApplication>
#include <QStringDecoder>
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "typed_answer.h"

namespace velmora::fieldbook {

const std::array<const char*, kFigureColumnCount> kFigureColumns = {
    "name", "Xa", "Ya", "Xb", "Yb", "Xc", "Yc", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8"};

namespace {

constexpr qint64 kPiece = 64 * 1024;
constexpr int kNameColumn = 0;
constexpr int kFirstCoordinateColumn = 1;
constexpr int kFirstAngleColumn = 1 + kCoordinateCount;

// Eight bytes at a time, with no early exit: the whole file passes through here before its first
// row is read.
bool IsAscii(std::string_view bytes) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080;
  std::uint64_t seen = 0;
  std::size_t i = 0;
  for (; i + sizeof seen <= bytes.size(); i += sizeof seen) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    seen |= word;
  }
  for (; i < bytes.size(); ++i) seen |= static_cast<unsigned char>(bytes[i]);
  return (seen & kHighBits) == 0;
}

// A record that holds nothing at all, such as the ",,,," a spreadsheet writes for an empty row.
bool IsEmpty(const CsvRecord& record) {
  return !record.unclosedQuote && !record.tooLong &&
         std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

// Why a path is no regular file that can be read twice, as the file is: untranslated; or null
// for a regular file, or a path whose fault opening it tells.
const char* NotARegularFile(const QString& path) {
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) != 0) return nullptr;
  if (S_ISDIR(status.st_mode)) return QT_TRANSLATE_NOOP("Figures", "是文件夹，不是文件");
  if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
    return QT_TRANSLATE_NOOP("Figures", "是设备，不是文件");
  }
  if (!S_ISREG(status.st_mode)) {
    return QT_TRANSLATE_NOOP("Figures",
                             "是管道，不是文件：图形文件要从头读两遍，请先把数据存为文件");
  }
  return nullptr;
}

// Whether a header that names no figure column would name them split at semicolons, as Excel
// writes CSV where the comma is the decimal sign.
bool NamesColumnsWithSemicolons(const QStringList& header) {
  for (const QString& cell : header) {
    for (const QString& name : cell.split(u';')) {
      const QString trimmed = name.trimmed();
      if (std::any_of(kFigureColumns.begin(), kFigureColumns.end(),
                      [&trimmed](const char* column) { return trimmed == column; })) {
        return true;
      }
    }
  }
  return false;
}

// Why a file cannot be read, in the operator's language.
QString Words(const char* source) {
  return QCoreApplication::translate("Figures", source);
}

}  // namespace

bool FigureFile::Open(const QString& path, QString* error) {
  file_.setFileName(path);
  if (const char* notFile = NotARegularFile(path)) {
    *error = Words(notFile);
    return false;
  }
  if (!file_.open(QIODevice::ReadOnly)) {
    *error = file_.errorString();
    return false;
  }
  const QByteArray start = file_.peek(3);
  if (start.startsWith("\xFF\xFE") || start.startsWith("\xFE\xFF")) {
    *error = Words(QT_TRANSLATE_NOOP("Figures",
                                     "文件是 UTF-16 编码（Excel 存为“Unicode 文本”时即如此）；"
                                     "请在 Excel 中另存为“CSV UTF-8（逗号分隔）”"));
    return false;
  }
  // A byte-order mark says UTF-8; otherwise the whole file is read once to see whether it is
  // UTF-8, since GB18030 text can pass for UTF-8 a short stretch at a time. A file that is not
  // is GB18030 only if it is that whole; else it is UTF-8, and each cell that is no text in it
  // is its row's error, so that one stray byte cannot turn every name into others.
  const bool bom = start == QByteArrayView("\xEF\xBB\xBF");
  QStringDecoder utf8(QStringDecoder::Utf8);
  if (!bom && !WhollyDecodes(utf8, true)) {
    QStringDecoder gb18030("GB18030");
    if (!gb18030.isValid()) {
      *error = Words(QT_TRANSLATE_NOOP("Figures", "文件不是 UTF-8，而本系统无法读取 GB18030"));
      return false;
    }
    gb18030_ = file_.seek(0) && WhollyDecodes(gb18030, false);
  }
  if (file_.error() != QFileDevice::NoError || !file_.seek(bom ? 3 : 0)) {
    *error = file_.errorString();
    return false;
  }

  CsvRecord header;
  do {
    if (!NextRecord(header)) {
      *error =
          readError_.isEmpty() ? Words(QT_TRANSLATE_NOOP("Figures", "文件没有表头行")) : readError_;
      return false;
    }
  } while (IsEmpty(header));
  if (header.tooLong) {
    *error =
        Words(QT_TRANSLATE_NOOP("Figures",
                                "第 %1 行长于 %2 字节，不会是表头：文件没有换行，或不是 CSV 文件"))
            .arg(header.line)
            .arg(kLongestRecord);
    return false;
  }
  columnOf_.fill(-1);
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const std::optional<QString> decoded = Decode(header.fields[i]);
    const QString name = decoded ? decoded->trimmed() : QString();
    headerNames_ << name;
    const auto known = std::find_if(kFigureColumns.begin(), kFigureColumns.end(),
                                    [&name](const char* column) { return name == column; });
    const int index = static_cast<int>(i);
    if (known == kFigureColumns.end()) {
      extraColumns_ << index;
      extraNames_ << (decoded ? *decoded : QString());
      continue;
    }
    int& column = columnOf_[static_cast<std::size_t>(known - kFigureColumns.begin())];
    if (column >= 0) {
      *error = Words(QT_TRANSLATE_NOOP("Figures", "表头中 %1 列出现两次")).arg(name);
      return false;
    }
    column = index;
  }
  if (std::all_of(columnOf_.begin(), columnOf_.end(), [](int column) { return column < 0; }) &&
      NamesColumnsWithSemicolons(headerNames_)) {
    *error = Words(
        QT_TRANSLATE_NOOP("Figures",
                          "各列以分号（;）分隔，小数大概以逗号书写，如德语等地区的 Excel 所存；"
                          "请存为以逗号分隔各列、以点号书写小数的 CSV 文件"));
    return false;
  }
  return true;
}

bool FigureFile::WhollyDecodes(QStringDecoder& decoder, bool skipAscii) {
  while (!file_.atEnd() && !decoder.hasError()) {
    const QByteArray piece = file_.read(kPiece);
    if (piece.isEmpty()) break;
    if (!skipAscii ||
        !IsAscii(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())))) {
      // The decoder converts only when its result is taken as text.
      const QString text = decoder.decode(piece);
    }
  }
  // A character cut off by the end of the file shows once a byte follows it.
  const QString end = decoder.decode(QByteArrayView("\n"));
  return !decoder.hasError();
}

QString FigureFile::encoding() const {
  return QString::fromLatin1(EncodingName());
}

const char* FigureFile::EncodingName() const {
  return gb18030_ ? "GB18030" : "UTF-8";
}

bool FigureFile::Next(FigureRow& row) {
  CsvRecord record;
  do {
    if (!NextRecord(record)) return false;
  } while (IsEmpty(record));
  Fill(record, row);
  return true;
}

bool FigureFile::NextRecord(CsvRecord& record) {
  while (!splitter_.Next(record)) {
    if (ended_) return false;
    const QByteArray piece = file_.read(kPiece);
    if (file_.error() != QFileDevice::NoError) {
      readError_ = file_.errorString();
      ended_ = true;
      return false;
    }
    if (piece.isEmpty()) {
      splitter_.Finish();
      ended_ = true;
    } else {
      splitter_.Feed(std::string_view(piece.constData(), static_cast<std::size_t>(piece.size())));
    }
  }
  return true;
}

std::optional<QString> FigureFile::Decode(const std::string& bytes) {
  if (IsAscii(bytes)) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  }
  // A decoder of its own for each cell: Qt's GB18030 decoder keeps reporting an error once it has
  // met one, whatever resetState says, and a decoder moved into place reports none.
  // Stateless: a character cut off by the cell's end is an error, not kept for more bytes.
  QStringDecoder decoder(EncodingName(),
                         QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
  QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (decoder.hasError()) return std::nullopt;
  return text;
}

bool FigureFile::ReadValue(std::string& bytes, std::string& text) {
  if (IsAscii(bytes)) {
    // ReadAnswer changes no ASCII character: the bytes are the text as read.
    const bool blank = bytes.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    if (blank) {
      text.clear();
    } else {
      text = std::move(bytes);
    }
    return true;
  }
  const std::optional<QString> cell = Decode(bytes);
  if (!cell) return false;
  const QString value = ui::ReadAnswer(*cell);
  text = value.trimmed().isEmpty() ? std::string() : value.toStdString();
  return true;
}

bool FigureFile::AnglesBlank(const CsvRecord& record) const {
  for (int k = kFirstAngleColumn; k < kFigureColumnCount; ++k) {
    const auto index = static_cast<std::size_t>(columnOf_[static_cast<std::size_t>(k)]);
    if (columnOf_[static_cast<std::size_t>(k)] < 0 || index >= record.fields.size() ||
        record.fields[index].find_first_not_of(" \t") != std::string::npos) {
      return false;
    }
  }
  return true;
}

void FigureFile::Fill(CsvRecord& record, FigureRow& row) {
  // As a new row, but with the texts emptied in place rather than made anew.
  row.line = record.line;
  row.name.clear();
  for (std::string KnownPoints::*const text : kCoordinateTexts) (row.known.*text).clear();
  for (std::string& text : row.observed) text.clear();
  row.extra.clear();
  row.error.reset();
  row.anglesEmpty = allowEmptyAngles_ && AnglesBlank(record);
  const auto columnName = [this](std::size_t index) {
    const bool named = index < static_cast<std::size_t>(headerNames_.size()) &&
                       !headerNames_[static_cast<qsizetype>(index)].isEmpty();
    return named ? headerNames_[static_cast<qsizetype>(index)] : QString::number(index + 1);
  };
  const auto fail = [&row](RowFault fault, const QString& column) {
    if (!row.error) row.error = RowError{fault, column};
  };
  const auto failAt = [&fail](RowFault fault, const char* column) {
    fail(fault, QString::fromLatin1(column));
  };
  for (const int index : extraColumns_) {
    const auto i = static_cast<std::size_t>(index);
    if (i >= record.fields.size()) {
      row.extra << QString();
      continue;
    }
    const std::optional<QString> cell = Decode(record.fields[i]);
    if (!cell) fail(RowFault::Unreadable, columnName(i));
    row.extra << cell.value_or(QString());
  }
  const std::size_t lastField = record.fields.size() - 1;
  if (record.tooLong) fail(RowFault::TooLong, columnName(lastField));
  if (record.unclosedQuote) fail(RowFault::UnclosedQuote, columnName(lastField));
  if (record.fields.size() > static_cast<std::size_t>(headerNames_.size())) {
    fail(RowFault::ExtraCell, QString::number(headerNames_.size() + 1));
  }
  const int columnCount = row.anglesEmpty ? kFirstAngleColumn : kFigureColumnCount;
  for (int k = 0; k < columnCount && !row.error; ++k) {
    const char* const name = kFigureColumns[static_cast<std::size_t>(k)];
    const int index = columnOf_[static_cast<std::size_t>(k)];
    if (index < 0) {
      failAt(RowFault::MissingColumn, name);
    } else if (static_cast<std::size_t>(index) >= record.fields.size()) {
      failAt(RowFault::MissingCell, name);
    } else if (k == kNameColumn) {
      const std::optional<QString> cell = Decode(record.fields[static_cast<std::size_t>(index)]);
      if (!cell) failAt(RowFault::Unreadable, name);
      row.name = cell.value_or(QString());  // the point name is taken as typed
    } else {
      std::string& text = k < kFirstAngleColumn
                              ? row.known.*kCoordinateTexts[k - kFirstCoordinateColumn]
                              : row.observed[static_cast<std::size_t>(k - kFirstAngleColumn + 1)];
      if (!ReadValue(record.fields[static_cast<std::size_t>(index)], text)) {
        failAt(RowFault::Unreadable, name);
      } else if (text.empty()) {
        failAt(RowFault::EmptyCell, name);
      }
    }
  }
}

}  // namespace velmora::fieldbook
