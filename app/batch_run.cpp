#include "batch_run.h"

#include <fcntl.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <deque>
#include <memory>
#include <string>

#include "batch_results.h"
#include "figure_file.h"
#include "grade_words.h"
#include "row_blocks.h"
#include "row_fault_text.h"
#include "run.h"

namespace velmora::app {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;
// How much of a results file is written before its writing to disk is started.
constexpr qint64 kWritebackStep = 4 * 1024 * 1024;
// Rows in a block, blocks read and not yet written, and blocks waiting for the second thread:
// enough to keep both threads busy, few enough that memory stays flat.
constexpr std::size_t kBlockRows = 128;
constexpr std::size_t kBlocksHeld = 8;
constexpr std::size_t kBlocksWaiting = 3;

// Starts writing to disk what the results file holds so far, without waiting for it: QSaveFile
// syncs the file before it takes the place of the old one, and that sync then waits only for the
// last part rather than for the whole file. A failure here shows again in that sync.
void StartWriteback(QFileDevice& file, qint64& started) {
  const qint64 written = file.pos();
  if (written - started < kWritebackStep || !file.flush()) return;
  ::sync_file_range(file.handle(), started, written - started, SYNC_FILE_RANGE_WRITE);
  started = written;
}

void Tell(std::FILE* errors, const QString& message) {
  std::fprintf(errors, "velmora: %s\n", message.toLocal8Bit().constData());
}

QString Words(const char* source) {
  return QCoreApplication::translate("Batch", source);
}

// The results of each row of the block as text, and with keepReports each run's report for its
// sheet.
void ComputeBlock(const ResultWriter& writer, RowBlock& block, bool keepReports) {
  block.text.clear();
  block.ends.resize(block.count);
  block.failed.resize(block.count);
  block.reports.resize(keepReports ? block.count : 0);
  for (std::size_t i = 0; i < block.count; ++i) {
    fieldbook::FigureRow& row = block.rows[i];
    if (keepReports) block.reports[i].reset();
    if (row.error) {
      block.failed[i] = true;
      writer.AppendError(block.text, row);
    } else {
      // The row's texts are not needed again: moved into the run, not copied.
      AdjustmentWork work{};
      work.known = std::move(row.known);
      work.observed = std::move(row.observed);
      // The results never show the ellipse; only a sheet does.
      RunReport report = RunWhole(work, keepReports ? EllipseWanted::Yes : EllipseWanted::No);
      block.failed[i] = report.failure.has_value();
      writer.AppendRun(block.text, row, report);
      if (keepReports) block.reports[i] = std::move(report);
    }
    block.ends[i] = block.text.size();
  }
}

}  // namespace

int RunBatch(const BatchOptions& options, std::FILE* errors, SheetWriter* sheets) {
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

  const bool writesFiles = !options.sheets.empty() || !options.drawings.empty();
  Q_ASSERT(!writesFiles || sheets != nullptr);
  if (!writesFiles) sheets = nullptr;
  for (const std::string* folder : {&options.sheets, &options.drawings}) {
    if (sheets == nullptr || folder->empty()) continue;
    if (!sheets->MakeFolder(QString::fromLocal8Bit(*folder), folder == &options.drawings)) {
      Tell(errors, Words(QT_TRANSLATE_NOOP("Batch", "%1：无法创建此文件夹"))
                       .arg(QString::fromLocal8Bit(*folder)));
      return 2;
    }
  }

  bool allComputed = true;
  bool outputFailed = false;
  bool otherFileFailed = false;  // the figures could not be read on, or a sheet not written
  qint64 writebackStarted = 0;
  const bool toFile = !options.output.empty();
  const auto flush = [&output, &pending, &outputFailed, &writebackStarted, toFile] {
    outputFailed =
        outputFailed || output->write(pending.data(), static_cast<qint64>(pending.size())) !=
                            static_cast<qint64>(pending.size());
    pending.clear();
    if (toFile && !outputFailed) StartWriteback(*output, writebackStarted);
  };
  const ResultWriter writer(grade);
  writer.AppendHeader(pending, figures.extraColumns());

  // Each row as it was read, computed and written one at a time: its error told, its results
  // appended, its sheet written, and the results flushed, stopping at the first file that fails.
  const auto writeBlock = [&](RowBlock& block) {
    for (std::size_t i = 0; i < block.count && !outputFailed && !otherFileFailed; ++i) {
      const fieldbook::FigureRow& row = block.rows[i];
      if (block.failed[i]) allComputed = false;
      if (row.error) {
        Tell(errors, Words(QT_TRANSLATE_NOOP("Batch", "%1:%2: 列 %3：%4"))
                         .arg(figuresPath)
                         .arg(row.line)
                         .arg(row.error->column, ui::RowFaultText(row.error->fault)));
      }
      pending.append(block.text, i == 0 ? 0 : block.ends[i - 1],
                     block.ends[i] - (i == 0 ? 0 : block.ends[i - 1]));
      if (sheets != nullptr && block.reports[i]) {
        QString path;
        if (!sheets->Write(std::move(*block.reports[i]), row.name, grade, &path, &error)) {
          Tell(errors, QStringLiteral("%1: %2").arg(path, error));
          otherFileFailed = true;
        }
      }
      if (pending.size() >= kFlushAt) flush();
    }
  };

  // The blocks read and not yet written, in the file's order; blocks written are used again.
  std::deque<std::unique_ptr<RowBlock>> inFlight;
  std::vector<std::unique_ptr<RowBlock>> spare;
  const bool keepReports = sheets != nullptr;
  BlockComputer computer(
      [&writer, keepReports](RowBlock& block) { ComputeBlock(writer, block, keepReports); });
  bool readAll = false;
  while (!outputFailed && !otherFileFailed) {
    if (!readAll && inFlight.size() < kBlocksHeld) {
      std::unique_ptr<RowBlock> block;
      if (spare.empty()) {
        block = std::make_unique<RowBlock>();
        block->rows.resize(kBlockRows);
      } else {
        block = std::move(spare.back());
        spare.pop_back();
      }
      block->count = 0;
      while (block->count < kBlockRows && figures.Next(block->rows[block->count])) ++block->count;
      readAll = block->count < kBlockRows;
      if (block->count == 0) {
        spare.push_back(std::move(block));
        continue;
      }
      // The second thread computes while it has work; when it has enough, this one helps.
      if (!computer.Offer(*block, kBlocksWaiting)) {
        ComputeBlock(writer, *block, keepReports);
        block->done = true;
      }
      inFlight.push_back(std::move(block));
    } else if (inFlight.empty()) {
      break;
    } else {
      computer.Wait(*inFlight.front());
    }
    while (!inFlight.empty() && !outputFailed && !otherFileFailed &&
           computer.Done(*inFlight.front())) {
      writeBlock(*inFlight.front());
      spare.push_back(std::move(inFlight.front()));
      inFlight.pop_front();
    }
  }
  // Rows read ahead of a file that failed are not told; neither is the file's end.
  if (!outputFailed && !otherFileFailed && !figures.readError().isEmpty()) {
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
