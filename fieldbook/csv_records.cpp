#include "csv_records.h"

#include <cctype>
#include <utility>

namespace velmora::fieldbook {

void CsvSplitter::Feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (afterCr_) {
      afterCr_ = false;
      if (c == '\n') {
        // CRLF is one line break, which the CR has counted; inside quotes it is kept as written.
        if (state_ == State::Quoted) Append(c);
        continue;
      }
    }
    Take(c);
  }
}

void CsvSplitter::Finish() {
  afterCr_ = false;
  if (!started_) return;
  current_.unclosedQuote = state_ == State::Quoted;
  EndField();
  EndRecord();
}

bool CsvSplitter::Next(CsvRecord& record) {
  if (ready_.empty()) return false;
  record = std::move(ready_.front());
  ready_.pop_front();
  return true;
}

void CsvSplitter::Take(char c) {
  const bool lineBreak = c == '\n' || c == '\r';
  if (c == '\r') afterCr_ = true;
  if (!started_) {
    if (lineBreak) {  // a blank line
      ++line_;
      return;
    }
    started_ = true;
    current_.line = line_;
  }
  if (++recordBytes_ > kLongestRecord) current_.tooLong = true;
  switch (state_) {
    case State::FieldStart:
      if (c == '"') {
        state_ = State::Quoted;
        return;
      }
      break;
    case State::Unquoted:
      break;
    case State::Quoted:
      if (c == '"') {
        state_ = State::QuoteInQuoted;
        return;
      }
      if (lineBreak) ++line_;
      Append(c);
      return;
    case State::QuoteInQuoted:
      if (c == '"') {  // a doubled quote stands for one
        state_ = State::Quoted;
        Append(c);
        return;
      }
      // The closing quote; what follows it up to the comma is kept as written, as spreadsheets do.
      break;
  }
  if (c == ',') {
    EndField();
    return;
  }
  if (lineBreak) {
    ++line_;
    EndField();
    EndRecord();
    return;
  }
  state_ = State::Unquoted;
  Append(c);
}

void CsvSplitter::Append(char c) {
  if (!current_.tooLong) field_ += c;
}

void CsvSplitter::EndField() {
  // A record cut off keeps the fields it had, and the one it was in, but no more.
  if (!current_.tooLong || !field_.empty() || current_.fields.empty()) {
    current_.fields.push_back(std::move(field_));
  }
  field_.clear();
  state_ = State::FieldStart;
}

void CsvSplitter::EndRecord() {
  ready_.push_back(std::move(current_));
  current_ = CsvRecord{};
  // Rows of a file mostly have as many fields as the one before: room for them at once.
  current_.fields.reserve(ready_.back().fields.size());
  recordBytes_ = 0;
  started_ = false;
}

namespace {

bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A sign, digits with at most one point among or after them, and an exponent: what a spreadsheet
// reads as a number however it is written.
bool IsPlainNumber(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t digits = 0;
  bool point = false;
  for (; i < text.size() && (IsDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') {
      point = true;
    } else {
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t exponentStart = i;
    while (i < text.size() && IsDigit(text[i])) ++i;
    if (i == exponentStart) return false;
  }
  return i == text.size();
}

}  // namespace

void AppendCsvText(std::string& out, std::string_view field) {
  constexpr std::string_view kFormulaStarts = "=+-@\t\r";
  if (!field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos &&
      !IsPlainNumber(field)) {
    std::string guarded = "'";
    guarded += field;
    AppendCsvField(out, guarded);
    return;
  }
  AppendCsvField(out, field);
}

void AppendCsvField(std::string& out, std::string_view field) {
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += field;
    return;
  }
  out += '"';
  for (const char c : field) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

}  // namespace velmora::fieldbook
