// velmora --reduce: a file of direction readings reduced figure by figure, one results row each:
// the eight angles as packed texts to paste beside a figure's coordinates, each station's worst
// checks, and the verdict against a grade and an instrument class.
#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <cstdio>
#include <string>

#include "direction_file.h"
#include "figure_file.h"
#include "reduce_options.h"

namespace velmora::app {

// The program's answer to a --reduce command line: reads the options (the usage line and status 2
// when they are none), speaks the operator's language without a window, and runs the reduction.
int RunReduceProgram(int argc, char* argv[]);

// Runs the reduction and returns its exit status: 0 every figure reduced, 1 some figure's
// directions have a fault (told on `errors`, the row's status error), 2 a usage error or a file
// that could not be read or written. Expects a QCoreApplication.
int RunReduce(const ReduceOptions& options, std::FILE* errors);

// The angles b1..b8 (elements 1..8) of every figure of a directions file that reduces, as packed
// texts, by P's name; a figure with a fault is told on `errors` and left out. False, told, when the
// file cannot be read.
using FigureAngleTexts = QHash<QString, std::array<std::string, 9>>;
bool ReadFigureAngles(const QString& path, std::FILE* errors, FigureAngleTexts& angles);

// A figure row whose angle cells are empty takes its angles from its directions by P's name; a
// row whose name has none is a row with an empty cell b1.
void TakeAnglesFromDirections(fieldbook::FigureRow& row, const FigureAngleTexts& angles);

}  // namespace velmora::app
