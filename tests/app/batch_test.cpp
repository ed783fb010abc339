// The batch mode in this process: the worked example gives the window's digits, a failing figure
// the window's words, a row that is no figure its line and column, each with its exit status; the
// results carry the extra columns; the sheets never replace a file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "batch_run.h"
#include "batch_sheets.h"
#include "csv_records.h"
#include "failure_figures.h"
#include "failure_message.h"
#include "file_size_limit.h"
#include "worked_example.h"

using velmora::app::BatchOptions;
using velmora::app::RunBatch;
using velmora::fieldbook::AppendCsvField;
using velmora::fieldbook::CsvRecord;
using velmora::fieldbook::CsvSplitter;
using velmora::ui::FailureKindText;

namespace {

using velmora::testing_files::ScopedFileSizeLimit;

const std::vector<std::string> kResultColumns = {
    "line", "name", "status", "place",   "XpA",   "YpA",     "XpB",  "YpB", "XpC",
    "YpC",  "w1",   "w2",     "w(1)",    "w(2)",  "w(3)",    "w(4)", "mb",  "1/Pb",
    "1/Ps", "md",   "m",      "suspect", "grade", "verdict", "check"};

// The column of each quantity in the results, in the order of Quantity.
const char* const kColumnOfQuantity[velmora::kQuantityCount] = {
    "w1", "w2", "w(1)", "w(2)", "w(3)", "w(4)", "1/Pb", "1/Ps", "mb",
    "m",  "md", "XpA",  "YpA",  "XpB",  "YpB",  "XpC",  "YpC"};

std::string Header() {
  return "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8,remarks\n";
}

// The worked example's row with the angle b3 replaced when one is given.
std::string ExampleRow(const std::string& name, const std::string& b3 = "47.3613") {
  std::string row = name;
  for (const auto coordinate : velmora::worked_example::kCoordinates) {
    row += "," + std::string(coordinate);
  }
  for (std::size_t i = 0; i < 8; ++i) {
    row += "," + (i == 2 ? b3 : std::string(velmora::worked_example::kAngles[i]));
  }
  return row;
}

struct Batch {
  int status = -1;
  bool bom = false;
  std::vector<CsvRecord> records;
  std::string errors;

  std::string Cell(std::size_t record, const std::string& column) const {
    const auto at = std::find(kResultColumns.begin(), kResultColumns.end(), column);
    return records.at(record).fields.at(static_cast<std::size_t>(at - kResultColumns.begin()));
  }
};

class BatchTest : public testing::Test {
 protected:
  Batch Run(const std::string& figures, BatchOptions options = {}) {
    const QString input = dir_.filePath(QStringLiteral("figures.csv"));
    QFile file(input);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(figures.data(), static_cast<qint64>(figures.size()));
    file.close();
    const QString output = dir_.filePath(QStringLiteral("results.csv"));
    if (options.figures.empty()) options.figures = input.toStdString();
    if (options.output.empty()) {
      QFile::remove(output);
      options.output = output.toStdString();
    }

    std::FILE* errors = std::tmpfile();
    Batch batch;
    // The sheets' writer at hand, as in the window's program; a sheet not asked for would go in
    // the current folder, which is the test's own here, never the tree the test runs in.
    velmora::app::SheetFolder sheets;
    const QString current = QDir::currentPath();
    EXPECT_TRUE(QDir::setCurrent(dir_.path()));
    {
      std::optional<ScopedFileSizeLimit> limit;
      if (fileSizeLimit_ > 0) limit.emplace(fileSizeLimit_);
      batch.status = RunBatch(options, errors, &sheets);
    }
    QDir::setCurrent(current);
    std::rewind(errors);
    for (int c = std::fgetc(errors); c != EOF; c = std::fgetc(errors)) {
      batch.errors += static_cast<char>(c);
    }
    std::fclose(errors);

    // Only a regular file is read back: a FIFO's reader is the test's own.
    QFile results(QString::fromStdString(options.output));
    if (!QFileInfo(results).isFile() || !results.open(QIODevice::ReadOnly)) return batch;
    std::string bytes = results.readAll().toStdString();
    batch.bom = bytes.rfind("\xEF\xBB\xBF", 0) == 0;
    if (batch.bom) bytes.erase(0, 3);
    CsvSplitter splitter;
    splitter.Feed(bytes);
    splitter.Finish();
    for (CsvRecord record; splitter.Next(record);) batch.records.push_back(record);
    return batch;
  }

