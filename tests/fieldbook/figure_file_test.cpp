// The figure reader on small files: every cell read as the same text typed at its prompt, the
// header in any order with extra columns carried, both encodings, and each row that is no figure
// named by its line and column while the rows after it are still read.
#include "figure_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

using velmora::fieldbook::FigureFile;
using velmora::fieldbook::FigureRow;
using velmora::fieldbook::RowFault;

namespace {

const std::string kHeader = "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8";
const std::string kValues =
    "5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005";
// 一号点 in UTF-8 and in GB18030.
const std::string kNameUtf8 = "\xE4\xB8\x80\xE5\x8F\xB7\xE7\x82\xB9";
const std::string kNameGb18030 = "\xD2\xBB\xBA\xC5\xB5\xE3";

class FigureFileTest : public testing::Test {
 protected:
  // Writes the bytes to a file and reads its rows; the reason when it does not open.
  std::vector<FigureRow> Read(const std::string& bytes, QString* openError = nullptr) {
    const QString path = dir_.filePath(QStringLiteral("figures.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    file.close();
    QString error;
    std::vector<FigureRow> rows;
    figures_ = std::make_unique<FigureFile>();
    if (!figures_->Open(path, &error)) {
      if (openError != nullptr) *openError = error;
      return rows;
    }
    if (allowEmptyAngles_) figures_->AllowEmptyAngles();
    FigureRow row;
    while (figures_->Next(row)) rows.push_back(row);
    EXPECT_TRUE(figures_->readError().isEmpty());
    return rows;
  }

  QTemporaryDir dir_;
  std::unique_ptr<FigureFile> figures_;
  bool allowEmptyAngles_ = false;
};

TEST_F(FigureFileTest, ReadsAFigureIntoTheRunsInputs) {
  const auto rows = Read(kHeader + "\nP17," + kValues + "\n");
  ASSERT_EQ(rows.size(), 1u);
  const FigureRow& row = rows[0];
  EXPECT_FALSE(row.error);
  EXPECT_EQ(row.line, 2);
  EXPECT_EQ(row.name, QStringLiteral("P17"));
  EXPECT_EQ(row.known.Xa, "5000");
  EXPECT_EQ(row.known.Yc, "5200");
  EXPECT_EQ(row.observed[1], "42.1745");
  EXPECT_EQ(row.observed[8], "45.0005");
}

TEST_F(FigureFileTest, ColumnsInAnyOrderWithExtraColumnsCarried) {
  const auto rows = Read(
      "remarks,b8,b7,b6,b5,b4,b3,b2,b1,Yc,Xc,Yb,Xb,Ya,Xa,name,\" station \"\r\n"
      "\"re-observed, B(3)\",8,7,6,5,4,3,2,1,yc,xc,yb,xb,ya,xa,Q,north\r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(figures_->extraColumns(), (QStringList{"remarks", " station "}));
  EXPECT_EQ(rows[0].extra, (QStringList{"re-observed, B(3)", "north"}));
  EXPECT_EQ(rows[0].name, QStringLiteral("Q"));
  EXPECT_EQ(rows[0].known.Xa, "xa");
  EXPECT_EQ(rows[0].known.Yb, "yb");
  EXPECT_EQ(rows[0].observed[1], "1");
  EXPECT_EQ(rows[0].observed[8], "8");
}

TEST_F(FigureFileTest, ColumnsNamedWithBlanksAroundThemAreTheFiguresColumns) {
  const auto rows = Read(" name ,\tXa,Ya ,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7, b8 , remarks \nP," +
                         kValues + ",r\n");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].error) << rows[0].error->column.toStdString();
  EXPECT_EQ(rows[0].name, QStringLiteral("P"));
  EXPECT_EQ(rows[0].known.Xa, "5000");
  EXPECT_EQ(rows[0].known.Ya, "3000");
  EXPECT_EQ(rows[0].observed[8], "45.0005");
  // An extra column keeps its name as written.
  EXPECT_EQ(figures_->extraColumns(), QStringList{" remarks "});
  EXPECT_EQ(rows[0].extra, QStringList{"r"});
}

// A cell of blanks is empty, ASCII or ideographic, as an empty cell is; blanks around a value are
// kept for the run to read as it reads them typed.
TEST_F(FigureFileTest, ACellOfBlanksIsEmpty) {
  const struct {
    const char* what;
    std::string b3;
    bool empty;
    std::string read;
  } cases[] = {
      {"nothing", "", true, ""},
      {"a blank", " ", true, ""},
      {"blanks and a tab", "  \t ", true, ""},
      {"a form feed and a vertical tab", "\f\v", true, ""},
      {"an ideographic space", "\xE3\x80\x80", true, ""},
      {"an ideographic space among blanks", " \xE3\x80\x80 ", true, ""},
      {"a value between blanks", " 47.3613\t", false, " 47.3613\t"},
      {"a value after an ideographic space",
       "\xE3\x80\x80"
       "47.3613",
       false, " 47.3613"},
  };
  const std::string upToB2 = kValues.substr(0, kValues.find("47.3613"));
  const std::string afterB3 = kValues.substr(kValues.find("47.3613") + 7);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto rows = Read(kHeader + "\nP," + upToB2 + c.b3 + afterB3 + "\n");
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].error.has_value(), c.empty);
    if (c.empty) {
      EXPECT_EQ(rows[0].error->fault, RowFault::EmptyCell);
      EXPECT_EQ(rows[0].error->column, QStringLiteral("b3"));
    } else {
      EXPECT_EQ(rows[0].observed[3], c.read);
      EXPECT_EQ(rows[0].observed[4], "42.3039");
    }
  }
}

