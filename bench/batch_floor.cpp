// The floor of the batch mode: a pass over a figure file that only reads the CSV and writes as
// many rows and columns as the batch mode's results (line, the 25 result columns, the extra
// columns), each cell copied from the input; no figure is computed. The batch benchmark times
// the batch mode against it.
//   batch_floor FIGURES.csv RESULTS.csv
#include <cstdio>
#include <string>

#include "csv_records.h"

namespace {

constexpr std::size_t kResultColumns = 25;  // line, name, status ... check
constexpr std::size_t kFigureColumns = 15;  // name, Xa ... b8

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 3) {
    std::fputs("usage: batch_floor FIGURES.csv RESULTS.csv\n", stderr);
    return 2;
  }
  std::FILE* in = std::fopen(argv[1], "rb");
  std::FILE* out = std::fopen(argv[2], "wb");
  if (in == nullptr || out == nullptr) {
    std::perror("batch_floor");
    return 2;
  }
  velmora::fieldbook::CsvSplitter splitter;
  velmora::fieldbook::CsvRecord record;
  std::string pending = "\xEF\xBB\xBF";
  char piece[64 * 1024];
  bool ended = false;
  long long rows = 0;
  while (!ended) {
    const std::size_t got = std::fread(piece, 1, sizeof piece, in);
    if (got == 0) {
      splitter.Finish();
      ended = true;
    } else {
      splitter.Feed(std::string_view(piece, got));
    }
    while (splitter.Next(record)) {
      const std::size_t columns = kResultColumns + record.fields.size() - kFigureColumns;
      for (std::size_t c = 0; c < columns; ++c) {
        if (c > 0) pending += ',';
        if (c == 0) {
          pending += std::to_string(record.line);
        } else {
          velmora::fieldbook::AppendCsvField(pending, record.fields[c % record.fields.size()]);
        }
      }
      pending += "\r\n";
      ++rows;
      if (pending.size() >= sizeof piece) {
        std::fwrite(pending.data(), 1, pending.size(), out);
        pending.clear();
      }
    }
  }
  std::fwrite(pending.data(), 1, pending.size(), out);
  std::fclose(in);
  if (std::fclose(out) != 0) {
    std::perror("batch_floor");
    return 2;
  }
  std::fprintf(stderr, "batch_floor: %lld rows\n", rows - 1);
  return 0;
}
