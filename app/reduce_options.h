// velmora --reduce DIRECTIONS.csv [-o OUT.csv] [--grade NAME] [--instrument 1|2|6]: the command
// line of reducing a file of direction readings, options in any order.
#pragma once

#include <optional>
#include <string>

namespace velmora::app {

// An empty text is an option not given.
struct ReduceOptions {
  std::string directions;  // the file of direction readings
  std::string output;      // the results file; standard output without it
  std::string grade;       // the grade the stations are judged against
  std::string instrument;  // the instrument's class: 1, 2 or 6 (seconds)
};

// True when an argument is --reduce: the command line is then the reduction's.
bool AsksForReduce(int argc, const char* const argv[]);

// The reduction's options, or nothing after printing the usage line to standard error.
std::optional<ReduceOptions> ReadReduceOptions(int argc, const char* const argv[]);

}  // namespace velmora::app
