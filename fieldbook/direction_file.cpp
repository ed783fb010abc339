#include "direction_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <map>
#include <string>

#include "angle_conversion.h"
#include "constants.h"
#include "csv_records.h"
#include "numbers.h"
#include "run_failure.h"
#include "typed_answer.h"

namespace velmora::fieldbook {

const std::array<const char*, kDirectionColumnCount> kDirectionColumns = {
    "name", "station", "round", "target", "left", "right"};

namespace {

enum Column { kName, kStation, kRound, kTarget, kLeft, kRight };

constexpr const char* kPointNames[kFigurePointCount] = {"A", "B", "C", "P"};
constexpr int kTargetsPerStation = kFigurePointCount - 1;
constexpr int kMinutesOrSecondsLimit = 60;
// A round number beyond this is a slip of the keyboard, not a round.
constexpr int kLargestRound = 999;

QString Words(const char* source) {
  return QCoreApplication::translate("Figures", source);
}

// One pointing as read, with the line it stands on.
struct ReadRow {
  long long line = 0;
  int station = 0;
  int round = 0;
  FaceReadings readings;
};

struct ReadFigure {
  DirectionFigure figure;
  std::vector<ReadRow> rows;
  long long lastLine = 0;
};

bool IsEmpty(const CsvRecord& record) {
  return !record.unclosedQuote && !record.tooLong &&
         std::all_of(record.fields.begin(), record.fields.end(),
                     [](const std::string& field) { return field.empty(); });
}

class CellDecoder {
 public:
  explicit CellDecoder(const char* encoding) : encoding_(encoding) {}
  std::optional<QString> operator()(const std::string& bytes) const {
    // A decoder for each cell: Qt's GB18030 decoder keeps an error once it has met one.
    QStringDecoder decoder(encoding_, QStringDecoder::Flag::ConvertInitialBom);
    QString text =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (decoder.hasError()) return std::nullopt;
    return text;
  }

 private:
  const char* encoding_;
};

std::optional<int> PointNamed(const QString& text) {
  const QString name = text.trimmed().toUpper();
  for (int point = 0; point < kFigurePointCount; ++point) {
    if (name == QLatin1String(kPointNames[point])) return point;
  }
  return std::nullopt;
}

std::optional<int> RoundNumber(const QString& text) {
  bool ok = false;
  const int round = text.trimmed().toInt(&ok);
  if (!ok || round < 1 || round > kLargestRound) return std::nullopt;
  return round;
}

// The two digits of minutes or of seconds at `from` among the decimals; missing digits are zeros.
int TwoDigits(std::string_view decimals, std::size_t from) {
  int value = 0;
  for (std::size_t i = from; i < from + 2; ++i) {
    value = value * 10 + (i < decimals.size() ? decimals[i] - '0' : 0);
  }
  return value;
}

// A packed circle reading in seconds, or why it is none.
std::optional<DirectionFault> ReadReading(const QString& cell, double& seconds) {
  const std::string text = ui::ReadAnswer(cell).trimmed().toStdString();
  DecimalText parsed;
  if (!ParseDecimalText(text, parsed) || parsed.negative || parsed.exponent != 0 ||
      TwoDigits(parsed.fractionDigits, 0) >= kMinutesOrSecondsLimit ||
      TwoDigits(parsed.fractionDigits, 2) >= kMinutesOrSecondsLimit) {
    return DirectionFault::NotAReading;
  }
  double degrees = 0;
  try {
    degrees = DmsToDegrees(text);
  } catch (const EvaluationFault&) {
    return DirectionFault::NotAReading;
  }
  if (degrees >= FullTurn) return DirectionFault::FullTurn;
  seconds = degrees * SecondsPerDegree;
  return std::nullopt;
}

void Fail(DirectionFigure& figure, long long line, const QString& column, DirectionFault fault,
          const QString& detail = QString()) {
  if (!figure.error) figure.error = DirectionError{line, column, fault, detail};
}

QString ColumnName(Column column) {
  return QLatin1String(kDirectionColumns[column]);
}

// The rounds of each station checked and gathered; the figure's first fault otherwise.
void Gather(ReadFigure& read) {
  DirectionFigure& figure = read.figure;
  for (int station = 0; station < kFigurePointCount && !figure.error; ++station) {
    std::map<int, std::vector<const ReadRow*>> rounds;
    for (const ReadRow& row : read.rows) {
      if (row.station == station) rounds[row.round].push_back(&row);
    }
    if (rounds.empty()) {
      Fail(figure, read.lastLine, ColumnName(kStation), DirectionFault::MissingStation,
           QLatin1String(kPointNames[station]));
      break;
    }
    std::vector<int> targets;  // of every round together
    long long lastLine = 0;
    for (const auto& [number, rows] : rounds) {
      std::vector<int> seen;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const int target = rows[i]->readings.target;
        const bool closing =
            i > 0 && i + 1 == rows.size() && target == rows.front()->readings.target;
        if (std::find(seen.begin(), seen.end(), target) != seen.end() && !closing) {
          Fail(figure, rows[i]->line, ColumnName(kTarget), DirectionFault::TargetTwice);
        }
        seen.push_back(target);
        if (std::find(targets.begin(), targets.end(), target) == targets.end()) {
          targets.push_back(target);
        }
        lastLine = std::max(lastLine, rows[i]->line);
      }
    }
    if (figure.error) break;
    if (targets.size() != kTargetsPerStation) {
      Fail(figure, lastLine, ColumnName(kTarget), DirectionFault::TargetCount);
      break;
    }
    for (const auto& [number, rows] : rounds) {
      for (const int target : targets) {
        const bool observed = std::any_of(rows.begin(), rows.end(), [target](const ReadRow* row) {
          return row->readings.target == target;
        });
        if (!observed) {
          Fail(figure, rows.back()->line, ColumnName(kTarget), DirectionFault::MissingTarget,
               QLatin1String(kPointNames[target]));
        }
      }
    }
    for (const auto& [number, rows] : rounds) {
      RoundReadings round;
      round.round = number;
      for (const ReadRow* row : rows) round.pointings.push_back(row->readings);
      figure.stations[static_cast<std::size_t>(station)].push_back(std::move(round));
    }
  }
  if (figure.error) figure.stations = {};
}

}  // namespace