  QTemporaryDir dir_;
  rlim_t fileSizeLimit_ = 0;  // a limit on the size of the files the batch writes, when not 0
};

TEST_F(BatchTest, TheWorkedExampleGivesTheDigitsTheWindowShows) {
  const Batch batch = Run(Header() + "\r\n" + ExampleRow("P17") + ",\"kept, as written\"\r\n");
  EXPECT_EQ(batch.status, 0) << batch.errors;
  EXPECT_TRUE(batch.bom);
  EXPECT_EQ(batch.errors, "");
  ASSERT_EQ(batch.records.size(), 2u);
  std::vector<std::string> header = kResultColumns;
  header.push_back("remarks");
  EXPECT_EQ(batch.records[0].fields, header);
  EXPECT_EQ(batch.Cell(1, "line"), "3");
  EXPECT_EQ(batch.Cell(1, "name"), "P17");
  EXPECT_EQ(batch.Cell(1, "status"), "ok");
  EXPECT_EQ(batch.Cell(1, "place"), "");
  // Each text the window shows, without its leading blanks and unit; m without the 1/ of 1/m.
  for (const auto& result : velmora::worked_example::kResults) {
    const velmora::Quantity quantity = result.quantity;
    const std::string_view shown = result.shown;
    std::string value(shown.substr(shown.find_first_not_of(' ')));
    value = value.substr(0, value.find(' '));
    if (value.rfind("1/", 0) == 0) value.erase(0, 2);
    EXPECT_EQ(batch.Cell(1, kColumnOfQuantity[static_cast<int>(quantity)]), value)
        << kColumnOfQuantity[static_cast<int>(quantity)];
  }
  EXPECT_EQ(batch.Cell(1, "suspect"), "无");
  EXPECT_EQ(batch.records[1].fields.back(), "kept, as written");
}

TEST_F(BatchTest, NamesAndRemarksComeBackInUtf8AsWritten) {
  // ASCII, the Latin-1 range and Chinese: each character written once, in UTF-8.
  const std::string name = "Fu\u00DFpunkt \u00B07";
  const std::string remarks = "\u5317\u4FA7 caf\u00E9";
  const Batch batch = Run(Header() + ExampleRow(name) + "," + remarks + "\n");
  EXPECT_EQ(batch.status, 0) << batch.errors;
  ASSERT_EQ(batch.records.size(), 2u);
  EXPECT_EQ(batch.Cell(1, "name"), name);
  EXPECT_EQ(batch.records[1].fields.back(), remarks);
}

TEST_F(BatchTest, NamesAndRemarksASpreadsheetWouldRunAreWrittenAsTextAndNumbersKept) {
  const struct {
    std::string name, remarks;  // as written in the figures, each a CSV field
    std::string shownName, shownRemarks;
  } cases[] = {
      {"=1+1", "\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\"", "'=1+1",
       "'=HYPERLINK(\"http://x\",\"y\")"},
      {"@SUM(A1)", "+1+1", "'@SUM(A1)", "'+1+1"},
      {"-P", "-12.5", "'-P", "-12.5"},
      {"P17", "\t=1", "P17", "'\t=1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shownName);
    std::string row = ExampleRow(c.name);
    const Batch batch = Run(Header() + row + "," + c.remarks + "\n");
    EXPECT_EQ(batch.status, 0) << batch.errors;
    ASSERT_EQ(batch.records.size(), 2u);
    EXPECT_EQ(batch.Cell(1, "name"), c.shownName);
    EXPECT_EQ(batch.records[1].fields.back(), c.shownRemarks);
  }
}

TEST_F(BatchTest, AFailingFigureAndARowThatIsNoFigureAreToldAndTheOthersComputed) {
  const Batch batch = Run(Header() + ExampleRow("bad", "47.36x3") + ",r1\n" +
                          "empty,5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,,"
                          "44.5315,45.0646,45.0005,r2\n" +
                          ExampleRow("good") + ",r3\n");
  EXPECT_EQ(batch.status, 1);
  ASSERT_EQ(batch.records.size(), 4u);
  EXPECT_EQ(batch.Cell(1, "status"), "输入的不是数值");
  EXPECT_EQ(batch.Cell(1, "place"), "观测角 B(3)");
  EXPECT_EQ(batch.Cell(1, "w1"), "");
  EXPECT_EQ(batch.Cell(1, "suspect"), "未作");
  EXPECT_EQ(batch.Cell(2, "line"), "3");
  EXPECT_EQ(batch.Cell(2, "status"), "error");
  EXPECT_EQ(batch.Cell(2, "place"), "b5");
  EXPECT_EQ(batch.records[2].fields.size(), kResultColumns.size() + 1);
  EXPECT_EQ(batch.records[2].fields.back(), "r2");
  EXPECT_EQ(batch.Cell(3, "status"), "ok");
  EXPECT_EQ(batch.Cell(3, "XpA"), "3899.98");
  EXPECT_NE(batch.errors.find("figures.csv:3: 列 b5：这一格是空的"), std::string::npos)
      << batch.errors;
}

TEST_F(BatchTest, ManyRowsComeOutInTheirOrderEachWithItsOwnResults) {
  // Enough rows for many blocks on both threads; every 97th is no figure (Xa empty), and b3
  // varies, so that a row's results are its own.
  constexpr int kRows = 3000;
  std::string figures = Header();
  for (int k = 0; k < kRows; ++k) {
    const std::string b3 = "47.36" + std::to_string(10 + k % 50);
    const std::string row = ExampleRow("P" + std::to_string(k), b3) + ",r" + std::to_string(k);
    const std::size_t xa = row.find(",5000,");
    figures += (k % 97 == 5 ? row.substr(0, xa) + "," + row.substr(xa + 5) : row) + "\n";
  }
  const Batch batch = Run(figures);
  EXPECT_EQ(batch.status, 1);
  ASSERT_EQ(batch.records.size(), static_cast<std::size_t>(kRows) + 1);
  std::vector<std::string> xpOfB3(50);
  std::size_t told = 0;
  for (int k = 0; k < kRows; ++k) {
    SCOPED_TRACE(k);
    const auto record = static_cast<std::size_t>(k) + 1;
    EXPECT_EQ(batch.Cell(record, "line"), std::to_string(k + 2));
    EXPECT_EQ(batch.Cell(record, "name"), "P" + std::to_string(k));
    EXPECT_EQ(batch.records[record].fields.back(), "r" + std::to_string(k));
    if (k % 97 == 5) {
      EXPECT_EQ(batch.Cell(record, "status"), "error");
      const std::size_t at = batch.errors.find("figures.csv:" + std::to_string(k + 2) + ":");
      EXPECT_NE(at, std::string::npos);
      EXPECT_GE(at, told);  // told in the order of the rows
      told = at;
      continue;
    }
    EXPECT_EQ(batch.Cell(record, "status"), "ok");
    std::string& xp = xpOfB3[static_cast<std::size_t>(k % 50)];
    if (xp.empty()) xp = batch.Cell(record, "XpA");
    EXPECT_EQ(batch.Cell(record, "XpA"), xp);
  }
  EXPECT_NE(xpOfB3[0], xpOfB3[1]);
}

TEST_F(BatchTest, EveryFailureGivesTheWindowsWordsPlaceAndTheResultsFormedBeforeIt) {
  std::string figures = Header();
  std::vector<const velmora::failure_figures::FailureFigure*> run;
  for (const auto& failure : velmora::failure_figures::kFailures) {
    // A cell left empty is no figure in a file, where the window's prompt reads it as a text.
    const auto& texts = failure.angles;
    const bool empty =
        std::any_of(texts.begin(), texts.end(), [](std::string_view t) { return t.empty(); }) ||
        std::any_of(std::begin(velmora::kCoordinateTexts), std::end(velmora::kCoordinateTexts),
                    [&failure](auto text) { return (failure.known.*text).empty(); });
    if (empty) continue;
    run.push_back(&failure);
    AppendCsvField(figures, failure.name);
    for (const auto text : velmora::kCoordinateTexts) {
      figures += ',';
      AppendCsvField(figures, failure.known.*text);
    }
    for (const std::string_view angle : texts) {
      figures += ',';
      AppendCsvField(figures, angle);
    }
    figures += ",\n";
  }
  ASSERT_GT(run.size(), 20u);
  const Batch batch = Run(figures);
  EXPECT_EQ(batch.status, 1);
  ASSERT_EQ(batch.records.size(), run.size() + 1);
  for (std::size_t r = 0; r < run.size(); ++r) {
    const auto& failure = *run[r];
    SCOPED_TRACE(failure.name);
    EXPECT_EQ(batch.Cell(r + 1, "status"), FailureKindText(failure.kind).toStdString());
    EXPECT_EQ(batch.Cell(r + 1, "place"), std::string(failure.placeText));
    for (int q = 0; q < velmora::kQuantityCount; ++q) {
      const bool written = std::find(failure.written.begin(), failure.written.end(),
                                     static_cast<velmora::Quantity>(q)) != failure.written.end();
      EXPECT_EQ(batch.Cell(r + 1, kColumnOfQuantity[q]).empty(), !written) << kColumnOfQuantity[q];
    }
    EXPECT_EQ(batch.Cell(r + 1, "suspect"), "未作");
  }
}

TEST_F(BatchTest, TheAngleTheTauTestNamesIsTheSuspect) {
  // The worked example with 30" planted in one angle at a time: the tau test names each of the
  // eight, in the words of the window's prompt for it.
  const char* const planted[] = {"42.1815", "47.3559", "47.3643", "42.3109",
                                 "45.0027", "44.5345", "45.0716", "45.0035"};
  std::string figures = Header();
  for (std::size_t k = 0; k < 8; ++k) {
    figures += "b" + std::to_string(k + 1);
    for (const auto coordinate : velmora::worked_example::kCoordinates) {
      figures += "," + std::string(coordinate);
    }
    for (std::size_t i = 0; i < 8; ++i) {
      figures += "," + std::string(i == k ? planted[k] : velmora::worked_example::kAngles[i]);
    }
    figures += ",\n";
  }
  const Batch batch = Run(figures);
  EXPECT_EQ(batch.status, 0) << batch.errors;
  ASSERT_EQ(batch.records.size(), 9u);
  for (std::size_t k = 1; k <= 8; ++k) {
    EXPECT_EQ(batch.Cell(k, "name"), "b" + std::to_string(k));
    EXPECT_EQ(batch.Cell(k, "suspect"), "B\uFF08" + std::to_string(k) + "\uFF09");
  }
}

TEST_F(BatchTest, AGradeJudgesEachFigureAndTheFigureCheckSaysWhatCannotBeRight) {
  // The worked example as observed, with 20" planted in b3, and with A and B swapped.
  const std::string angles = "42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005,";
  const std::string swapped = "swapped,6200,4000,5000,3000,5100,5200," + angles + "\n";
  const std::string figures =
      Header() + ExampleRow("example") + ",\n" + ExampleRow("planted", "47.3633") + ",\n" + swapped;
  BatchOptions options;
  options.grade = "三等";
  // A figure that cannot be right is no job done: its status says so, and so does the exit status.
  const Batch third = Run(figures, options);
  EXPECT_EQ(third.status, 1) << third.errors;
  ASSERT_EQ(third.records.size(), 4u);
  for (std::size_t r = 1; r <= 3; ++r) EXPECT_EQ(third.Cell(r, "grade"), "三等");
  // The worked example is no third-order figure; the planted error adds the closures it enters.
  EXPECT_EQ(third.Cell(1, "verdict"), "超限 w(1) w(2) mb");
  EXPECT_EQ(third.Cell(1, "check"), "");
  EXPECT_EQ(third.Cell(2, "verdict"), "超限 w1 w(1) w(3) w(4) mb");
  EXPECT_EQ(third.Cell(2, "check"), "");
  EXPECT_EQ(third.Cell(1, "status"), "ok");
  EXPECT_EQ(third.Cell(2, "status"), "ok");
  EXPECT_EQ(third.Cell(3, "status"), "图形检核不通过");
  EXPECT_EQ(third.Cell(3, "place"), "");
  EXPECT_EQ(third.Cell(3, "suspect"), "未作");
  EXPECT_EQ(third.Cell(3, "check").rfind("图形检核不通过：w(1) = -810410.05 秒，远超限差；", 0), 0u)
      << third.Cell(3, "check");
  const std::string advice = "；请检查 A、B、C 的次序与输入";
  const std::string check = third.Cell(3, "check");
  EXPECT_EQ(check.substr(check.size() - advice.size()), advice);

  // Without a grade nothing is judged; the figure check is made whatever the grade.
  const Batch none = Run(figures);
  EXPECT_EQ(none.status, 1);
  EXPECT_EQ(none.Cell(3, "status"), "图形检核不通过");
  for (std::size_t r = 1; r <= 3; ++r) {
    EXPECT_EQ(none.Cell(r, "grade"), "");
    EXPECT_EQ(none.Cell(r, "verdict"), "");
  }
  EXPECT_EQ(none.Cell(3, "check"), check);

  // The loosest grade lets both pass; its key names it as well as its name.
  options.grade = "second-class";
  const Batch loosest = Run(figures, options);
  EXPECT_EQ(loosest.Cell(1, "grade"), "二级");
  EXPECT_EQ(loosest.Cell(1, "verdict"), "合格");
  EXPECT_EQ(loosest.Cell(2, "verdict"), "合格");
}

TEST_F(BatchTest, AGradeThatIsNoneIsAUsageError) {
  BatchOptions options;
  options.grade = "五等";
  const Batch batch = Run(Header() + ExampleRow("P") + ",\n", options);
  EXPECT_EQ(batch.status, 2);
  EXPECT_NE(batch.errors.find("五等"), std::string::npos) << batch.errors;
  EXPECT_NE(batch.errors.find("不检验 二等 三等 四等 一级 二级"), std::string::npos)
      << batch.errors;
  EXPECT_TRUE(batch.records.empty());
}

TEST_F(BatchTest, AFileThatIsNotThereIsAFileError) {
  BatchOptions options;
  options.figures = dir_.filePath(QStringLiteral("absent.csv")).toStdString();
  const Batch batch = Run(Header(), options);
  EXPECT_EQ(batch.status, 2);
  EXPECT_TRUE(batch.records.empty()) << "no results file is written";
  EXPECT_NE(batch.errors.find("absent.csv"), std::string::npos) << batch.errors;
}

TEST_F(BatchTest, SheetsAreNamedAsTheWindowProposesAndNeverReplaceAFile) {
  const QString folder = dir_.filePath(QStringLiteral("sheets"));
  QDir().mkpath(folder);
  const QString date = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
  const QString first = QDir(folder).filePath(QStringLiteral("P17-%1.pdf").arg(date));
  QFile existing(first);
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
  existing.write("kept");
  existing.close();

  BatchOptions options;
  options.sheets = folder.toStdString();
  const Batch batch =
      Run(Header() + ExampleRow("P17") + ",\n" + ExampleRow("P17") + ",\n", options);
  EXPECT_EQ(batch.status, 0) << batch.errors;
  QFile kept(first);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("kept"));
  for (const int n : {2, 3}) {
    QFile sheet(QDir(folder).filePath(QStringLiteral("P17-%1 (%2).pdf").arg(date).arg(n)));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly)) << sheet.fileName().toStdString();
    EXPECT_TRUE(sheet.read(5) == "%PDF-");
  }
  EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 3);
}

