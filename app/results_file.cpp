#include "results_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>

#include "new_files.h"

namespace velmora::app {

namespace {

// How much of a results file is written before its writing to disk is started.
constexpr off_t kWritebackStep = 4 * 1024 * 1024;

// The descriptor a path names by number: /dev/stdout, /dev/fd/N, /proc/self/fd/N. Opening such a
// path anew would start at its beginning, or replace the file a shell opened for the program.
std::optional<int> NamedDescriptor(std::string_view path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
    if (path.substr(0, folder.size()) != folder) continue;
    const std::string number(path.substr(folder.size()));
    char* end = nullptr;
    const long descriptor = std::strtol(number.c_str(), &end, 10);
    if (!number.empty() && *end == '\0' && descriptor >= 0 && descriptor <= INT_MAX) {
      return static_cast<int>(descriptor);
    }
  }
  return std::nullopt;
}

}  // namespace

ResultsFile::~ResultsFile() {
  Cancel();
}

bool ResultsFile::Open(const std::string& path) {
  if (const std::optional<int> named = NamedDescriptor(path)) {
    // fcntl tells whether the descriptor is open at all.
    if (::fcntl(*named, F_GETFD) < 0) return Fail(errno);
    UseDescriptor(*named);
    return true;
  }
  struct stat status {};
  const bool exists = ::stat(path.c_str(), &status) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists && !S_ISREG(status.st_mode)) {
    // A device or a FIFO is written into; O_CREAT is not given, so nothing is made in its place.
    descriptor_ = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor_ < 0) return Fail(errno);
    ownsDescriptor_ = true;
    return true;
  }
  // A link is followed to the file it names, which is then replaced rather than the link.
  target_ = path;
  if (exists) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (real == nullptr) return Fail(errno);
    target_ = real;
    std::free(real);
  }
  descriptor_ = CreateTemporaryIn(FolderOf(target_), &temporary_);
  if (descriptor_ < 0) return Fail(errno);
  ownsDescriptor_ = true;
  // The results keep the old file's permissions, as an editor's save would.
  if (exists && ::fchmod(descriptor_, status.st_mode & 07777) != 0) return Fail(errno);
  return true;
}

void ResultsFile::UseDescriptor(int descriptor) {
  descriptor_ = descriptor;
  ownsDescriptor_ = false;
}

bool ResultsFile::Write(std::string_view bytes) {
  if (!WriteAll(descriptor_, bytes)) return Fail(errno);
  written_ += static_cast<off_t>(bytes.size());
  if (!temporary_.empty() && written_ - writebackStarted_ >= kWritebackStep) {
    // Starts writing to disk what is written so far without waiting for it, so that the sync
    // before the rename waits only for the last part. A failure shows again in that sync.
    ::sync_file_range(descriptor_, writebackStarted_, written_ - writebackStarted_,
                      SYNC_FILE_RANGE_WRITE);
    writebackStarted_ = written_;
  }
  return true;
}

bool ResultsFile::Commit() {
  if (temporary_.empty()) {
    if (ownsDescriptor_ && ::close(descriptor_) != 0) {
      ownsDescriptor_ = false;
      return Fail(errno);
    }
    ownsDescriptor_ = false;
    return true;
  }
  // A full disk can show only here, when the data reach it.
  if (::fsync(descriptor_) != 0) return Fail(errno);
  const int closed = ::close(descriptor_);
  ownsDescriptor_ = false;
  if (closed != 0) return Fail(errno);
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail(errno);
  temporary_.clear();
  return true;
}

void ResultsFile::Cancel() {
  if (ownsDescriptor_) ::close(descriptor_);
  ownsDescriptor_ = false;
  if (!temporary_.empty()) ::unlink(temporary_.c_str());
  temporary_.clear();
}

bool ResultsFile::Fail(int error) {
  error_ = Reason(error);
  Cancel();
  return false;
}

bool SameFile(const std::string& first, const std::string& second) {
  struct stat a {};
  struct stat b {};
  return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace velmora::app
