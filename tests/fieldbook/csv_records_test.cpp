// The record splitter against a table of inputs as spreadsheets write them, and fed in pieces cut
// at every byte, which must split the same.
#include "csv_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using velmora::fieldbook::AppendCsvField;
using velmora::fieldbook::CsvRecord;
using velmora::fieldbook::CsvSplitter;
using velmora::fieldbook::kLongestRecord;

namespace {

struct Expected {
  long long line;
  std::vector<std::string> fields;
  bool unclosedQuote = false;
};

struct Case {
  const char* what;
  std::string input;
  std::vector<Expected> records;
};

std::vector<CsvRecord> Split(const std::vector<std::string_view>& pieces) {
  CsvSplitter splitter;
  std::vector<CsvRecord> records;
  CsvRecord record;
  for (const std::string_view piece : pieces) {
    splitter.Feed(piece);
    while (splitter.Next(record)) records.push_back(record);
  }
  splitter.Finish();
  while (splitter.Next(record)) records.push_back(record);
  return records;
}

const Case kCases[] = {
    {"plain LF", "a,b\n1,2\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
    {"CRLF", "a,b\r\n1,2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
    {"lone CR", "a\r1\r", {{1, {"a"}}, {2, {"1"}}}},
    {"no break at the end", "a,b\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
    {"blank lines count", "\na\n\r\n\n1\n\n", {{2, {"a"}}, {5, {"1"}}}},
    {"empty fields", ",a,,\n", {{1, {"", "a", "", ""}}}},
    {"quoted comma", "\"x,y\",z\n", {{1, {"x,y", "z"}}}},
    {"doubled quote", "\"say \"\"hi\"\"\",2\n", {{1, {"say \"hi\"", "2"}}}},
    {"quoted LF counts a line", "\"a\nb\",c\nd\n", {{1, {"a\nb", "c"}}, {3, {"d"}}}},
    {"quoted CRLF kept, counted once", "\"a\r\nb\"\r\nd\r\n", {{1, {"a\r\nb"}}, {3, {"d"}}}},
    {"quoted empty field", "\"\",x\n", {{1, {"", "x"}}}},
    {"quote inside a bare field is a letter", "a\"b,c\n", {{1, {"a\"b", "c"}}}},
    {"text after the closing quote kept", "\"ab\"c,d\n", {{1, {"abc", "d"}}}},
    {"a blank is content", " \n", {{1, {" "}}}},
    {"unclosed quote runs to the end", "a\n\"b,\nc", {{1, {"a"}}, {2, {"b,\nc"}, true}}},
    {"multi-byte text passes as bytes",
     "\xD2\xBB\xBA\xC5,\xE4\xB8\x80\n",
     {{1, {"\xD2\xBB\xBA\xC5", "\xE4\xB8\x80"}}}},
    {"nothing", "", {}},
    {"only blank lines", "\n\r\n\r", {}},
};

TEST(CsvSplitter, SplitsEachCaseWholeAndInEveryTwoPieces) {
  for (const Case& c : kCases) {
    for (std::size_t cut = 0; cut <= c.input.size(); ++cut) {
      const std::string_view input = c.input;
      const std::vector<CsvRecord> records = Split({input.substr(0, cut), input.substr(cut)});
      ASSERT_EQ(records.size(), c.records.size()) << c.what << ", cut at " << cut;
      for (std::size_t r = 0; r < records.size(); ++r) {
        EXPECT_EQ(records[r].line, c.records[r].line) << c.what << ", record " << r;
        EXPECT_EQ(records[r].fields, c.records[r].fields) << c.what << ", record " << r;
        EXPECT_EQ(records[r].unclosedQuote, c.records[r].unclosedQuote) << c.what;
        EXPECT_FALSE(records[r].tooLong) << c.what;
      }
    }
  }
}

TEST(CsvSplitter, CutsOffARecordLongerThanTheLongestAndGoesOn) {
  // Its bytes count whatever they are: text, quotes, commas; what is kept stays within the limit.
  const struct {
    const char* what;
    std::string record;
  } cases[] = {
      {"a quoted field", "\"" + std::string(kLongestRecord + 10, 'x') + "\""},
      {"a line of commas", std::string(3 * kLongestRecord, ',')},
      {"fields of one letter",
       [] {
         std::string fields;
         while (fields.size() <= kLongestRecord) fields += "a,";
         return fields;
       }()},
  };
  for (const auto& c : cases) {
    const std::string input = c.record + "\nnext\n";
    const std::vector<CsvRecord> records = Split({input});
    ASSERT_EQ(records.size(), 2u) << c.what;
    EXPECT_TRUE(records[0].tooLong) << c.what;
    ASSERT_FALSE(records[0].fields.empty()) << c.what;
    std::size_t kept = records[0].fields.size();
    for (const std::string& field : records[0].fields) kept += field.size();
    EXPECT_LE(kept, kLongestRecord + 1) << c.what;
    EXPECT_EQ(records[1].line, 2) << c.what;
    EXPECT_EQ(records[1].fields, std::vector<std::string>{"next"}) << c.what;
    EXPECT_FALSE(records[1].tooLong) << c.what;
  }
  // A record of exactly the longest length, its line break aside, is whole.
  const std::string longest = std::string(kLongestRecord - 1, ',') + "\n";
  const std::vector<CsvRecord> records = Split({longest});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_FALSE(records[0].tooLong);
  EXPECT_EQ(records[0].fields.size(), kLongestRecord);
}

TEST(AppendCsvField, QuotesOnlyWhatNeedsItAndReadsBack) {
  const std::vector<std::string> fields = {"plain", "a,b", "say \"hi\"", "two\nlines",
                                           "cr\r",  "",    " blank "};
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    AppendCsvField(line, fields[i]);
  }
  EXPECT_EQ(line, "plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\"cr\r\",, blank ");
  const std::vector<CsvRecord> records = Split({line});
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].fields, fields);
}

}  // namespace

namespace {

TEST(AppendCsvText, WhatASpreadsheetWouldRunIsWrittenAsTextAndNumbersAsTheyAre) {
  const struct {
    std::string text;
    std::string written;
  } cases[] = {
      {"=1+1", "'=1+1"},
      {"=HYPERLINK(\"http://x\",\"y\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\""},
      {"+1+1", "'+1+1"},
      {"-1+1", "'-1+1"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\t=1", "'\t=1"},
      {"\r=1", "\"'\r=1\""},
      {"-", "'-"},
      {"-12.5", "-12.5"},
      {"+3", "+3"},
      {"-.5", "-.5"},
      {"-7.", "-7."},
      {"-1.5e-3", "-1.5e-3"},
      {"-1e", "'-1e"},
      {"-1.2.3", "'-1.2.3"},
      {"-12 ", "'-12 "},
      {"a=b", "a=b"},
      {"P-17", "P-17"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string out;
    velmora::fieldbook::AppendCsvText(out, c.text);
    EXPECT_EQ(out, c.written) << c.text;
  }
}

}  // namespace