TEST_F(BatchTest, TheResultsNeverTakeThePlaceOfTheFiguresByAnyName) {
  const std::string figures = Header() + ExampleRow("P17") + ",\n";
  const QString input = dir_.filePath(QStringLiteral("figures.csv"));
  const QString soft = dir_.filePath(QStringLiteral("soft.csv"));
  const QString hard = dir_.filePath(QStringLiteral("hard.csv"));
  Run(figures);
  ASSERT_TRUE(QFile::link(input, soft));
  ASSERT_EQ(::link(QFile::encodeName(input).constData(), QFile::encodeName(hard).constData()), 0);
  for (const QString& output : {input, soft, hard}) {
    SCOPED_TRACE(output.toStdString());
    BatchOptions options;
    options.output = output.toStdString();
    const Batch batch = Run(figures, options);
    EXPECT_EQ(batch.status, 2);
    EXPECT_NE(batch.errors.find("这就是图形文件"), std::string::npos) << batch.errors;
    QFile kept(input);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll().toStdString(), figures);
  }
}

TEST_F(BatchTest, AWriteThatFailsLeavesTheOldResultsAsTheyWereAndSaysWhy) {
  std::string figures = Header();
  for (int k = 0; k < 200; ++k) figures += ExampleRow("P" + std::to_string(k)) + ",\n";
  const QString output = dir_.filePath(QStringLiteral("results.csv"));
  QFile old(output);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old results\r\n");
  old.close();
  BatchOptions options;
  options.output = output.toStdString();
  // Room for the figures, not for their results, which are longer.
  fileSizeLimit_ = static_cast<rlim_t>(figures.size()) + 1024;
  const Batch batch = Run(figures, options);
  fileSizeLimit_ = 0;
  EXPECT_EQ(batch.status, 2);
  EXPECT_NE(batch.errors.find("results.csv: " + std::string(std::strerror(EFBIG))),
            std::string::npos)
      << batch.errors;
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), QByteArray("old results\r\n"));
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList({QStringLiteral("figures.csv"), QStringLiteral("results.csv")}));
}