bool ReadDirectionFile(const QString& path, DirectionFile& file, QString* error) {
  file = DirectionFile{};
  if (QFileInfo(path).isDir()) {
    *error = Words(QT_TRANSLATE_NOOP("Figures", "是文件夹，不是文件"));
    return false;
  }
  QFile input(path);
  if (!input.open(QIODevice::ReadOnly)) {
    *error = input.errorString();
    return false;
  }
  QByteArray bytes = input.readAll();
  if (input.error() != QFileDevice::NoError) {
    *error = input.errorString();
    return false;
  }
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    bytes.remove(0, 3);
    file.encoding = QStringLiteral("UTF-8");
  } else {
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    file.encoding = utf8.hasError() ? QStringLiteral("GB18030") : QStringLiteral("UTF-8");
  }
  const QByteArray encodingName = file.encoding.toLatin1();
  if (!QStringDecoder(encodingName.constData()).isValid()) {
    *error = Words(QT_TRANSLATE_NOOP("Figures", "文件不是 UTF-8，而本系统无法读取 GB18030"));
    return false;
  }
  const CellDecoder decode(encodingName.constData());

  CsvSplitter splitter;
  splitter.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  splitter.Finish();
  CsvRecord header;
  do {
    if (!splitter.Next(header)) {
      *error = Words(QT_TRANSLATE_NOOP("Figures", "文件没有表头行"));
      return false;
    }
  } while (IsEmpty(header));
  std::array<int, kDirectionColumnCount> columnOf{};
  columnOf.fill(-1);
  QStringList headerNames;
  QList<int> extraColumns;
  for (std::size_t i = 0; i < header.fields.size(); ++i) {
    const QString name = decode(header.fields[i]).value_or(QString()).trimmed();
    headerNames << name;
    const auto known = std::find_if(kDirectionColumns.begin(), kDirectionColumns.end(),
                                    [&name](const char* column) { return name == column; });
    if (known == kDirectionColumns.end()) {
      extraColumns << static_cast<int>(i);
      file.extraNames << name;
      continue;
    }
    int& column = columnOf[static_cast<std::size_t>(known - kDirectionColumns.begin())];
    if (column >= 0) {
      *error = Words(QT_TRANSLATE_NOOP("Figures", "表头中 %1 列出现两次")).arg(name);
      return false;
    }
    column = static_cast<int>(i);
  }
  for (std::size_t k = 0; k < kDirectionColumns.size(); ++k) {
    if (columnOf[k] < 0) {
      *error = Words(QT_TRANSLATE_NOOP("Figures", "表头没有 %1 列"))
                   .arg(QLatin1String(kDirectionColumns[k]));
      return false;
    }
  }

  std::vector<ReadFigure> figures;
  QHash<QString, std::size_t> figureNamed;
  CsvRecord record;
  while (splitter.Next(record)) {
    if (IsEmpty(record)) continue;
    const auto cell = [&](Column column) -> const std::string* {
      const auto index = static_cast<std::size_t>(columnOf[column]);
      return index < record.fields.size() ? &record.fields[index] : nullptr;
    };
    const std::string* nameBytes = cell(kName);
    const std::optional<QString> name = nameBytes ? decode(*nameBytes) : QString();
    const QString key = name.value_or(QString());
    auto found = figureNamed.find(key);
    if (found == figureNamed.end()) {
      found = figureNamed.insert(key, figures.size());
      ReadFigure added;
      added.figure.line = record.line;
      added.figure.name = key;
      for (const int index : extraColumns) {
        const auto i = static_cast<std::size_t>(index);
        added.figure.extra << (i < record.fields.size()
                                   ? decode(record.fields[i]).value_or(QString())
                                   : QString());
      }
      figures.push_back(std::move(added));
    }
    ReadFigure& read = figures[*found];
    read.lastLine = record.line;
    DirectionFigure& figure = read.figure;
    if (figure.error) continue;

    const QString lastColumn = record.fields.size() <= static_cast<std::size_t>(headerNames.size())
                                   ? headerNames[static_cast<qsizetype>(record.fields.size() - 1)]
                                   : QString::number(record.fields.size());
    if (record.tooLong) Fail(figure, record.line, lastColumn, DirectionFault::TooLong);
    if (record.unclosedQuote) Fail(figure, record.line, lastColumn, DirectionFault::UnclosedQuote);
    if (record.fields.size() > static_cast<std::size_t>(headerNames.size())) {
      Fail(figure, record.line, QString::number(headerNames.size() + 1), DirectionFault::ExtraCell);
    }
    ReadRow row;
    row.line = record.line;
    for (int k = 0; k < kDirectionColumnCount && !figure.error; ++k) {
      const auto column = static_cast<Column>(k);
      const std::string* bytes = cell(column);
      const std::optional<QString> text = bytes ? decode(*bytes) : std::optional<QString>();
      const auto fail = [&](DirectionFault fault) {
        Fail(figure, record.line, ColumnName(column), fault);
      };
      if (!bytes) {
        fail(DirectionFault::MissingCell);
      } else if (!text) {
        fail(DirectionFault::Unreadable);
      } else if (ui::ReadAnswer(*text).trimmed().isEmpty()) {
        fail(DirectionFault::EmptyCell);
      } else if (column == kStation || column == kTarget) {
        const std::optional<int> point = PointNamed(ui::ReadAnswer(*text));
        if (!point) {
          fail(DirectionFault::UnknownPoint);
        } else if (column == kStation) {
          row.station = *point;
        } else if (*point == row.station) {
          fail(DirectionFault::TargetIsStation);
        } else {
          row.readings.target = *point;
        }
      } else if (column == kRound) {
        const std::optional<int> round = RoundNumber(ui::ReadAnswer(*text));
        if (!round) fail(DirectionFault::NotARound);
        row.round = round.value_or(0);
      } else if (column != kName) {
        double& seconds = column == kLeft ? row.readings.left : row.readings.right;
        if (const auto fault = ReadReading(*text, seconds)) fail(*fault);
      }
    }
    if (!figure.error) read.rows.push_back(row);
  }
  for (ReadFigure& read : figures) {
    if (!read.figure.error) Gather(read);
    file.figures.push_back(std::move(read.figure));
  }
  return true;
}

}  // namespace velmora::fieldbook