TEST_F(FigureFileTest, ValuesAreReadAsTheSameTextTyped) {
  // Full-width digits, the ideographic full stop and space, as a Chinese input method types them;
  // a value that is no number stays as typed, for the run to fail on as it would in the window.
  const auto rows = Read(kHeader +
                         "\nP,\xEF\xBC\x95\xEF\xBC\x90\xEF\xBC\x90\xEF\xBC\x90,"
                         "3000\xE3\x80\x82\x35,\xE3\x80\x80"
                         "6200,x1,5100,5200,"
                         "42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005\n");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_FALSE(rows[0].error);
  EXPECT_EQ(rows[0].known.Xa, "5000");
  EXPECT_EQ(rows[0].known.Ya, "3000.5");
  EXPECT_EQ(rows[0].known.Xb, " 6200");
  EXPECT_EQ(rows[0].known.Yb, "x1");
}

TEST_F(FigureFileTest, PointNameComesThroughInEveryEncoding) {
  const std::string bom = "\xEF\xBB\xBF";
  const struct {
    const char* what;
    std::string bytes;
    const char* encoding;
  } cases[] = {
      {"UTF-8", kHeader + "\n" + kNameUtf8 + "," + kValues + "\n", "UTF-8"},
      {"UTF-8 with BOM", bom + kHeader + "\r\n" + kNameUtf8 + "," + kValues + "\r\n", "UTF-8"},
      {"GB18030", kHeader + "\r\n" + kNameGb18030 + "," + kValues + "\r\n", "GB18030"},
      {"GB18030 name quoted", kHeader + "\n\"" + kNameGb18030 + "\"," + kValues, "GB18030"},
  };
  for (const auto& c : cases) {
    const auto rows = Read(c.bytes);
    ASSERT_EQ(rows.size(), 1u) << c.what;
    EXPECT_FALSE(rows[0].error) << c.what;
    EXPECT_EQ(rows[0].name, QString::fromUtf8(kNameUtf8.c_str())) << c.what;
    EXPECT_EQ(figures_->encoding(), QString::fromLatin1(c.encoding)) << c.what;
  }
}

