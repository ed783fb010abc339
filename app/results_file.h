// Where the batch's results go. A regular file, or a name no file has yet, gets them whole or not
// at all: they are written beside it and take its place only once complete, so that a failed
// write (a full disk) leaves the old file exactly as it was. Anything else, a device, a FIFO or
// an open descriptor such as /dev/stdout, is written into as it is and never replaced.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace velmora::app {

class ResultsFile {
 public:
  ResultsFile() = default;
  // A results file neither committed nor cancelled is cancelled.
  ~ResultsFile();
  ResultsFile(const ResultsFile&) = delete;
  ResultsFile& operator=(const ResultsFile&) = delete;

  // Opens the path for the results; false with errno's reason (Reason).
  bool Open(const std::string& path);
  // Writes into an open descriptor, such as standard output, which stays open.
  void UseDescriptor(int descriptor);

  // Writes all of the bytes; false, with the reason, when they could not all be written.
  bool Write(std::string_view bytes);
  // Makes the results final: a file written beside its place is synced and takes it. False with
  // the reason; the old file is then as it was.
  bool Commit();
  // Gives up the results: a file written beside its place is removed, the old file untouched.
  void Cancel();

  // Why the last call failed, in the operator's language.
  const std::string& error() const { return error_; }

 private:
  bool Fail(int error);

  int descriptor_ = -1;
  bool ownsDescriptor_ = false;
  std::string temporary_;  // the file written beside its place, or empty
  std::string target_;     // the place it takes on Commit
  off_t written_ = 0;
  off_t writebackStarted_ = 0;
  std::string error_;
};

// Whether two paths name the same file, links followed (same device and inode); false when
// either is not there.
bool SameFile(const std::string& first, const std::string& second);

}  // namespace velmora::app
