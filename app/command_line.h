// The command line Velmora answers before any window or display exists: --help and --version
// print to standard output, --batch computes a file of figures without a display, anything else
// prints what is wrong and the usage line to standard error. Without arguments the program starts
// its window.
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

// The usage lines, for a command line that is none.
const char* UsageText();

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
  // The file of direction readings the angles of a figure whose b columns are empty come from.
  std::string directions;
  // What is wrong with the command line, untranslated, with %1 for the argument; null when
  // nothing is. Then the options are not to be used.
  const char* problem = nullptr;
  std::string problemArgument;
};

// True when an argument is --batch: the command line is then the batch mode's.
bool AsksForBatch(int argc, const char* const argv[]);

// The batch mode's options as given, or what is wrong with them. Prints nothing, so that it needs
// no QCoreApplication.
BatchOptions ReadBatchOptions(int argc, const char* const argv[]);

// Prints what is wrong with the batch's command line, then the usage line, to standard error, and
// returns the exit status 2. Expects a QCoreApplication, for the operator's language.
int TellBatchUsageError(const BatchOptions& options);

// Says what is wrong with the command line (untranslated words of the CommandLine context, %1 for
// the argument), then the usage line, on standard error. Returns 2, the status of a usage error.
int TellUsageProblem(const char* words, const std::string& argument);

}  // namespace velmora::app
