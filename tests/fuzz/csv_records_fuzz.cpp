// Fuzzes the record splitter of the figure files on any bytes.
//
// Promises checked:
// - fed in pieces of one to seven bytes (sizes from the input itself) it gives the same records as
//   fed whole, so a file read a piece at a time splits as one read at once;
// - every record starts on a later line than the one before, and on no line the input lacks;
// - each complete record written back with AppendCsvField splits into the same fields.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "csv_records.h"
#include "fuzz_check.h"

namespace {

using velmora::fieldbook::AppendCsvField;
using velmora::fieldbook::CsvRecord;
using velmora::fieldbook::CsvSplitter;
using velmora::fuzz::Require;

std::vector<CsvRecord> Split(std::string_view input, std::string_view sizes) {
  CsvSplitter splitter;
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::size_t k = 0;
  while (!input.empty()) {
    const std::size_t size = sizes.empty()
                                 ? input.size()
                                 : 1 + static_cast<unsigned char>(sizes[k++ % sizes.size()]) % 7;
    splitter.Feed(input.substr(0, size));
    input.remove_prefix(std::min(size, input.size()));
    while (splitter.Next(record)) records.push_back(record);
  }
  splitter.Finish();
  while (splitter.Next(record)) records.push_back(record);
  return records;
}

bool Same(const CsvRecord& a, const CsvRecord& b) {
  return a.line == b.line && a.fields == b.fields && a.unclosedQuote == b.unclosedQuote &&
         a.tooLong == b.tooLong;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::vector<CsvRecord> whole = Split(input, {});
  const std::vector<CsvRecord> pieces = Split(input, input);
  Require(whole.size() == pieces.size(), "pieces give as many records as the whole", input);
  for (std::size_t r = 0; r < whole.size(); ++r) {
    Require(Same(whole[r], pieces[r]), "pieces give the records of the whole", input);
  }

  long long lines = 1;
  for (std::size_t i = 0; i < input.size(); ++i) {
    const bool crlf = input[i] == '\r' && i + 1 < input.size() && input[i + 1] == '\n';
    if ((input[i] == '\n' || input[i] == '\r') && !crlf) ++lines;
  }
  long long previous = 0;
  for (const CsvRecord& record : whole) {
    Require(record.line > previous && record.line <= lines, "records start on later lines", input);
    Require(!record.fields.empty(), "a record has a field", input);
    previous = record.line;
    // A record of one empty field written back is a blank line, which is no record.
    if (record.unclosedQuote || record.tooLong || record.fields == std::vector<std::string>{""}) {
      continue;
    }
    std::string written;
    for (std::size_t f = 0; f < record.fields.size(); ++f) {
      if (f > 0) written += ',';
      AppendCsvField(written, record.fields[f]);
    }
    const std::vector<CsvRecord> back = Split(written, {});
    Require(back.size() == 1 && back[0].fields == record.fields, "a record reads back", input);
  }
  return 0;
}
