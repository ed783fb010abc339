#include "row_blocks.h"

#include <utility>

namespace velmora::app {

BlockComputer::BlockComputer(std::function<void(RowBlock&)> compute)
    : compute_(std::move(compute)), thread_([this] { Work(); }) {}

BlockComputer::~BlockComputer() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    closing_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool BlockComputer::Offer(RowBlock& block, std::size_t limit) {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    if (waiting_.size() >= limit) return false;
    block.done = false;
    waiting_.push_back(&block);
  }
  changed_.notify_all();
  return true;
}

bool BlockComputer::Done(const RowBlock& block) {
  const std::lock_guard<std::mutex> hold(lock_);
  return block.done;
}

void BlockComputer::Wait(const RowBlock& block) {
  std::unique_lock<std::mutex> hold(lock_);
  changed_.wait(hold, [&block] { return block.done; });
}

void BlockComputer::Work() {
  std::unique_lock<std::mutex> hold(lock_);
  for (;;) {
    changed_.wait(hold, [this] { return closing_ || !waiting_.empty(); });
    if (closing_) return;
    RowBlock& block = *waiting_.front();
    hold.unlock();
    compute_(block);
    hold.lock();
    waiting_.pop_front();
    block.done = true;
    changed_.notify_all();
  }
}

}  // namespace velmora::app
