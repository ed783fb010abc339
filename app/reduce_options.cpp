#include "reduce_options.h"

#include <QtGlobal>
#include <cstdio>
#include <string_view>

#include "command_line.h"
#include "option_values.h"

namespace velmora::app {

bool AsksForReduce(int argc, const char* const argv[]) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--reduce") return true;
  }
  return false;
}

std::optional<ReduceOptions> ReadReduceOptions(int argc, const char* const argv[]) {
  ReduceOptions options;
  const OptionProblem problem =
      ReadOptionValues(argc, argv,
                       {{"--reduce", &options.directions},
                        {"-o", &options.output},
                        {"--grade", &options.grade},
                        {"--instrument", &options.instrument}},
                       QT_TRANSLATE_NOOP("CommandLine", "--reduce 不接受 %1"));
  if (problem.words != nullptr) {
    TellUsageProblem(problem.words, problem.argument);
    return std::nullopt;
  }
  if (!options.directions.empty()) return options;
  std::fputs(UsageText(), stderr);
  return std::nullopt;
}

}  // namespace velmora::app