TEST_F(BatchTest, AFifoIsWrittenIntoAndNeverReplaced) {
  const QString fifo = dir_.filePath(QStringLiteral("results.fifo"));
  const QByteArray fifoName = QFile::encodeName(fifo);
  ASSERT_EQ(::mkfifo(fifoName.constData(), 0600), 0);
  // The reader opens first and never waits; the results of one row fit in the FIFO's buffer.
  const int reader = ::open(fifoName.constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  BatchOptions options;
  options.output = fifoName.toStdString();
  const Batch batch = Run(Header() + ExampleRow("P17") + ",\n", options);
  EXPECT_EQ(batch.status, 0) << batch.errors;
  std::string read;
  char buffer[4096];
  for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
    read.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(reader);
  struct stat status {};
  ASSERT_EQ(::stat(fifoName.constData(), &status), 0);
  EXPECT_TRUE(S_ISFIFO(status.st_mode));
  EXPECT_EQ(read.rfind("\xEF\xBB\xBFline,name,status", 0), 0u) << read;
  EXPECT_NE(read.find("\r\n2,P17,ok,"), std::string::npos) << read;
}

TEST_F(BatchTest, NoSheetIsWrittenWithoutTheOption) {
  const Batch batch = Run(Header() + ExampleRow("P17") + ",\n");
  EXPECT_EQ(batch.status, 0) << batch.errors;
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
            QStringList({QStringLiteral("figures.csv"), QStringLiteral("results.csv")}));
}

}  // namespace

int main(int argc, char* argv[]) {
  // The sheets need fonts and a PDF writer, as in the program's batch mode.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
