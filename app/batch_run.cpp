#include "batch_run.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <memory>
#include <string>

#include "batch_results.h"
#include "ended_run.h"
#include "failure_message.h"
#include "figure_choice.h"
#include "figure_file.h"
#include "grade_words.h"
#include "run.h"
#include "sheet_file.h"

namespace velmora::app {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;

void Tell(std::FILE* errors, const QString& message) {
  std::fprintf(errors, "velmora: %s\n", message.toLocal8Bit().constData());
}

QString Words(const char* source) {
  return QCoreApplication::translate("Batch", source);
}

// The sheets of the figures computed: each under the name the window proposes, or that name with
// " (2)", " (3)" ... before the suffix when a file of that name exists.
class SheetFolder {
 public:
  explicit SheetFolder(const QString& path) : dir_(path) {}
  bool Make() { return dir_.mkpath(QStringLiteral(".")); }

  bool Write(const ui::EndedRun& record, QString* error, QString* path) {
    const QString proposed = ui::SheetFileName(record.pointName, record.time.date());
    const QString stem = proposed.chopped(4);  // without ".pdf"
    *path = dir_.filePath(proposed);
    for (int n = 2; QFileInfo::exists(*path); ++n) {
      *path = dir_.filePath(QStringLiteral("%1 (%2).pdf").arg(stem).arg(n));
    }
    return ui::WriteSheetPdf(record, *path, error);
  }

 private:
  QDir dir_;
};

}  // namespace

int RunBatch(const BatchOptions& options, std::FILE* errors) {
  Grade grade = Grade::None;
  if (!options.grade.empty()) {
    const std::optional<Grade> named = ui::GradeNamed(QString::fromLocal8Bit(options.grade));
    if (!named) {
      Tell(errors, ui::UnknownGradeMessage(QString::fromLocal8Bit(options.grade)));
      return 2;
    }
    grade = *named;
  }
  const QString figuresPath = QString::fromLocal8Bit(options.figures);
  fieldbook::FigureFile figures;
  QString error;
  if (!figures.Open(figuresPath, &error)) {
    Tell(errors, QStringLiteral("%1: %2").arg(figuresPath, error));
    return 2;
  }

  std::unique_ptr<QFileDevice> output;
  std::string pending;
  if (options.output.empty()) {
    auto standardOutput = std::make_unique<QFile>();
    standardOutput->open(stdout, QIODevice::WriteOnly);
    output = std::move(standardOutput);
  } else {
    auto file = std::make_unique<QSaveFile>(QString::fromLocal8Bit(options.output));
    if (!file->open(QIODevice::WriteOnly)) {
      Tell(errors, QStringLiteral("%1: %2").arg(file->fileName(), file->errorString()));
      return 2;
    }
    pending = "\xEF\xBB\xBF";  // so that spreadsheets read it as UTF-8
    output = std::move(file);
  }

  std::optional<SheetFolder> sheets;
  if (!options.sheets.empty()) {
    sheets.emplace(QString::fromLocal8Bit(options.sheets));
    if (!sheets->Make()) {
      Tell(errors, Words(QT_TRANSLATE_NOOP("Batch", "%1：无法创建此文件夹"))
                       .arg(QString::fromLocal8Bit(options.sheets)));
      return 2;
    }
  }

  bool allComputed = true;
  bool outputFailed = false;
  bool otherFileFailed = false;  // the figures could not be read on, or a sheet not written
  const auto flush = [&output, &pending, &outputFailed] {
    outputFailed =
        outputFailed || output->write(pending.data(), static_cast<qint64>(pending.size())) !=
                            static_cast<qint64>(pending.size());
    pending.clear();
  };
  const ResultWriter writer(grade);
  writer.AppendHeader(pending, figures.extraColumns());
  fieldbook::FigureRow row;
  while (!outputFailed && !otherFileFailed && figures.Next(row)) {
    if (row.error) {
      allComputed = false;
      Tell(errors, Words(QT_TRANSLATE_NOOP("Batch", "%1:%2: 列 %3：%4"))
                       .arg(figuresPath)
                       .arg(row.line)
                       .arg(row.error->column, ui::RowFaultText(row.error->fault)));
      writer.AppendError(pending, row);
    } else {
      // The row's texts are not needed again: moved into the run, not copied.
      AdjustmentWork work{};
      work.known = std::move(row.known);
      work.observed = std::move(row.observed);
      RunReport report = RunWhole(work);
      if (report.failure) allComputed = false;
      writer.AppendRun(pending, row, report);
      if (sheets) {
        ui::EndedRun record = ui::MakeEndedRun(std::move(report), row.name);
        record.grade = grade;
        QString path;
        if (!sheets->Write(record, &error, &path)) {
          Tell(errors, QStringLiteral("%1: %2").arg(path, error));
          otherFileFailed = true;
        }
      }
    }
    if (pending.size() >= kFlushAt) flush();
  }
  if (!figures.readError().isEmpty()) {
    Tell(errors, QStringLiteral("%1: %2").arg(figuresPath, figures.readError()));
    otherFileFailed = true;
  }
  flush();
  if (auto* saveFile = dynamic_cast<QSaveFile*>(output.get())) {
    // Results cut short never take the place of an older file.
    if (otherFileFailed) {
      saveFile->cancelWriting();
    } else if (!saveFile->commit()) {
      Tell(errors, QStringLiteral("%1: %2").arg(saveFile->fileName(), saveFile->errorString()));
      outputFailed = true;
    }
  } else if (outputFailed || !output->flush() || std::fflush(stdout) != 0 ||
             std::ferror(stdout) != 0) {
    // The same words as the command line's.
    Tell(errors, QCoreApplication::translate("CommandLine", "无法写入标准输出"));
    outputFailed = true;
  }
  if (outputFailed || otherFileFailed) return 2;
  return allComputed ? 0 : 1;
}

}  // namespace velmora::app
