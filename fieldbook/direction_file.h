// Reading a file of direction readings, one pointing a row: a header row names the columns name,
// station, round, target, left and right in any order, and any further columns are carried along.
// UTF-8 with or without a byte-order mark, or else GB18030, as figure files are. The rows of one
// figure (its P's name) give, station by station and round by round, the pointings in the
// observing order; a row repeating a round's first target at its end closes the round. A figure
// with any fault is kept with its first fault only, and none of its rounds. The whole file is read
// at once: a field book is small. Qt Core only.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "direction_reduction.h"

namespace velmora::fieldbook {

inline constexpr int kDirectionColumnCount = 6;
extern const std::array<const char*, kDirectionColumnCount> kDirectionColumns;

// Why a figure's directions cannot be reduced.
enum class DirectionFault {
  MissingCell,      // the row ends before the column
  EmptyCell,        // the cell holds nothing (a missing face among them)
  Unreadable,       // the cell's bytes are not text in the file's encoding
  UnclosedQuote,    // the file ends inside the cell's quotes
  TooLong,          // the row is longer than any row can be
  ExtraCell,        // the row has more cells than the header has columns
  UnknownPoint,     // a station or target that is not A, B, C or P
  NotARound,        // a round that is not a whole number from 1
  NotAReading,      // not a packed angle D.MMSS: no number, negative, or minutes or seconds of 60
  FullTurn,         // a reading of 360 degrees or more
  TargetIsStation,  // the station observes itself
  TargetTwice,      // a target observed twice in a round, other than the closing pointing
  TargetCount,      // a station with other than three targets
  MissingTarget,    // a round without a target that the station's other rounds observe (detail)
  MissingStation,   // the figure has no readings at this station (detail)
};

struct DirectionError {
  long long line = 0;  // from 1
  QString column;      // the header's name for it
  DirectionFault fault = DirectionFault::EmptyCell;
  QString detail;  // the point a MissingTarget or MissingStation names
};

struct DirectionFigure {
  long long line = 0;  // the line of the figure's first row
  QString name;        // P's name, as written
  QStringList extra;   // the extra cells of the figure's first row, in the header's order
  // The rounds of each station, in the order of FigurePoint, by ascending round number; targets
  // numbered as FigurePoint, readings in seconds.
  std::array<std::vector<RoundReadings>, kFigurePointCount> stations;
  std::optional<DirectionError> error;
};

struct DirectionFile {
  QString encoding;                      // "UTF-8" or "GB18030"
  QStringList extraNames;                // the header's names of the further columns
  std::vector<DirectionFigure> figures;  // in the order of their first rows
};

// Reads the file; false, with the reason, when it cannot be opened or read, has no header, lacks
// one of the six columns or names one twice.
bool ReadDirectionFile(const QString& path, DirectionFile& file, QString* error);

}  // namespace velmora::fieldbook
