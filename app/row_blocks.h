// The batch mode's rows in blocks, computed on a second thread while the first reads the blocks
// after them and writes those before: a block's results are text, written in the input's order,
// and only a few blocks are held at a time, so memory stays flat.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "figure_file.h"
#include "run_judgement.h"
#include "run_report.h"

namespace velmora::app {

// A figure's run with its judgement, kept for its sheet.
struct JudgedRun {
  RunReport report;
  RunJudgement judgement;
};

// Rows of the file, one after another, with their results once computed.
struct RowBlock {
  std::vector<fieldbook::FigureRow> rows;  // the first `count` are this block's
  std::size_t count = 0;
  std::string text;               // the results rows, one after another
  std::vector<std::size_t> ends;  // where each row's results end in text
  std::vector<char> failed;       // whether each row failed or was no figure
  // With sheets: each figure's run, for the sheet written in order.
  std::vector<std::optional<JudgedRun>> runs;
  bool done = false;  // computed; guarded by its BlockComputer's lock once handed to it
};

// A thread that computes the blocks handed to it, in turn, while the caller goes on.
class BlockComputer {
 public:
  explicit BlockComputer(std::function<void(RowBlock&)> compute);
  // Stops after the block being computed, leaving any others undone.
  ~BlockComputer();
  BlockComputer(const BlockComputer&) = delete;
  BlockComputer& operator=(const BlockComputer&) = delete;

  // Hands the block over unless `limit` blocks already wait; false leaves it to the caller.
  bool Offer(RowBlock& block, std::size_t limit);
  // Whether the block handed over has been computed, without waiting.
  bool Done(const RowBlock& block);
  // Waits until the block handed over has been computed.
  void Wait(const RowBlock& block);

 private:
  void Work();

  std::function<void(RowBlock&)> compute_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<RowBlock*> waiting_;
  bool closing_ = false;
  std::thread thread_;  // last, so that it starts once the rest is made
};

}  // namespace velmora::app
