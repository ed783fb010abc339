// The directions reader on small files: a good figure as read (rounds in order, readings in
// seconds, a closing pointing kept), the header in any order with extra columns, both encodings
// and CRLF; and each malformed field book as a row of a table naming the line and the column its
// fault is told at, with nothing of that figure kept.
#include "direction_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

using velmora::FigurePoint;
using velmora::fieldbook::DirectionFault;
using velmora::fieldbook::DirectionFile;
using velmora::fieldbook::ReadDirectionFile;

namespace {

// Line 1 the header; station A in two rounds (lines 2-4, 5-7), then B, C and P in one (8-16).
const std::vector<std::string> kGoodLines = {
    "name,station,round,target,left,right",
    "P1,A,1,B,0.0000,180.0006",
    "P1,A,1,C,40.1020,220.1030",
    "P1,A,1,P,80.0000,260.0000",
    "P1,A,2,B,90.0000,270.0000",
    "P1,A,2,C,130.1030,310.1010",
    "P1,A,2,P,170.0000,350.0000",
    "P1,B,1,C,0.0000,180.0000",
    "P1,B,1,P,30.0000,210.0000",
    "P1,B,1,A,60.0000,240.0000",
    "P1,C,1,P,0.0000,180.0000",
    "P1,C,1,A,30.0000,210.0000",
    "P1,C,1,B,60.0000,240.0000",
    "P1,P,1,A,0.0000,180.0000",
    "P1,P,1,B,30.0000,210.0000",
    "P1,P,1,C,60.0000,240.0000",
};

std::string Joined(const std::vector<std::string>& lines, const char* end = "\n") {
  std::string text;
  for (const std::string& line : lines) text += line + end;
  return text;
}

class DirectionFileTest : public testing::Test {
 protected:
  bool Read(const std::string& bytes, DirectionFile& file, QString* error = nullptr) {
    const QString path = dir_.filePath(QStringLiteral("directions.csv"));
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes.data(), static_cast<qint64>(bytes.size()));
    out.close();
    QString reason;
    const bool read = ReadDirectionFile(path, file, &reason);
    if (error != nullptr) *error = reason;
    return read;
  }

  QTemporaryDir dir_;
};

TEST_F(DirectionFileTest, GoodFigureAsRead) {
  DirectionFile file;
  ASSERT_TRUE(Read(Joined(kGoodLines), file));
  ASSERT_EQ(file.figures.size(), 1u);
  const auto& figure = file.figures[0];
  EXPECT_FALSE(figure.error.has_value());
  EXPECT_EQ(figure.line, 2);
  EXPECT_EQ(figure.name, QStringLiteral("P1"));
  const auto& a = figure.stations[static_cast<std::size_t>(FigurePoint::A)];
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[1].round, 2);
  ASSERT_EQ(a[0].pointings.size(), 3u);
  EXPECT_EQ(a[0].pointings[1].target, static_cast<int>(FigurePoint::C));
  EXPECT_NEAR(a[0].pointings[1].left, 40 * 3600 + 10 * 60 + 20, 1e-9);
  EXPECT_NEAR(a[0].pointings[0].right, 180 * 3600 + 6, 1e-9);
  EXPECT_EQ(figure.stations[static_cast<std::size_t>(FigurePoint::P)].size(), 1u);
}