TEST_F(FigureFileTest, OneGb18030CharacterAnywhereMakesTheFileGb18030) {
  // The file is otherwise ASCII: its one character beyond it falls at each place of an
  // eight-byte word, and in the bytes after the last whole word.
  for (int lead = 0; lead < 8; ++lead) {
    const std::string name = std::string(static_cast<std::size_t>(lead), 'p') + kNameGb18030;
    const auto rows = Read(kHeader + "\n" + name + "," + kValues + "\n");
    ASSERT_EQ(rows.size(), 1u) << lead;
    EXPECT_EQ(figures_->encoding(), QStringLiteral("GB18030")) << lead;
    EXPECT_EQ(rows[0].name, QString(lead, QLatin1Char('p')) + QString::fromUtf8(kNameUtf8.c_str()))
        << lead;
  }
  for (int trail = 0; trail < 8; ++trail) {
    // 点 in GB18030 closing a remarks column, the last bytes of the file.
    const std::string remark = std::string(static_cast<std::size_t>(trail), 'r') + "\xB5\xE3";
    const auto rows = Read(kHeader + ",remarks\nP," + kValues + "," + remark);
    ASSERT_EQ(rows.size(), 1u) << trail;
    EXPECT_EQ(figures_->encoding(), QStringLiteral("GB18030")) << trail;
    EXPECT_EQ(rows[0].extra.value(0),
              QString(trail, QLatin1Char('r')) + QString::fromUtf8("\xE7\x82\xB9"))
        << trail;
  }
}

TEST_F(FigureFileTest, RowsThatAreNoFigureAreNamedByLineAndColumnAndTheOthersRead) {
  const std::string good = "P," + kValues;
  const auto rows = Read(kHeader + ",remarks\n" +  // line 1
                         good + ",fine\n" +        // line 2
                         "\n" +                    // line 3: blank, no row
                         "Q,5000,3000,6200,4000,5100,5200,42.1745,47.3529,,42.3039,44.5957,"
                         "44.5315,45.0646,45.0005,empty b3\n" +  // line 4
                         "R,5000,3000,6200\n" +                  // line 5: ends early
                         ",,,,\n" +                              // line 6: an empty row
                         "\"S\nT\"," +
                         kValues + ",named over two lines\n" +  // lines 7-8
                         "U,5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,"
                         "44.5957,44.5315,45.0646,\xE3\x80\x80,ideographic blank\n" +  // line 9
                         good +
                         ",x,one too many\n");  // line 10
  ASSERT_EQ(rows.size(), 6u);
  const struct {
    long long line;
    std::optional<RowFault> fault;
    const char* column;
  } expected[] = {
      {2, std::nullopt, ""}, {4, RowFault::EmptyCell, "b3"}, {5, RowFault::MissingCell, "Yb"},
      {7, std::nullopt, ""}, {9, RowFault::EmptyCell, "b8"}, {10, RowFault::ExtraCell, "17"},
  };
  for (std::size_t r = 0; r < std::size(expected); ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(rows[r].line, expected[r].line);
    ASSERT_EQ(rows[r].error.has_value(), expected[r].fault.has_value());
    if (!expected[r].fault) continue;
    EXPECT_EQ(rows[r].error->fault, *expected[r].fault);
    EXPECT_EQ(rows[r].error->column, QString::fromLatin1(expected[r].column));
  }
  EXPECT_EQ(rows[3].name, QStringLiteral("S\nT"));
  EXPECT_EQ(rows[3].extra, QStringList{"named over two lines"});
  EXPECT_EQ(rows[1].extra, QStringList{"empty b3"});
}

