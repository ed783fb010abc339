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

// Fills the values from argv[1..]: true when every argument is a known option given once, followed
// by a value that is neither empty nor an option.
bool ReadOptionValues(int argc, const char* const argv[],
                      std::initializer_list<OptionValue> options);

}  // namespace velmora::app