TEST_F(DirectionFileTest, HeaderAnyOrderExtraColumnsEncodingsClosingRounds) {
  // Columns turned round, a remark carried, CRLF, a byte-order mark, quotes, decimals of a second,
  // lower-case points, rounds given out of order and a round of B closing on its first target.
  std::vector<std::string> lines = {"right,left,remark,target,round,station,name"};
  for (std::size_t i = 1; i < kGoodLines.size(); ++i) {
    const std::string& l = kGoodLines[i];
    std::vector<std::string> cells;
    std::size_t from = 0;
    for (std::size_t to; (to = l.find(',', from)) != std::string::npos; from = to + 1) {
      cells.push_back(l.substr(from, to - from));
    }
    cells.push_back(l.substr(from));
    lines.push_back(cells[5] + "," + cells[4] + ",\"r, " + std::to_string(i) + "\"," + cells[3] +
                    "," + cells[2] + "," + cells[1] + "," + cells[0]);
  }
  lines[2] = "220.10305,40.10204,x,c,1,a,P1";
  std::swap(lines[2], lines[5]);  // round 2's C before round 1's: rounds go by their numbers
  lines.insert(lines.begin() + 10, "180.0004,0.0002,closing,C,1,B,P1");
  DirectionFile file;
  ASSERT_TRUE(Read("\xEF\xBB\xBF" + Joined(lines, "\r\n"), file));
  EXPECT_EQ(file.encoding, QStringLiteral("UTF-8"));
  EXPECT_EQ(file.extraNames, QStringList{QStringLiteral("remark")});
  ASSERT_EQ(file.figures.size(), 1u);
  const auto& figure = file.figures[0];
  ASSERT_FALSE(figure.error.has_value()) << figure.error->line;
  EXPECT_EQ(figure.extra, QStringList{QStringLiteral("r, 1")});
  const auto& a = figure.stations[static_cast<std::size_t>(FigurePoint::A)];
  ASSERT_EQ(a.size(), 2u);
  EXPECT_EQ(a[0].round, 1);
  ASSERT_EQ(a[0].pointings.size(), 3u);
  EXPECT_EQ(a[0].pointings[2].target, static_cast<int>(FigurePoint::C));
  EXPECT_NEAR(a[0].pointings[2].left, 40 * 3600 + 10 * 60 + 20.4, 1e-9);
  EXPECT_NEAR(a[0].pointings[2].right, 220 * 3600 + 10 * 60 + 30.5, 1e-9);
  const auto& b = figure.stations[static_cast<std::size_t>(FigurePoint::B)];
  ASSERT_EQ(b[0].pointings.size(), 4u);
  EXPECT_EQ(b[0].pointings[3].target, b[0].pointings[0].target);
}

TEST_F(DirectionFileTest, Gb18030Name) {
  std::vector<std::string> lines = kGoodLines;
  for (std::size_t i = 1; i < lines.size(); ++i) lines[i].replace(0, 2, "\xD2\xBB\xBA\xC5");
  DirectionFile file;
  ASSERT_TRUE(Read(Joined(lines), file));
  EXPECT_EQ(file.encoding, QStringLiteral("GB18030"));
  ASSERT_EQ(file.figures.size(), 1u);
  EXPECT_EQ(file.figures[0].name, QString::fromUtf8("一号"));
  EXPECT_FALSE(file.figures[0].error.has_value());
}

