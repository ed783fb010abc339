// The figure writer through the reader: a figure put back into its row changes that row's figure
// cells and nothing else of the file (other rows, remarks, encoding, byte-order mark, line breaks),
// a file changed since it was read is refused, and a new file of one figure reads back as the
// figure with its remarks. Chinese names, commas and quotes, in UTF-8 and in GB18030.
#include "figure_file_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <string>
#include <vector>

using velmora::fieldbook::FigureFile;
using velmora::fieldbook::FigureRow;

namespace {

const std::string kHeader = "name,Xa,Ya,Xb,Yb,Xc,Yc,b1,b2,b3,b4,b5,b6,b7,b8";
const std::string kValues =
    "5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005";
// The same values with b3 re-measured, as the saved figure holds them.
const std::string kNewValues =
    "5000,3000,6200,4000,5100,5200,42.1745,47.3529,47.3630,42.3039,44.5957,44.5315,45.0646,45.0005";

std::string Gb18030(const QString& text) {
  QStringEncoder encoder("GB18030");
  return QByteArray(encoder.encode(text)).toStdString();
}

// The figure as the window saves it: `name` and kNewValues, with the remarks it was read with.
FigureRow Saved(long long line, const QString& name, const QStringList& extra = {}) {
  FigureRow figure;
  figure.line = line;
  figure.name = name;
  figure.known = {"5000", "3000", "6200", "4000", "5100", "5200"};
  const char* angles[] = {"42.1745", "47.3529", "47.3630", "42.3039",
                          "44.5957", "44.5315", "45.0646", "45.0005"};
  for (int i = 1; i <= 8; ++i) figure.observed[static_cast<std::size_t>(i)] = angles[i - 1];
  figure.extra = extra;
  return figure;
}

class FigureFileWriterTest : public testing::Test {
 protected:
  QString Write(const std::string& bytes) {
    const QString path = dir_.filePath(QStringLiteral("figures.csv"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return path;
  }

  std::string ReadBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  }

  std::vector<FigureRow> ReadRows(const QString& path, QString* encoding = nullptr) {
    FigureFile figures;
    QString error;
    EXPECT_TRUE(figures.Open(path, &error)) << error.toStdString();
    if (encoding != nullptr) *encoding = figures.encoding();
    std::vector<FigureRow> rows;
    for (FigureRow row; figures.Next(row);) rows.push_back(row);
    return rows;
  }

  QTemporaryDir dir_;
};

struct UpdateCase {
  const char* name;
  std::string before;
  long long line;  // of the saved figure's row
  QString nameInFile;
  QString savedName;
  std::string after;  // the whole file once saved
  const char* encoding;
};

TEST_F(FigureFileWriterTest, PutsTheFigureBackIntoItsRowAndKeepsEverythingElse) {
  const QString first = QStringLiteral("一号点");
  const QString tricky = QStringLiteral("一号点, \"北\"");
  const std::vector<UpdateCase> cases = {
      {"UTF-8 with a byte-order mark, CRLF, a remark column and a row before",
       "\xEF\xBB\xBF" + kHeader + ",remark\r\nA," + kValues + ",\"keep, \"\"this\"\"\"\r\n" +
           std::string("一号点,") + kValues + ",二\r\nC," + kValues + ",x\r\n",
       3, first, tricky,
       "\xEF\xBB\xBF" + kHeader + ",remark\r\nA," + kValues + ",\"keep, \"\"this\"\"\"\r\n" +
           std::string("\"一号点, \"\"北\"\"\",") + kNewValues + ",二\r\nC," + kValues + ",x\r\n",
       "UTF-8"},
      {"GB18030, LF, columns in another order, the last row without a line break",
       "remark,b1,b2,b3,b4,b5,b6,b7,b8,name,Xa,Ya,Xb,Yb,Xc,Yc\n" + Gb18030(QStringLiteral("备注")) +
           ",42.1745,47.3529,47.3613,42.3039,44.5957,44.5315,45.0646,45.0005," + Gb18030(first) +
           ",5000,3000,6200,4000,5100,5200",
       2, first, QStringLiteral("二号点"),
       "remark,b1,b2,b3,b4,b5,b6,b7,b8,name,Xa,Ya,Xb,Yb,Xc,Yc\n" + Gb18030(QStringLiteral("备注")) +
           ",42.1745,47.3529,47.3630,42.3039,44.5957,44.5315,45.0646,45.0005," +
           Gb18030(QStringLiteral("二号点")) + ",5000,3000,6200,4000,5100,5200",
       "GB18030"},
      {"a remark over two lines and a blank line before the row, lone CRs",
       kHeader + ",remark\rA," + kValues + ",\"two\rlines\"\r\rB," + kValues + ",\r", 5,
       QStringLiteral("B"), QStringLiteral("B"),
       kHeader + ",remark\rA," + kValues + ",\"two\rlines\"\r\rB," + kNewValues + ",\r", "UTF-8"},
  };
  for (const UpdateCase& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(c.before);
    const std::vector<FigureRow> read = ReadRows(path);
    QString error;
    ASSERT_TRUE(
        velmora::fieldbook::UpdateFigureRow(path, Saved(c.line, c.savedName), c.nameInFile, &error))
        << error.toStdString();
    EXPECT_EQ(ReadBytes(path), c.after);
    QString encoding;
    const std::vector<FigureRow> rows = ReadRows(path, &encoding);
    EXPECT_EQ(encoding, QString::fromLatin1(c.encoding));
    ASSERT_EQ(rows.size(), read.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].extra, read[i].extra);
      if (rows[i].line != c.line) {
        EXPECT_EQ(rows[i].name, read[i].name);
        EXPECT_EQ(rows[i].observed, read[i].observed);
        continue;
      }
      EXPECT_FALSE(rows[i].error);
      EXPECT_EQ(rows[i].name, c.savedName);
      EXPECT_EQ(rows[i].observed[3], "47.3630");
    }
  }
}

