#include "reduce_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <memory>

#include "csv_records.h"
#include "direction_words.h"
#include "figure_directions.h"
#include "grade_option.h"
#include "grade_words.h"
#include "words_language.h"

namespace velmora::app {

namespace {

constexpr const char* kPointNames[kFigurePointCount] = {"A", "B", "C", "P"};
// The column names of each station's checks, after the station's name, in the order of
// kStationChecks: the same in every language.
constexpr const char* kCheckColumns[] = {"_2C", "_closing", "_rounds"};

void Tell(std::FILE* errors, const QString& message) {
  std::fprintf(errors, "velmora: %s\n", message.toLocal8Bit().constData());
}

void TellFault(std::FILE* errors, const QString& path, const fieldbook::DirectionError& error) {
  Tell(errors, QCoreApplication::translate("Batch", "%1:%2: 列 %3：%4")
                   .arg(path)
                   .arg(error.line)
                   .arg(error.column, ui::DirectionFaultText(error.fault, error.detail)));
}

void AppendField(std::string& out, const QString& field) {
  out += ',';
  fieldbook::AppendCsvField(out, field.toStdString());
}

void AppendHeader(std::string& out, const QStringList& extraNames) {
  out += "line,name,status";
  for (int i = 1; i <= 8; ++i) out += ",b" + std::to_string(i);
  for (const char* point : kPointNames) {
    for (const char* check : kCheckColumns) out += std::string(",") + point + check;
  }
  out += ",grade,instrument,verdict";
  for (const QString& name : extraNames) AppendField(out, name);
  out += "\r\n";
}

void AppendFigure(std::string& out, const fieldbook::DirectionFigure& read,
                  const FigureDirections* figure, InstrumentClass instrument) {
  out += std::to_string(read.line);
  AppendField(out, read.name);
  out += figure ? ",ok" : ",error";
  for (int i = 1; i <= 8; ++i) {
    out += ',';
    if (figure) out += PackedAngleText(figure->angles[static_cast<std::size_t>(i)]);
  }
  for (std::size_t s = 0; s < kFigurePointCount; ++s) {
    for (std::size_t c = 0; c < std::size(kCheckColumns); ++c) {
      out += ',';
      if (!figure) continue;
      const std::optional<double> value = figure->checks[s][c].value;
      if (value) out += CheckValueText(*value);
    }
  }
  const bool judged = figure && figure->grade != Grade::None;
  AppendField(out, judged ? ui::GradeName(figure->grade) : QString());
  AppendField(out, ui::InstrumentName(instrument));
  AppendField(out, figure ? ui::DirectionVerdictText(*figure) : QString());
  for (const QString& extra : read.extra) AppendField(out, extra);
  out += "\r\n";
}

bool Write(const ReduceOptions& options, const std::string& results, std::FILE* errors) {
  if (options.output.empty()) {
    std::fwrite(results.data(), 1, results.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
      Tell(errors, QCoreApplication::translate("CommandLine", "无法写入标准输出"));
      return false;
    }
    return true;
  }
  QSaveFile file(QString::fromLocal8Bit(options.output));
  const std::string bytes = "\xEF\xBB\xBF" + results;  // so that spreadsheets read it as UTF-8
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
          static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    Tell(errors, QStringLiteral("%1: %2").arg(file.fileName(), file.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int RunReduce(const ReduceOptions& options, std::FILE* errors) {
  const std::optional<Grade> option = GradeOption(options.grade, errors);
  if (!option) return 2;
  const Grade grade = *option;
  InstrumentClass instrument = InstrumentClass::TwoSeconds;
  if (!options.instrument.empty()) {
    const std::optional<InstrumentClass> named =
        ui::InstrumentNamed(QString::fromLocal8Bit(options.instrument));
    if (!named) {
      Tell(errors, QCoreApplication::translate("Directions", "没有“%1”这一仪器等级；可选：1、2、6")
                       .arg(QString::fromLocal8Bit(options.instrument)));
      return 2;
    }
    instrument = *named;
  }
  const QString path = QString::fromLocal8Bit(options.directions);
  fieldbook::DirectionFile file;
  QString error;
  if (!fieldbook::ReadDirectionFile(path, file, &error)) {
    Tell(errors, QStringLiteral("%1: %2").arg(path, error));
    return 2;
  }
  std::string results;
  AppendHeader(results, file.extraNames);
  bool allReduced = true;
  for (const fieldbook::DirectionFigure& read : file.figures) {
    if (read.error) {
      TellFault(errors, path, *read.error);
      allReduced = false;
      AppendFigure(results, read, nullptr, instrument);
      continue;
    }
    const FigureDirections figure = ReduceFigure(read.stations, grade, instrument);
    AppendFigure(results, read, &figure, instrument);
  }
  if (!Write(options, results, errors)) return 2;
  return allReduced ? 0 : 1;
}

int RunReduceProgram(int argc, char* argv[]) {
  const std::optional<ReduceOptions> options = ReadReduceOptions(argc, argv);
  if (!options) return 2;
  const QCoreApplication app(argc, argv);
  ui::SpeakOperatorsLanguageWithoutWindow();
  return RunReduce(*options, stderr);
}

bool ReadFigureAngles(const QString& path, std::FILE* errors, FigureAngleTexts& angles) {
  fieldbook::DirectionFile file;
  QString error;
  if (!fieldbook::ReadDirectionFile(path, file, &error)) {
    Tell(errors, QStringLiteral("%1: %2").arg(path, error));
    return false;
  }
  for (const fieldbook::DirectionFigure& read : file.figures) {
    if (read.error) {
      TellFault(errors, path, *read.error);
      continue;
    }
    const FigureDirections figure =
        ReduceFigure(read.stations, Grade::None, InstrumentClass::TwoSeconds);
    std::array<std::string, 9> texts;
    for (std::size_t i = 1; i <= 8; ++i) texts[i] = PackedAngleText(figure.angles[i]);
    angles.insert(read.name, texts);
  }
  return true;
}

void TakeAnglesFromDirections(fieldbook::FigureRow& row, const FigureAngleTexts& angles) {
  if (!row.anglesEmpty || row.error) return;
  const auto found = angles.constFind(row.name);
  if (found == angles.constEnd()) {
    row.error = fieldbook::RowError{fieldbook::RowFault::EmptyCell, QStringLiteral("b1")};
    return;
  }
  for (std::size_t i = 1; i <= 8; ++i) row.observed[i] = (*found)[i];
}

}  // namespace velmora::app
