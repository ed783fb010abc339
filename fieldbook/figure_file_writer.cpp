#include "figure_file_writer.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <string>
#include <string_view>

#include "csv_records.h"

namespace velmora::fieldbook {

namespace {

constexpr QByteArrayView kByteOrderMark("\xEF\xBB\xBF");
constexpr qsizetype kPiece = 64 * 1024;
constexpr int kFirstAngleColumn = 1 + kCoordinateCount;

QString Words(const char* source) {
  return QCoreApplication::translate("Figures", source);
}

// The figure's cell in column k of kFigureColumns.
QString CellOf(const FigureRow& figure, int k) {
  if (k == 0) return figure.name;
  const std::string& text =
      k < kFirstAngleColumn ? figure.known.*kCoordinateTexts[static_cast<std::size_t>(k - 1)]
                            : figure.observed[static_cast<std::size_t>(k - kFirstAngleColumn + 1)];
  return QString::fromStdString(text);
}

bool Decodes(QByteArrayView bytes, const char* encoding) {
  QStringDecoder decoder(encoding);
  if (!decoder.isValid()) return false;
  for (qsizetype at = 0; at < bytes.size() && !decoder.hasError(); at += kPiece) {
    // The decoder checks only when its result is taken as text.
    const QString text = decoder.decode(bytes.sliced(at, qMin(kPiece, bytes.size() - at)));
  }
  return !decoder.hasError();
}

// As the reader takes it: GB18030 only for a whole file that is GB18030 and not UTF-8.
const char* EncodingOf(QByteArrayView file) {
  if (file.startsWith(kByteOrderMark) || Decodes(file, "UTF-8")) return "UTF-8";
  return Decodes(file, "GB18030") ? "GB18030" : "UTF-8";
}

std::string Encoded(const QString& text, const char* encoding) {
  QStringEncoder encoder(encoding);
  const QByteArray bytes = encoder.encode(text);
  return bytes.toStdString();
}

// The offset at which line `line` (from 1) starts, counting from `from`; CRLF, LF and a lone CR
// each end a line, as for the record splitter. -1 past the end.
qsizetype LineStart(QByteArrayView bytes, qsizetype from, long long line) {
  qsizetype at = from;
  for (long long current = 1; current < line; ++current) {
    while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n') ++at;
    if (at == bytes.size()) return -1;
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
    ++at;
  }
  return at;
}

// The record that starts at `start`, and where it ends: at the line break after it, or at the end.
struct RecordSpan {
  CsvRecord record;
  qsizetype end = 0;
};

std::optional<RecordSpan> RecordAt(QByteArrayView bytes, qsizetype start) {
  CsvSplitter splitter;
  RecordSpan span;
  // A byte at a time, so that the byte that completes the record is known.
  for (qsizetype at = start; at < bytes.size(); ++at) {
    splitter.Feed(std::string_view(bytes.data() + at, 1));
    if (splitter.Next(span.record)) {
      span.end = at;
      return span;
    }
  }
  splitter.Finish();
  if (!splitter.Next(span.record)) return std::nullopt;
  span.end = bytes.size();
  return span;
}

bool IsBlank(const CsvRecord& record) {
  for (const std::string& field : record.fields) {
    if (!field.empty()) return false;
  }
  return true;
}

// The file's header: the index of each of the figure's columns in it, or -1, and where it ends.
struct Header {
  std::array<int, kFigureColumnCount> columns{};
  qsizetype end = -1;
};

Header HeaderOf(QByteArrayView file, qsizetype start) {
  Header header;
  header.columns.fill(-1);
  std::optional<RecordSpan> record;
  do {
    record = RecordAt(file, start);
    if (!record) return header;
    start = record->end + 1;
  } while (IsBlank(record->record));
  header.end = record->end;
  const std::vector<std::string>& names = record->record.fields;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const QByteArray name = QByteArray::fromStdString(names[i]).trimmed();
    for (int k = 0; k < kFigureColumnCount; ++k) {
      if (name == kFigureColumns[static_cast<std::size_t>(k)]) {
        header.columns[static_cast<std::size_t>(k)] = static_cast<int>(i);
      }
    }
  }
  return header;
}

std::string RecordBytes(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) out += ',';
    AppendCsvField(out, fields[i]);
  }
  return out;
}

}  // namespace

QByteArray NewFigureFile(const FigureRow& figure, const QStringList& extraNames) {
  std::vector<std::string> header;
  std::vector<std::string> row;
  for (int k = 0; k < kFigureColumnCount; ++k) {
    header.emplace_back(kFigureColumns[static_cast<std::size_t>(k)]);
    row.push_back(CellOf(figure, k).toStdString());
  }
  for (qsizetype i = 0; i < extraNames.size(); ++i) {
    header.push_back(extraNames[i].toStdString());
    row.push_back(i < figure.extra.size() ? figure.extra[i].toStdString() : std::string());
  }
  return QByteArray::fromStdString("\xEF\xBB\xBF" + RecordBytes(header) + "\r\n" +
                                   RecordBytes(row) + "\r\n");
}

std::optional<QByteArray> WithFigureRow(const QByteArray& file, const FigureRow& figure,
                                        const QString& nameInFile, QString* error) {
  const qsizetype first = file.startsWith(kByteOrderMark) ? kByteOrderMark.size() : 0;
  const char* const encoding = EncodingOf(file);
  const Header header = HeaderOf(file, first);
  const std::array<int, kFigureColumnCount>& columns = header.columns;
  const qsizetype start = LineStart(file, first, figure.line);
  // A figure's row comes after the header.
  std::optional<RecordSpan> span = start <= header.end ? std::nullopt : RecordAt(file, start);
  const auto nameColumn = static_cast<std::size_t>(columns[0]);
  // The splitter counts lines from 1: a record on line 1 is the one that starts at `start`.
  const bool same =
      span && span->record.line == 1 && !span->record.tooLong && !span->record.unclosedQuote &&
      columns[0] >= 0 && nameColumn < span->record.fields.size() &&
      QStringDecoder(encoding).decode(QByteArray::fromStdString(span->record.fields[nameColumn])) ==
          nameInFile;
  if (!same) {
    *error = Words(QT_TRANSLATE_NOOP("Figures",
                                     "文件在读取之后已被改动：第 %1 行不再是图形 %2，文件未写入"))
                 .arg(QString::number(figure.line), nameInFile);
    return std::nullopt;
  }
  std::vector<std::string>& fields = span->record.fields;
  for (int k = 0; k < kFigureColumnCount; ++k) {
    const int column = columns[static_cast<std::size_t>(k)];
    if (column < 0) continue;
    if (static_cast<std::size_t>(column) >= fields.size()) {
      fields.resize(static_cast<std::size_t>(column) + 1);
    }
    fields[static_cast<std::size_t>(column)] = Encoded(CellOf(figure, k), encoding);
  }
  QByteArray out = file.first(start);
  out += QByteArray::fromStdString(RecordBytes(fields));
  out += file.sliced(span->end);
  return out;
}

bool UpdateFigureRow(const QString& path, const FigureRow& figure, const QString& nameInFile,
                     QString* error) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    *error = file.errorString();
    return false;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    *error = file.errorString();
    return false;
  }
  file.close();
  const std::optional<QByteArray> updated = WithFigureRow(bytes, figure, nameInFile, error);
  return updated && WriteWholeFile(path, *updated, error);
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes, QString* error) {
  QSaveFile file(path);
  if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit()) {
    return true;
  }
  *error = file.errorString();
  file.cancelWriting();
  return false;
}

}  // namespace velmora::fieldbook