TEST_F(DirectionFileTest, FileFaults) {
  struct Case {
    const char* name;
    std::string bytes;
    QString error;
  };
  const Case cases[] = {
      {"no left column", "name,station,round,target,right\nP1,A,1,B,0\n",
       QString::fromUtf8("表头没有 left 列")},
      {"a column twice", "name,station,round,target,left,right,left\n",
       QString::fromUtf8("表头中 left 列出现两次")},
      {"empty", "", QString::fromUtf8("文件没有表头行")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DirectionFile file;
    QString error;
    EXPECT_FALSE(Read(c.bytes, file, &error));
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(DirectionFileTest, EachMalformedFigureNamesLineAndColumn) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> replaced;  // line (from 1), its new text or "" to drop
    long long line;
    const char* column;
    DirectionFault fault;
    const char* detail;
  };
  const Case cases[] = {
      {"missing face", {{3, "P1,A,1,C,40.1020,"}}, 3, "right", DirectionFault::EmptyCell, ""},
      {"missing face left", {{9, "P1,B,1,P, ,210.0000"}}, 9, "left", DirectionFault::EmptyCell, ""},
      {"row ends early", {{3, "P1,A,1,C,40.1020"}}, 3, "right", DirectionFault::MissingCell, ""},
      {"target twice",
       {{3, "P1,A,1,B,40.1020,220.1030"}},
       3,
       "target",
       DirectionFault::TargetTwice,
       ""},
      {"first target again, not at the end",
       {{3, "P1,A,1,B,40.1020,220.1030"}, {4, "P1,A,1,C,80.0000,260.0000"}},
       3,
       "target",
       DirectionFault::TargetTwice,
       ""},
      {"closing twice",
       {{4, "P1,A,1,P,80.0000,260.0000\nP1,A,1,B,0.0000,180.0006\nP1,A,1,B,0,180"}},
       5,
       "target",
       DirectionFault::TargetTwice,
       ""},
      {"two targets at a station",
       {{4, ""}, {7, ""}},
       5,
       "target",
       DirectionFault::TargetCount,
       ""},
      {"round missing a target", {{6, ""}}, 6, "target", DirectionFault::MissingTarget, "C"},
      {"first round missing a target", {{2, ""}}, 3, "target", DirectionFault::MissingTarget, "B"},
      {"reading of 360 degrees",
       {{2, "P1,A,1,B,360.0000,180.0006"}},
       2,
       "left",
       DirectionFault::FullTurn,
       ""},
      {"reading beyond 360 degrees",
       {{8, "P1,B,1,C,0.0000,412.0000"}},
       8,
       "right",
       DirectionFault::FullTurn,
       ""},
      {"sixty seconds",
       {{2, "P1,A,1,B,359.5960,180.0006"}},
       2,
       "left",
       DirectionFault::NotAReading,
       ""},
      {"sixty minutes",
       {{2, "P1,A,1,B,12.60,180.0006"}},
       2,
       "left",
       DirectionFault::NotAReading,
       ""},
      {"negative reading",
       {{2, "P1,A,1,B,-0.0010,180.0006"}},
       2,
       "left",
       DirectionFault::NotAReading,
       ""},
      {"no number", {{2, "P1,A,1,B,1x.0010,180.0006"}}, 2, "left", DirectionFault::NotAReading, ""},
      {"target is its station",
       {{2, "P1,A,1,A,0.0000,180.0006"}},
       2,
       "target",
       DirectionFault::TargetIsStation,
       ""},
      {"unknown station",
       {{8, "P1,D,1,C,0.0000,180.0000"}},
       8,
       "station",
       DirectionFault::UnknownPoint,
       ""},
      {"unknown target",
       {{8, "P1,B,1,Q,0.0000,180.0000"}},
       8,
       "target",
       DirectionFault::UnknownPoint,
       ""},
      {"round zero", {{8, "P1,B,0,C,0.0000,180.0000"}}, 8, "round", DirectionFault::NotARound, ""},
      {"round of a half",
       {{8, "P1,B,1.5,C,0.0000,180.0000"}},
       8,
       "round",
       DirectionFault::NotARound,
       ""},
      {"no station P",
       {{14, ""}, {15, ""}, {16, ""}},
       13,
       "station",
       DirectionFault::MissingStation,
       "P"},
      {"cell beyond the header",
       {{8, "P1,B,1,C,0.0000,180.0000,9"}},
       8,
       "7",
       DirectionFault::ExtraCell,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = kGoodLines;
    for (const auto& [line, text] : c.replaced) lines[static_cast<std::size_t>(line - 1)] = text;
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
      if (!line.empty()) kept.push_back(line);
    }
    // A second figure after it reduces all the same.
    std::vector<std::string> other(kGoodLines.begin() + 1, kGoodLines.end());
    for (std::string& line : other) line.replace(0, 2, "P2");
    kept.insert(kept.end(), other.begin(), other.end());
    DirectionFile file;
    ASSERT_TRUE(Read(Joined(kept), file));
    ASSERT_EQ(file.figures.size(), 2u);
    const auto& figure = file.figures[0];
    ASSERT_TRUE(figure.error.has_value());
    EXPECT_EQ(figure.error->line, c.line);
    EXPECT_EQ(figure.error->column, QLatin1String(c.column));
    EXPECT_EQ(figure.error->fault, c.fault);
    EXPECT_EQ(figure.error->detail, QLatin1String(c.detail));
    for (const auto& station : figure.stations) EXPECT_TRUE(station.empty());
    EXPECT_FALSE(file.figures[1].error.has_value());
  }
}

}  // namespace