// Angles that come from a file of directions: all eight blank is then a figure without angles;
// one of them blank, or all eight without directions, is still an empty cell.
TEST_F(FigureFileTest, AllAnglesBlankOnlyWhereAnglesMayComeFromDirections) {
  const std::string bytes = kHeader + "\nP,5000,3000,6200,4000,5100,5200,,,,,, ,,\n" +
                            "Q,5000,3000,6200,4000,5100,5200,42.1745,,,,,,,\n";
  for (const bool allowed : {false, true}) {
    SCOPED_TRACE(allowed);
    allowEmptyAngles_ = allowed;
    const auto rows = Read(bytes);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].anglesEmpty, allowed);
    EXPECT_EQ(rows[0].error.has_value(), !allowed);
    if (allowed) {
      EXPECT_EQ(rows[0].known.Xb, "6200");
    }
    ASSERT_TRUE(rows[1].error.has_value());
    EXPECT_EQ(rows[1].error->column, QStringLiteral("b2"));
    EXPECT_FALSE(rows[1].anglesEmpty);
  }
}

TEST_F(FigureFileTest, AFileIsGb18030OnlyWhenItIsThatWholeAndElseEachCellNotUtf8IsItsRowsError) {
  // One café from a cp1252 file among UTF-8 names, and a GB18030 file with a byte that is no
  // GB18030: both UTF-8, where only the cells that are not UTF-8 fail, by their column.
  const struct {
    const char* what;
    std::string first, second;  // the name and remarks of two rows
    const char* encoding;
    const char* firstError;  // the column of each row's error, "" for none
    const char* secondError;
  } cases[] = {
      {"UTF-8 with a cp1252 remark", kNameUtf8 + ",north", "Q,caf\xE9", "UTF-8", "", "remarks"},
      {"GB18030 with a byte no text", kNameGb18030 + ",ok", "Q,\xFF", "UTF-8", "name", "remarks"},
      {"GB18030 whole", kNameGb18030 + ",ok", "Q,\xB5\xE3", "GB18030", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto split = [](const std::string& cells) {
      const std::size_t comma = cells.find(',');
      return cells.substr(0, comma) + "," + kValues + cells.substr(comma) + "\n";
    };
    const auto rows = Read(kHeader + ",remarks\n" + split(c.first) + split(c.second));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(figures_->encoding(), QString::fromLatin1(c.encoding));
    const char* const errors[] = {c.firstError, c.secondError};
    for (std::size_t r = 0; r < 2; ++r) {
      ASSERT_EQ(rows[r].error.has_value(), *errors[r] != '\0') << r;
      if (!rows[r].error) continue;
      EXPECT_EQ(rows[r].error->fault, RowFault::Unreadable) << r;
      EXPECT_EQ(rows[r].error->column, QString::fromLatin1(errors[r])) << r;
    }
  }
  // The UTF-8 name of the first case comes through whole.
  const auto rows =
      Read(kHeader + ",remarks\n" + kNameUtf8 + "," + kValues + ",\nQ," + kValues + ",caf\xE9\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].name, QString::fromUtf8(kNameUtf8.c_str()));
}

TEST_F(FigureFileTest, ARowLongerThanAnyFigureIsAnErrorOfItsLineAndTheNextIsRead) {
  const std::string commas(3 * velmora::fieldbook::kLongestRecord, ',');
  const auto rows = Read(kHeader + "\n\n" + commas + "\nP," + kValues + "\n");
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(rows[0].error);
  EXPECT_EQ(rows[0].error->fault, RowFault::TooLong);
  EXPECT_EQ(rows[0].line, 3);
  EXPECT_FALSE(rows[1].error);
  EXPECT_EQ(rows[1].line, 4);
}

TEST_F(FigureFileTest, AColumnMissingFromTheHeaderFailsEveryRowAtThatColumn) {
  const auto rows = Read(
      "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b8\nP,1,2,3,4,5,6,7,8,9,10,11,12,"
      "13\n\nQ,1,2,3,4,5,6,7,8,9,10,11,12,13\n");
  ASSERT_EQ(rows.size(), 2u);
  for (const FigureRow& row : rows) {
    ASSERT_TRUE(row.error);
    EXPECT_EQ(row.error->fault, RowFault::MissingColumn);
    EXPECT_EQ(row.error->column, QStringLiteral("b7"));
  }
  EXPECT_EQ(rows[1].line, 4);
}

TEST_F(FigureFileTest, AnUnclosedQuoteAndBadUtf8AfterAMarkAreNamed) {
  const std::string bom = "\xEF\xBB\xBF";
  // b7 and b8 cut off, then written again.
  const std::string upToB7 = kValues.substr(0, kValues.size() - 15);
  auto rows = Read(bom + kHeader + "\nP," + upToB7 + "45,\"45");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0].error);
  EXPECT_EQ(rows[0].error->fault, RowFault::UnclosedQuote);
  EXPECT_EQ(rows[0].error->column, QStringLiteral("b8"));
  // A column the header leaves unnamed is named by its number, from 1.
  rows = Read(kHeader + ",\nP," + kValues + ",\"open");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0].error);
  EXPECT_EQ(rows[0].error->fault, RowFault::UnclosedQuote);
  EXPECT_EQ(rows[0].error->column, QStringLiteral("16"));
  rows = Read(bom + kHeader + "\nP," + upToB7 + "\xC3(,45\n");
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_TRUE(rows[0].error);
  EXPECT_EQ(rows[0].error->fault, RowFault::Unreadable);
  EXPECT_EQ(rows[0].error->column, QStringLiteral("b7"));
}

