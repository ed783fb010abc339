#include "direction_reduction.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// An angle taken into [0, full turn).
double IntoFullTurn(double seconds) {
  const double wrapped = std::fmod(seconds, kSecondsPerFullTurn);
  return wrapped < 0 ? wrapped + kSecondsPerFullTurn : wrapped;
}

// A difference taken into (-half turn, half turn]: readings either side of zero differ little.
double IntoHalfTurns(double seconds) {
  const double wrapped = IntoFullTurn(seconds);
  return wrapped > kSecondsPerHalfTurn ? wrapped - kSecondsPerFullTurn : wrapped;
}

ReducedPointing Reduce(const FaceReadings& readings) {
  ReducedPointing pointing;
  pointing.readings = readings;
  // R +- 180 deg is R + half a turn taken near L; their difference is 2C.
  pointing.twoC = IntoHalfTurns(readings.left - (readings.right + kSecondsPerHalfTurn));
  pointing.mean = IntoFullTurn(readings.left - pointing.twoC / 2);
  return pointing;
}

double Spread(const std::vector<double>& values) {
  const auto [smallest, largest] = std::minmax_element(values.begin(), values.end());
  return *largest - *smallest;
}

}  // namespace

double ShownSeconds(double seconds) {
  // Whole microseconds of arc, then tenths, half to even, on whole numbers: exact for any angle.
  constexpr double kMicroPerSecond = 1e6;
  constexpr long long kMicroPerTenth = 100000;
  constexpr double kTenthsPerSecond = 10;
  const long long micro = std::llround(std::abs(seconds) * kMicroPerSecond);
  long long tenths = micro / kMicroPerTenth;
  const long long rest = micro % kMicroPerTenth;
  if (rest > kMicroPerTenth / 2 || (rest == kMicroPerTenth / 2 && tenths % 2 == 1)) ++tenths;
  const double shown = static_cast<double>(tenths) / kTenthsPerSecond;
  return seconds < 0 ? -shown : shown;
}

ReducedRound ReduceRound(const RoundReadings& round, int initial) {
  ReducedRound reduced;
  reduced.round = round.round;
  const std::vector<FaceReadings>& pointings = round.pointings;
  const bool closes = pointings.size() > 1 && pointings.back().target == pointings.front().target;
  const std::size_t directionCount = pointings.size() - (closes ? 1 : 0);
  std::vector<double> twoC;
  for (std::size_t i = 0; i < directionCount; ++i) {
    reduced.directions.push_back(Reduce(pointings[i]));
    twoC.push_back(reduced.directions.back().twoC);
  }
  if (closes) {
    reduced.closing = Reduce(pointings.back());
    twoC.push_back(reduced.closing->twoC);
    const FaceReadings& first = pointings.front();
    reduced.closingLeft = IntoHalfTurns(pointings.back().left - first.left);
    reduced.closingRight = IntoHalfTurns(pointings.back().right - first.right);
  }
  reduced.twoCSpread = Spread(twoC);

  const auto initialPointing =
      std::find_if(reduced.directions.begin(), reduced.directions.end(),
                   [initial](const ReducedPointing& p) { return p.readings.target == initial; });
  reduced.initialMean = initialPointing->mean;
  if (closes && initialPointing == reduced.directions.begin()) {
    // The two means of the initial direction lie close together, perhaps either side of zero.
    reduced.initialMean = IntoFullTurn(
        reduced.initialMean + IntoHalfTurns(reduced.closing->mean - reduced.initialMean) / 2);
  }
  // The initial direction is the zero of the others: 0 itself, whatever its two means.
  for (ReducedPointing& pointing : reduced.directions) {
    pointing.reduced =
        pointing.readings.target == initial ? 0 : IntoFullTurn(pointing.mean - reduced.initialMean);
  }
  if (reduced.closing) reduced.closing->reduced = 0;
  return reduced;
}

StationReduction ReduceStation(const std::vector<RoundReadings>& rounds) {
  StationReduction station;
  const int initial = rounds.front().pointings.front().target;
  for (const RoundReadings& round : rounds) station.rounds.push_back(ReduceRound(round, initial));
  for (const ReducedRound& round : station.rounds) {
    station.worstTwoCSpread = std::max(station.worstTwoCSpread, round.twoCSpread);
    for (const std::optional<double>& closing : {round.closingLeft, round.closingRight}) {
      if (closing)
        station.worstClosing = std::max(station.worstClosing.value_or(0), std::abs(*closing));
    }
  }
  for (const ReducedPointing& first : station.rounds.front().directions) {
    StationDirection direction;
    direction.target = first.readings.target;
    // Each round's value taken near the first round's, so that a direction close to the initial
    // one cannot straddle zero.
    std::vector<double> values;
    for (const ReducedRound& round : station.rounds) {
      const auto same = std::find_if(
          round.directions.begin(), round.directions.end(),
          [&direction](const ReducedPointing& p) { return p.readings.target == direction.target; });
      values.push_back(first.reduced + IntoHalfTurns(same->reduced - first.reduced));
    }
    double sum = 0;
    for (const double value : values) sum = sum + value;
    direction.mean = IntoFullTurn(sum / static_cast<double>(values.size()));
    direction.spread = Spread(values);
    station.worstRoundSpread = std::max(station.worstRoundSpread, direction.spread);
    station.directions.push_back(direction);
  }
  return station;
}

std::optional<double> MeanDirection(const StationReduction& station, int target) {
  for (const StationDirection& direction : station.directions) {
    if (direction.target == target) return direction.mean;
  }
  return std::nullopt;
}

std::array<double, 9> FigureAngles(
    const std::array<StationReduction, kFigurePointCount>& stations) {
  // Each angle: its station, the target of its first side, the target of its second.
  struct AngleSides {
    FigurePoint station, from, to;
  };
  using enum FigurePoint;
  constexpr AngleSides kAngles[] = {{B, P, A}, {A, B, C}, {A, C, P}, {P, A, B},
                                    {P, B, C}, {C, P, A}, {C, A, B}, {B, C, P}};
  std::array<double, 9> angles{};
  for (std::size_t i = 0; i < std::size(kAngles); ++i) {
    const AngleSides& sides = kAngles[i];
    const StationReduction& station = stations[static_cast<std::size_t>(sides.station)];
    angles[i + 1] = IntoFullTurn(*MeanDirection(station, static_cast<int>(sides.to)) -
                                 *MeanDirection(station, static_cast<int>(sides.from)));
  }
  return angles;
}

}  // namespace velmora
