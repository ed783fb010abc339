// Files that get their name only once they are whole: written under a temporary name in the
// folder they go in, then given their name in one step, so that a reader, a failed write or a
// second program never sees a part of one. Plain POSIX calls, so that each failure keeps the
// file system's own reason (errno).
#pragma once

#include <string>
#include <string_view>

namespace velmora::app {

// Creates a new, empty file of a name no file has in `folder` (".velmora-" and random letters),
// open for writing, with the mode a new file gets (0666 less the umask). Returns its descriptor
// and sets `path`, or -1 with errno.
int CreateTemporaryIn(const std::string& folder, std::string* path);

// Writes all of `bytes`, going on after a write that took only part of them; false with errno.
bool WriteAll(int descriptor, std::string_view bytes);

// Gives the file at `from` the name `to` only if no file, folder or link of that name exists:
// in one step, so that nothing made there meanwhile is replaced and no link at `to` is followed.
// Returns 0, or errno (EEXIST when `to` is taken).
int NameWithoutReplacing(const std::string& from, const std::string& to);

// The folder of a path, "." for a bare name.
std::string FolderOf(const std::string& path);

// The file system's reason for errno, in the operator's language as the C library gives it.
std::string Reason(int error);

}  // namespace velmora::app
