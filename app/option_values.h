// The options of a command line that each take one value, in any order.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmora::app {

struct OptionValue {
  std::string_view option;  // "-o", "--grade"
  std::string* value;       // where its value goes
};

// What is wrong with a command line: untranslated words (context CommandLine) with %1 for the
// argument they are about.
struct OptionProblem {
  const char* words = nullptr;
  std::string argument;
};

// Fills the values from argv[1..]. Null when every argument is a known option given once, followed
// by a value that is neither empty nor an option; else the first problem: `unknownWords` for an
// argument that is no option of this command line, or an option given twice or without its value.
OptionProblem ReadOptionValues(int argc, const char* const argv[],
                               std::initializer_list<OptionValue> options,
                               const char* unknownWords);

}  // namespace velmora::app
