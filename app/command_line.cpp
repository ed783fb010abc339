#include "command_line.h"

#include <cstdio>
#include <string_view>

#include "velmora_version.h"

namespace velmora::app {
namespace {

constexpr const char* kUsage = "usage: velmora [--help | --version]\n";

constexpr const char* kHelp =
    "\n"
    "Velmora inserts a new point P outside a triangle of known points A, B and C and adjusts\n"
    "the eight observed angles of the braced quadrilateral by condition adjustment in two\n"
    "groups. The coordinates, the point name and the angles are typed into the window's\n"
    "prompts. The computation sheet of a run can be printed, copied, or saved as a PDF\n"
    "file where the operator chooses; the program writes no other file and keeps no\n"
    "settings.\n"
    "\n"
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";

// Writes the answer and reports a full disk or a closed pipe as status 1.
int Print(const char* first, const char* second) {
  std::fputs(first, stdout);
  if (second != nullptr) std::fputs(second, stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("velmora: cannot write to standard output\n", stderr);
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const argv[]) {
  if (argc <= 1) return std::nullopt;
  if (argc == 2) {
    const std::string_view argument = argv[1];
    if (argument == "--help") return Print(kUsage, kHelp);
    if (argument == "--version") return Print("velmora " VELMORA_VERSION "\n", nullptr);
  }
  std::fputs(kUsage, stderr);
  return 2;
}

}  // namespace velmora::app
