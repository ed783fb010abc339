#include "direction_limits.h"

namespace velmora {

std::optional<GradeGroup> GroupOf(Grade grade) {
  switch (grade) {
    case Grade::None:
      return std::nullopt;
    case Grade::SecondOrder:
    case Grade::ThirdOrder:
    case Grade::FourthOrder:
      return GradeGroup::FourthOrderAndAbove;
    case Grade::FirstClass:
    case Grade::SecondClass:
      return GradeGroup::FirstClassAndBelow;
  }
  return std::nullopt;
}

std::optional<DirectionLimits> DirectionLimitsOf(Grade grade, InstrumentClass instrument) {
  const std::optional<GradeGroup> group = GroupOf(grade);
  if (!group) return std::nullopt;
  if (*group == GradeGroup::FirstClassAndBelow && instrument == InstrumentClass::OneSecond) {
    instrument = InstrumentClass::TwoSeconds;
  }
  for (const DirectionLimits& row : kDirectionLimits) {
    if (row.group == *group && row.instrument == instrument) return row;
  }
  return std::nullopt;
}

std::optional<double> WorstValue(const StationReduction& station, StationCheck check) {
  switch (check) {
    case StationCheck::TwoCSpread:
      return station.worstTwoCSpread;
    case StationCheck::Closing:
      return station.worstClosing;
    case StationCheck::RoundSpread:
      return station.worstRoundSpread;
  }
  return std::nullopt;
}

std::array<StationCheckJudgement, 3> JudgeStation(const StationReduction& station,
                                                  const std::optional<DirectionLimits>& limits) {
  std::array<StationCheckJudgement, 3> judged{};
  for (std::size_t i = 0; i < judged.size(); ++i) {
    StationCheckJudgement& judgement = judged[i];
    judgement.check = kStationChecks[i];
    judgement.value = WorstValue(station, judgement.check);
    if (limits) {
      switch (judgement.check) {
        case StationCheck::TwoCSpread:
          judgement.limit = limits->twoCSpread;
          break;
        case StationCheck::Closing:
          judgement.limit = limits->closing;
          break;
        case StationCheck::RoundSpread:
          judgement.limit = limits->roundSpread;
          break;
      }
    }
    if (judgement.value && judgement.limit && ShownSeconds(*judgement.value) > *judgement.limit) {
      judgement.verdict = Verdict::Beyond;
    }
  }
  return judged;
}

}  // namespace velmora
