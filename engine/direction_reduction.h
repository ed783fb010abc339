// The direction method reduced as it is taught and checked: each round's face-left and face-right
// circle readings to 2C, mean readings and directions reduced to the initial one, then each
// station's mean of those directions over the rounds, and the eight angles of the figure from the
// means of its four stations.
//
// Units: every reading, 2C, mean, reduced direction and difference is in seconds of arc. Readings
// and directions lie in [0, full turn); 2C and the closing differences lie in (-half turn, half
// turn]. Nothing is rounded here: a view rounds to the 0.1" it shows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "constants.h"

namespace velmora {

inline constexpr double kSecondsPerFullTurn = FullTurn * SecondsPerDegree;
inline constexpr double kSecondsPerHalfTurn = StraightAngle * SecondsPerDegree;

// One pointing of a round: the target (an identity the caller chooses) and its two readings.
struct FaceReadings {
  int target = 0;
  double left = 0;   // face left, seconds
  double right = 0;  // face right, seconds
};

// One round as observed: face left clockwise from the initial target. When the last pointing
// repeats the initial target, the round closes on it (归零) and that pointing is the closing one.
// Expects at least one pointing and no target twice but for the closing pointing.
struct RoundReadings {
  int round = 0;  // the round's number, as the field book numbers it
  std::vector<FaceReadings> pointings;
};

// A pointing reduced: 2C = L - (R +- 180 deg), taken into (-half, half turn]; the mean reading
// L - 2C / 2, which is (L + (R +- 180 deg)) / 2 taken into [0, full turn); and the direction
// reduced to the initial one, mean - initial mean, in [0, full turn): 0 for the initial direction
// and the closing pointing.
struct ReducedPointing {
  FaceReadings readings;
  double twoC = 0;
  double mean = 0;
  double reduced = 0;
};

struct ReducedRound {
  int round = 0;
  // The directions in observing order, the closing pointing not among them.
  std::vector<ReducedPointing> directions;
  // The closing pointing, when the round closes.
  std::optional<ReducedPointing> closing;
  // The mean of the station's initial direction that the round reduces to: when the round starts
  // on it and closes, the mean of its two mean readings, else its one mean reading.
  double initialMean = 0;
  // The half-rounds' closing differences (归零差), closing reading less initial reading: face left
  // and face right; none when the round does not close.
  std::optional<double> closingLeft;
  std::optional<double> closingRight;
  // The spread (largest less smallest) of 2C over the round's pointings, the closing one included.
  double twoCSpread = 0;
};

// A station's mean of one direction over its rounds.
struct StationDirection {
  int target = 0;
  double mean = 0;    // the mean of the reduced directions, [0, full turn)
  double spread = 0;  // largest less smallest reduced direction over the rounds (测回较差)
};

struct StationReduction {
  std::vector<ReducedRound> rounds;
  // The directions in the first round's order, the initial one first (mean 0).
  std::vector<StationDirection> directions;
  // The worst of each check over the rounds and directions: the largest 2C spread, the largest
  // |closing difference| of a half-round (none when no round closes), the largest spread of a
  // direction over the rounds.
  double worstTwoCSpread = 0;
  std::optional<double> worstClosing;
  double worstRoundSpread = 0;
};

// Reduces one round to the target `initial` (the station's initial direction), which the round
// must observe.
ReducedRound ReduceRound(const RoundReadings& round, int initial);

// Reduces a station's rounds, each to the first round's initial target, and takes each
// direction's mean over the rounds. Expects at least one round, and every round to observe the
// targets of the first.
StationReduction ReduceStation(const std::vector<RoundReadings>& rounds);

// The station's mean direction to a target; none when it was not observed.
std::optional<double> MeanDirection(const StationReduction& station, int target);

// A value in seconds as shown, to 0.1": rounded half to even (the surveyor's rule), after the
// noise of the arithmetic below 1e-6" has been rounded off, so that a mean that is exactly a tie
// (the mean of 12.1 and 12.2) is decided as one. Symmetric about zero.
inline constexpr int kShownSecondDecimals = 1;
double ShownSeconds(double seconds);

// The four points of the figure, the targets of its directions.
enum class FigurePoint { A, B, C, P };
inline constexpr int kFigurePointCount = 4;

// The eight observed angles b1..b8 (elements 1..8, seconds, [0, full turn)) from the means of the
// four stations (in the order of FigurePoint, targets numbered as FigurePoint), each clockwise from
// its first side to its second: b1 BP to BA, b2 AB to AC, b3 AC to AP, b4 PA to PB, b5 PB to PC,
// b6 CP to CA, b7 CA to CB, b8 BC to BP. Expects each station to observe the other three points.
std::array<double, 9> FigureAngles(const std::array<StationReduction, kFigurePointCount>& stations);

}  // namespace velmora