TEST_F(FigureFileTest, AFileThatIsNoFigureFileDoesNotOpenAndSaysWhatItIs) {
  const std::string longLine(2 * velmora::fieldbook::kLongestRecord, 'x');
  const struct {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "没有表头"},
      {"blank lines", "\n\r\n,,,\n", "没有表头"},
      {"a column twice", "name,Xa,Xa,Ya\n", "Xa 列出现两次"},
      {"UTF-16, little-endian", std::string("\xFF\xFEn\0a\0m\0e\0", 8), "UTF-16"},
      {"UTF-16, big-endian", std::string("\xFE\xFF\0n\0a\0m\0e", 8), "UTF-16"},
      {"semicolons", "name;Xa;Ya;Xb;Yb;Xc;Yc;b1;b2;b3;b4;b5;b6;b7;b8\r\nP;5000,5;3000\r\n",
       "各列以分号（;）分隔"},
      {"semicolons, one column", "\"Xa;Ya\"\n", "各列以分号（;）分隔"},
      {"no line break", longLine, "第 1 行长于 1048576 字节"},
      {"a header of commas", "\n\n" + std::string(longLine.size(), ','), "第 3 行长于"},
      {"a column twice, first in the first column", "name,Xa,Ya,name\n", "name 列出现两次"},
      {"a column twice, second the last", kHeader + ",b8\n", "b8 列出现两次"},
      {"a column twice, with blanks around it", "name, Xa ,Ya,Xa\n", "Xa 列出现两次"},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_TRUE(Read(c.bytes, &error).empty()) << c.what;
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.reason)))
        << c.what << ": " << error.toStdString();
  }
  // A header of other names that holds a semicolon is a header like any other.
  QString error;
  Read("remarks;more,other\nx\n", &error);
  EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(FigureFileTest, WhatIsNoRegularFileIsNamedForWhatItIs) {
  const QString fifo = dir_.filePath(QStringLiteral("figures.fifo"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const struct {
    QString path;
    const char* reason;
  } cases[] = {
      {dir_.path(), "是文件夹，不是文件"},
      {QStringLiteral("/dev/null"), "是设备，不是文件"},
      {fifo, "是管道，不是文件"},
      {dir_.filePath(QStringLiteral("absent.csv")), ""},
  };
  for (const auto& c : cases) {
    QString error;
    EXPECT_FALSE(FigureFile().Open(c.path, &error)) << c.path.toStdString();
    EXPECT_FALSE(error.isEmpty()) << c.path.toStdString();
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.reason))) << error.toStdString();
  }
}

}  // namespace
