// The limits of a station observed by the direction method, and a station's reduction judged
// against them. The limits come from the table of horizontal angle observation by the direction
// method in GB 50026-2007 (table 3.3.8), by grade group and the instrument's class:
//   grade group         instrument   半测回归零差   一测回内 2C 互差   同一方向值各测回较差
//   四等 and above       1"           6              9                 6
//                        2"           8              13                9
//   一级 and below       2"           12             18                12
//                        6"           18             (not judged)      24
// The table has no 6" row for 四等 and above (such an instrument is not allowed there) and no 1"
// row for 一级 and below: a 1" instrument is held to the 2" row, the finer instrument to the
// limits of the coarser class the table lists.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "direction_reduction.h"
#include "grade.h"

namespace velmora {

enum class InstrumentClass { OneSecond, TwoSeconds, SixSeconds };

enum class GradeGroup { FourthOrderAndAbove, FirstClassAndBelow };

// The group of a grade; none for Grade::None.
std::optional<GradeGroup> GroupOf(Grade grade);

// One row of the table: its limits in seconds (none where the table judges nothing), and where
// the row comes from.
struct DirectionLimits {
  GradeGroup group;
  InstrumentClass instrument;
  double closing;                    // 半测回归零差
  std::optional<double> twoCSpread;  // 一测回内 2C 互差
  double roundSpread;                // 同一方向值各测回较差
  std::string_view source;
};

inline constexpr DirectionLimits kDirectionLimits[] = {
    {GradeGroup::FourthOrderAndAbove, InstrumentClass::OneSecond, 6, 9, 6,
     "GB 50026-2007 table 3.3.8"},
    {GradeGroup::FourthOrderAndAbove, InstrumentClass::TwoSeconds, 8, 13, 9,
     "GB 50026-2007 table 3.3.8"},
    {GradeGroup::FirstClassAndBelow, InstrumentClass::TwoSeconds, 12, 18, 12,
     "GB 50026-2007 table 3.3.8"},
    {GradeGroup::FirstClassAndBelow, InstrumentClass::SixSeconds, 18, std::nullopt, 24,
     "GB 50026-2007 table 3.3.8"},
};

// The row a grade and an instrument are judged by: none for Grade::None and for an instrument the
// grade does not allow (6" at 四等 and above); a 1" instrument below 四等 takes the 2" row.
std::optional<DirectionLimits> DirectionLimitsOf(Grade grade, InstrumentClass instrument);

// The three checks of a station, in the order a field book lists them.
enum class StationCheck { TwoCSpread, Closing, RoundSpread };
inline constexpr StationCheck kStationChecks[] = {StationCheck::TwoCSpread, StationCheck::Closing,
                                                  StationCheck::RoundSpread};

// One check of a station: its worst value (seconds) beside its limit, none where the table judges
// nothing, and the verdict: Beyond when the worst value as shown (ShownSeconds) exceeds the
// limit. A check the station has no value for (no round closes) is Within.
struct StationCheckJudgement {
  StationCheck check;
  std::optional<double> value;
  std::optional<double> limit;
  Verdict verdict = Verdict::Within;
};

// The station's worst value of a check; none for Closing when no round closes.
std::optional<double> WorstValue(const StationReduction& station, StationCheck check);

// The station's three checks judged against a row (the values alone, all Within, without one).
std::array<StationCheckJudgement, 3> JudgeStation(const StationReduction& station,
                                                  const std::optional<DirectionLimits>& limits);

}  // namespace velmora
