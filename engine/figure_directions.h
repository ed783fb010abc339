// A figure's directions reduced and judged once: the four stations' reductions, the eight angles
// from their means, and each station's checks against the limits of a grade and an instrument.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "direction_limits.h"
#include "direction_reduction.h"
#include "grade.h"

namespace velmora {

enum class DirectionVerdict {
  NotJudged,         // Grade::None
  Within,            // every judged check within its limit
  Beyond,            // some check beyond its limit
  InstrumentBeyond,  // the grade does not allow the instrument: nothing else is judged
};

struct FigureDirections {
  std::array<StationReduction, kFigurePointCount> stations;  // in the order of FigurePoint
  std::array<double, 9> angles{};  // b1..b8 (elements 1..8), seconds, as FigureAngles
  Grade grade = Grade::None;
  InstrumentClass instrument = InstrumentClass::TwoSeconds;
  std::optional<DirectionLimits> limits;  // the row judged by; none when nothing is judged
  // Each station's checks, in the order of kStationChecks.
  std::array<std::array<StationCheckJudgement, 3>, kFigurePointCount> checks{};
  DirectionVerdict verdict = DirectionVerdict::NotJudged;
};

// Reduces the rounds of each station (order of FigurePoint; each observing the other three
// points, targets numbered as FigurePoint) and judges them.
FigureDirections ReduceFigure(
    const std::array<std::vector<RoundReadings>, kFigurePointCount>& stations, Grade grade,
    InstrumentClass instrument);

}  // namespace velmora

namespace velmora {

// Texts of the reduction as shown, each rounded in seconds by ShownSeconds: an angle (seconds) as
// packed D.MMSSs, "42.17453"; a check value (seconds) with its one decimal, "3.0".
std::string PackedAngleText(double seconds);
std::string CheckValueText(double seconds);

}  // namespace velmora
