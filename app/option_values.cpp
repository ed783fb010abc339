#include "option_values.h"

#include <QtGlobal>

namespace velmora::app {

OptionProblem ReadOptionValues(int argc, const char* const argv[],
                               std::initializer_list<OptionValue> options,
                               const char* unknownWords) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view option = argv[i];
    std::string* value = nullptr;
    for (const OptionValue& known : options) {
      if (known.option == option) value = known.value;
    }
    const char* words = nullptr;
    if (value == nullptr) {
      words = unknownWords;
    } else if (!value->empty()) {
      words = QT_TRANSLATE_NOOP("CommandLine", "%1 给了两次");
    } else if (i + 1 >= argc || argv[i + 1][0] == '\0' || argv[i + 1][0] == '-') {
      words = QT_TRANSLATE_NOOP("CommandLine", "%1 后面缺少值");
    }
    if (words != nullptr) return OptionProblem{words, std::string(option)};
    *value = argv[++i];
  }
  return {};
}

}  // namespace velmora::app
