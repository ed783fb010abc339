#include "batch_run.h"

#include <unistd.h>

#include <QCoreApplication>
#include <deque>
#include <memory>
#include <string>

#include "batch_results.h"
#include "figure_file.h"
#include "grade_option.h"
#include "grade_words.h"
#include "reduce_run.h"
#include "results_file.h"
#include "row_blocks.h"
#include "row_fault_text.h"
#include "run.h"

namespace velmora::app {

namespace {

constexpr std::size_t kFlushAt = 64 * 1024;
// Rows in a block, blocks read and not yet written, and blocks waiting for the second thread:
// enough to keep both threads busy, few enough that memory stays flat.
constexpr std::size_t kBlockRows = 128;
constexpr std::size_t kBlocksHeld = 8;
constexpr std::size_t kBlocksWaiting = 3;

void Tell(std::FILE* errors, const QString& message) {
  std::fprintf(errors, "velmora: %s\n", message.toLocal8Bit().constData());
}

QString Words(const char* source) {
  return QCoreApplication::translate("Batch", source);
}

// The results of each row of the block as text, each run judged against the grade, and with
// keepReports each run for its sheet. A row whose b columns are empty takes its angles from its
// directions, when they were given.
void ComputeBlock(const ResultWriter& writer, Grade grade, RowBlock& block, bool keepReports,
                  const FigureAngleTexts& directionAngles) {
  block.text.clear();
  block.ends.resize(block.count);
  block.failed.resize(block.count);
  block.runs.resize(keepReports ? block.count : 0);
  for (std::size_t i = 0; i < block.count; ++i) {
    fieldbook::FigureRow& row = block.rows[i];
    TakeAnglesFromDirections(row, directionAngles);
    if (keepReports) block.runs[i].reset();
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
      RunJudgement judgement = JudgeRun(report, grade);
      block.failed[i] = !writer.AppendRun(block.text, row, report, judgement);
      if (keepReports) block.runs[i] = JudgedRun{std::move(report), std::move(judgement)};
    }
    block.ends[i] = block.text.size();
  }
}

}  // namespace

int RunBatch(const BatchOptions& options, std::FILE* errors, SheetWriter* sheets) {
  const std::optional<Grade> option = GradeOption(options.grade, errors);
  if (!option) return 2;
  const Grade grade = *option;
  const QString figuresPath = QString::fromLocal8Bit(options.figures);
  const QString outputPath = QString::fromLocal8Bit(options.output);
  // Refused before anything is read: results written over the figures would end them.
  if (!options.output.empty() && SameFile(options.figures, options.output)) {
    Tell(errors, Words(QT_TRANSLATE_NOOP("Batch", "%1：这就是图形文件，结果不能写在它上面"))
                     .arg(outputPath));
    return 2;
  }
  fieldbook::FigureFile figures;
  QString error;
  if (!figures.Open(figuresPath, &error)) {
    Tell(errors, QStringLiteral("%1: %2").arg(figuresPath, error));
    return 2;
  }
  FigureAngleTexts directionAngles;
  if (!options.directions.empty()) {
    if (!ReadFigureAngles(QString::fromLocal8Bit(options.directions), errors, directionAngles)) {
      return 2;
    }
    figures.AllowEmptyAngles();
  }

  ResultsFile output;
  std::string pending;
  if (options.output.empty()) {
    output.UseDescriptor(STDOUT_FILENO);
  } else {
    if (!output.Open(options.output)) {
      Tell(errors,
           QStringLiteral("%1: %2").arg(outputPath, QString::fromLocal8Bit(output.error())));
      return 2;
    }
    pending = "\xEF\xBB\xBF";  // so that spreadsheets read it as UTF-8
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
  bool readFailed = false;  // the figures could not be read on
  const auto flush = [&output, &pending, &outputFailed] {
    outputFailed = outputFailed || !output.Write(pending);
    pending.clear();
  };
  const ResultWriter writer(grade);
  writer.AppendHeader(pending, figures.extraColumns());

  // Each row as it was read, computed and written one at a time: its error told, its sheet
  // written, its results appended, and the results flushed, stopping when the results or the
  // figures fail. A sheet that is not written is that row's problem, and the batch goes on.
  const auto writeBlock = [&](RowBlock& block) {
    for (std::size_t i = 0; i < block.count && !outputFailed && !readFailed; ++i) {
      const fieldbook::FigureRow& row = block.rows[i];
      if (block.failed[i]) allComputed = false;
      if (row.error) {
        Tell(errors, Words(QT_TRANSLATE_NOOP("Batch", "%1:%2: 列 %3：%4"))
                         .arg(figuresPath)
                         .arg(row.line)
                         .arg(row.error->column, ui::RowFaultText(row.error->fault)));
      }
      bool sheetWritten = true;
      if (sheets != nullptr && block.runs[i]) {
        QString path;
        sheetWritten =
            sheets->Write(block.runs[i]->report, block.runs[i]->judgement, row.name, &path, &error);
        if (!sheetWritten) {
          Tell(errors, QStringLiteral("%1: %2").arg(path, error));
          writer.AppendRun(pending, row, block.runs[i]->report, block.runs[i]->judgement, error);
          allComputed = false;
        }
      }
      const std::size_t begin = i == 0 ? 0 : block.ends[i - 1];
      if (sheetWritten) pending.append(block.text, begin, block.ends[i] - begin);
      if (pending.size() >= kFlushAt) flush();
    }
  };

  // The blocks read and not yet written, in the file's order; blocks written are used again.
  std::deque<std::unique_ptr<RowBlock>> inFlight;
  std::vector<std::unique_ptr<RowBlock>> spare;
  const bool keepReports = sheets != nullptr;
  BlockComputer computer([&writer, grade, keepReports, &directionAngles](RowBlock& block) {
    ComputeBlock(writer, grade, block, keepReports, directionAngles);
  });
  bool readAll = false;
  while (!outputFailed && !readFailed) {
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
        ComputeBlock(writer, grade, *block, keepReports, directionAngles);
        block->done = true;
      }
      inFlight.push_back(std::move(block));
    } else if (inFlight.empty()) {
      break;
    } else {
      computer.Wait(*inFlight.front());
    }
    while (!inFlight.empty() && !outputFailed && !readFailed && computer.Done(*inFlight.front())) {
      writeBlock(*inFlight.front());
      spare.push_back(std::move(inFlight.front()));
      inFlight.pop_front();
    }
  }
  // Rows read ahead of a file that failed are not told; neither is the file's end.
  if (!outputFailed && !readFailed && !figures.readError().isEmpty()) {
    Tell(errors, QStringLiteral("%1: %2").arg(figuresPath, figures.readError()));
    readFailed = true;
  }
  flush();
  // Results cut short never take the place of an older file.
  if (readFailed || outputFailed) {
    output.Cancel();
  } else if (!output.Commit()) {
    outputFailed = true;
  }
  if (outputFailed && options.output.empty()) {
    // The same words as the command line's.
    Tell(errors, QCoreApplication::translate("CommandLine", "无法写入标准输出"));
  } else if (outputFailed) {
    Tell(errors, QStringLiteral("%1: %2").arg(outputPath, QString::fromLocal8Bit(output.error())));
  }
  if (outputFailed || readFailed) return 2;
  return allComputed ? 0 : 1;
}

}  // namespace velmora::app
