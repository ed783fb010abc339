// The command line Velmora answers before any window or display exists: --help and --version
// print to standard output, anything else prints the usage line to standard error. Without
// arguments the program starts its window; its input comes only through the window's prompts.
#pragma once

#include <optional>

namespace velmora::app {

// The exit status of a command line answered without the window (0 for --help and --version,
// 1 if standard output cannot be written, 2 for any other argument), or nothing when there are
// no arguments and the window is to start.
std::optional<int> AnswerCommandLine(int argc, const char* const argv[]);

}  // namespace velmora::app
