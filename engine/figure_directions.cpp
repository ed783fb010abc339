#include "figure_directions.h"

#include <charconv>

#include "angle_conversion.h"
#include "constants.h"
#include "numbers.h"

namespace velmora {

FigureDirections ReduceFigure(
    const std::array<std::vector<RoundReadings>, kFigurePointCount>& stations, Grade grade,
    InstrumentClass instrument) {
  FigureDirections figure;
  figure.grade = grade;
  figure.instrument = instrument;
  for (std::size_t s = 0; s < stations.size(); ++s) figure.stations[s] = ReduceStation(stations[s]);
  figure.angles = FigureAngles(figure.stations);
  figure.limits = DirectionLimitsOf(grade, instrument);
  if (grade == Grade::None) {
    figure.verdict = DirectionVerdict::NotJudged;
  } else if (!figure.limits) {
    figure.verdict = DirectionVerdict::InstrumentBeyond;
  } else {
    figure.verdict = DirectionVerdict::Within;
  }
  for (std::size_t s = 0; s < stations.size(); ++s) {
    figure.checks[s] = JudgeStation(figure.stations[s], figure.limits);
    for (const StationCheckJudgement& check : figure.checks[s]) {
      if (check.verdict == Verdict::Beyond) figure.verdict = DirectionVerdict::Beyond;
    }
  }
  return figure;
}

}  // namespace velmora

namespace velmora {

std::string PackedAngleText(double seconds) {
  // Rounded in seconds first, so that a tie of the seconds is decided there and not on a degree
  // value that cannot hold it exactly.
  return DegreesToPackedText(ShownSeconds(seconds) / SecondsPerDegree, kShownSecondDecimals);
}

std::string CheckValueText(double seconds) {
  char text[kNumberTextCapacity];
  // + 0.0 makes a rounded -0 a plain 0.
  const auto written = std::to_chars(text, text + sizeof text, ShownSeconds(seconds) + 0.0,
                                     std::chars_format::fixed, kShownSecondDecimals);
  return std::string(text, written.ptr);
}

}  // namespace velmora
