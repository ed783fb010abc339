// Splits comma-separated text into records as RFC 4180 and spreadsheet programs do: fields in
// double quotes may hold commas, quotes (doubled) and line breaks; CRLF, LF and a lone CR each end
// a line; the last record needs no line break; a blank line is no record but counts as a line.
// Works on bytes in any encoding whose multi-byte characters never use the bytes of ',', '"', CR
// and LF (UTF-8 and GB18030 do not), and takes its input in pieces of any size, so a file of any
// length is split in constant memory. Standard library only.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::fieldbook {

// A record longer than this, in bytes of the input with its commas and quotes, is cut off (and
// marked) rather than held, so that a quote left open at the top of a file, or a line of commas,
// cannot take the whole file into memory.
inline constexpr std::size_t kLongestRecord = std::size_t{1} << 20;

struct CsvRecord {
  long long line = 0;  // the line the record starts on, from 1
  std::vector<std::string> fields;
  // The input ended inside a quoted field, the last one: its text runs to the end of the input.
  bool unclosedQuote = false;
  // The record was longer than kLongestRecord; its fields are incomplete (at least one).
  bool tooLong = false;
};

class CsvSplitter {
 public:
  // Splits the next piece of the input; the records it completes wait for Next.
  void Feed(std::string_view bytes);
  // The input has ended: a record without a line break after it is complete.
  void Finish();
  // Takes the oldest complete record; false when none waits.
  bool Next(CsvRecord& record);

 private:
  enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
  void Take(char c);
  void Append(char c);
  void EndField();
  void EndRecord();

  State state_ = State::FieldStart;
  CsvRecord current_;
  std::string field_;
  std::size_t recordBytes_ = 0;
  bool started_ = false;  // the current record has a character, so it is no blank line
  bool afterCr_ = false;  // the last byte was a CR: an LF now completes the same line break
  long long line_ = 1;    // the line of the next byte
  std::deque<CsvRecord> ready_;
};

// Appends a field as a spreadsheet reads it back: in double quotes, its quotes doubled, when it
// holds a comma, a quote or a line break; else as it is.
void AppendCsvField(std::string& out, std::string_view field);

// Appends a field of text (a name, a remark) so that a spreadsheet shows it as text: one that it
// would run as a formula, beginning with "=", "+", "-", "@", a tab or a CR, gets a "'" before
// it, unless it is a plain number such as -12.5, which is written as it is. Then as
// AppendCsvField.
void AppendCsvText(std::string& out, std::string_view field);

}  // namespace velmora::fieldbook
