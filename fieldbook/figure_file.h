// Reading a file of figures, one a row, as the window would read the same values typed: a header
// row names the columns name, Xa, Ya, Xb, Yb, Xc, Yc, b1 to b8 in any order, and any further
// columns are carried along. UTF-8 with or without a byte-order mark, or GB18030 when the whole
// file is that and not UTF-8. The file is read a piece at a time, so its length costs no memory;
// it must be a regular file, as it is read twice. Qt Core only: no display is needed.
#pragma once

#include <QFile>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "adjustment_work.h"
#include "csv_records.h"

namespace velmora::fieldbook {

// The columns of a figure, in the order the window asks for them.
inline constexpr int kFigureColumnCount = 15;
extern const std::array<const char*, kFigureColumnCount> kFigureColumns;

// Why a row is no figure.
enum class RowFault {
  MissingColumn,  // the header names no such column
  MissingCell,    // the row ends before the column
  EmptyCell,      // the cell holds nothing, or only blanks
  Unreadable,     // the cell's bytes are not text in the file's encoding
  UnclosedQuote,  // the file ends inside the cell's quotes
  TooLong,        // the row is longer than any figure can be
  ExtraCell,      // the row has more cells than the header has columns
};

struct RowError {
  RowFault fault;
  QString column;  // the header's name for it, or its number from 1 where it has none
};

struct FigureRow {
  long long line = 0;  // the line the row starts on, from 1; blank lines counted
  QString name;        // as written
  KnownPoints known;   // as read (ReadAnswer), in UTF-8
  ObservedAngles observed;
  QStringList extra;              // the cells of the extra columns, in the header's order
  std::optional<RowError> error;  // set when the row is no figure; then only `line` and `extra`
  // With AllowEmptyAngles: every angle cell is blank, `observed` is empty and no error says so.
  bool anglesEmpty = false;
};

class FigureFile {
 public:
  // Opens the file and reads its header; once for each FigureFile. False, with the reason, when the
  // file cannot be opened or read, has no header, or names a figure's column twice.
  bool Open(const QString& path, QString* error);

  // A row whose eight angle cells are all blank is then a figure whose angles come from elsewhere
  // (anglesEmpty) rather than a row with an empty cell.
  void AllowEmptyAngles() { allowEmptyAngles_ = true; }

  // The header's names of the columns beyond a figure's, in its order.
  const QStringList& extraColumns() const { return extraNames_; }
  // The encoding the file is read in: "UTF-8" or "GB18030".
  QString encoding() const;

  // The next row; false at the end of the file, or when it can no longer be read (readError).
  bool Next(FigureRow& row);
  // Empty unless reading failed midway: the file system's reason.
  const QString& readError() const { return readError_; }

 private:
  bool NextRecord(CsvRecord& record);
  // Whether the file from where it is read to its end is text to the decoder, a new one (Qt's
  // decoders report no error once moved); with skipAscii, a piece of ASCII alone is not decoded.
  bool WhollyDecodes(QStringDecoder& decoder, bool skipAscii);
  const char* EncodingName() const;
  std::optional<QString> Decode(const std::string& bytes);
  // A value cell as the run reads it (ReadAnswer) in UTF-8, into text: empty when it holds only
  // blanks; false, text untouched, when it is no text in the file's encoding. May take the bytes.
  bool ReadValue(std::string& bytes, std::string& text);
  // Whether every angle column is there and blank in the record.
  bool AnglesBlank(const CsvRecord& record) const;
  // The row of the record, whose cells it may take.
  void Fill(CsvRecord& record, FigureRow& row);

  QFile file_;
  CsvSplitter splitter_;
  bool ended_ = false;
  bool gb18030_ = false;
  bool allowEmptyAngles_ = false;
  std::array<int, kFigureColumnCount> columnOf_{};  // index of each figure column, or -1
  QList<int> extraColumns_;                         // indexes of the extra columns
  QStringList extraNames_;
  QStringList headerNames_;
  QString readError_;
};

}  // namespace velmora::fieldbook
