#include "option_values.h"

namespace velmora::app {

bool ReadOptionValues(int argc, const char* const argv[],
                      std::initializer_list<OptionValue> options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    std::string* value = nullptr;
    for (const OptionValue& known : options) {
      if (known.option == option) value = known.value;
    }
    if (value == nullptr || !value->empty() || i + 1 >= argc || argv[i + 1][0] == '\0' ||
        argv[i + 1][0] == '-') {
      return false;
    }
    *value = argv[++i];
  }
  return true;
}

}  // namespace velmora::app