TEST_F(FigureFileWriterTest, AFileChangedSinceItWasReadIsLeftAsItIs) {
  const std::string bytes = kHeader + "\nA," + kValues + "\nB," + kValues + "\n";
  const struct {
    const char* name;
    long long line;
    QString nameInFile;
  } cases[] = {
      {"another figure on that line", 3, QStringLiteral("A")},
      {"the line is the header", 1, QStringLiteral("name")},
      {"the line is past the end", 9, QStringLiteral("A")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = Write(bytes);
    QString error;
    EXPECT_FALSE(velmora::fieldbook::UpdateFigureRow(path, Saved(c.line, QStringLiteral("A")),
                                                     c.nameInFile, &error));
    EXPECT_TRUE(error.contains(QString::number(c.line))) << error.toStdString();
    EXPECT_EQ(ReadBytes(path), bytes);
  }
}

TEST_F(FigureFileWriterTest, ANewFileReadsBackAsTheFigureWithItsRemarks) {
  const QString name = QStringLiteral("一号点, \"北\"");
  const QStringList remarks = {QStringLiteral("阴天, 有风"), QStringLiteral("\"李\"")};
  const QByteArray bytes = velmora::fieldbook::NewFigureFile(
      Saved(0, name, remarks), {QStringLiteral("备注"), QStringLiteral("observer")});
  EXPECT_TRUE(
      bytes.startsWith("\xEF\xBB\xBF" + QByteArray::fromStdString(kHeader) + ",备注,observer\r\n"));
  const QString path = dir_.filePath(QStringLiteral("new.csv"));
  QString error;
  ASSERT_TRUE(velmora::fieldbook::WriteWholeFile(path, bytes, &error)) << error.toStdString();
  QString encoding;
  const std::vector<FigureRow> rows = ReadRows(path, &encoding);
  EXPECT_EQ(encoding, QStringLiteral("UTF-8"));
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_FALSE(rows[0].error);
  EXPECT_EQ(rows[0].line, 2);
  EXPECT_EQ(rows[0].name, name);
  EXPECT_EQ(rows[0].known.Yc, "5200");
  EXPECT_EQ(rows[0].observed, Saved(0, name).observed);
  EXPECT_EQ(rows[0].extra, remarks);
}

TEST_F(FigureFileWriterTest, AFileThatCannotBeWrittenIsLeftAsItIs) {
  QString error;
  EXPECT_FALSE(velmora::fieldbook::WriteWholeFile(dir_.filePath(QStringLiteral("no/such/x.csv")),
                                                  "x", &error));
  EXPECT_FALSE(error.isEmpty());
}

}  // namespace
