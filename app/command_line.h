// The command line Velmora answers before any window or display exists: --help and --version
// print to standard output, --batch computes a file of figures without a display, anything else
// prints the usage line to standard error. Without arguments the program starts its window.
#pragma once

#include <optional>
#include <string>

#include "grade.h"

namespace velmora::app {

// Whether the command line starts the window: no arguments, or --grade NAME with a grade's name.
// A batch command line is not asked about here.
bool StartsWindow(int argc, const char* const argv[]);

// Answers a command line that starts no window and returns the exit status: 0 for --help and
// --version, 1 if standard output cannot be written, 2 for any other argument or a grade that is
// none. Expects a QCoreApplication, so that the words come in the operator's language.
int AnswerCommandLine(int argc, const char* const argv[]);

// The grade of --grade NAME, for this session only; none without it.
std::optional<Grade> SessionGrade(int argc, const char* const argv[]);

// velmora --batch FIGURES.csv [-o RESULTS.csv] [--grade NAME] [--sheets DIR] [--drawings DIR],
// options in any order. An empty text is an option not given.
struct BatchOptions {
  std::string figures;   // the file of figures
  std::string output;    // the results file; standard output without it
  std::string grade;     // the grade the figures are judged against
  std::string sheets;    // the folder for the computation sheets
  std::string drawings;  // the folder for the figures drawn as SVG
};

// True when an argument is --batch: the command line is then the batch mode's.
bool AsksForBatch(int argc, const char* const argv[]);

// The batch mode's options, or nothing after printing the usage line to standard error.
std::optional<BatchOptions> ReadBatchOptions(int argc, const char* const argv[]);

}  // namespace velmora::app
