// The direction method on a textbook station of four directions in two rounds, worked by hand;
// readings either side of zero; the eight angles of the worked example's figure; the limits table
// and the judging of a station at its boundaries.
#include "direction_reduction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "constants.h"
#include "direction_limits.h"
#include "figure_directions.h"

namespace velmora {
namespace {

// Seconds of degrees, minutes and seconds.
constexpr double Dms(double d, double m, double s) {
  return d * 3600 + m * 60 + s;
}

constexpr double kTolerance = 1e-9;  // seconds: the arithmetic's noise, far below the 0.1" shown

// Station O observing A, B, C, D in two rounds, each closing on A (targets numbered 0..3).
std::vector<RoundReadings> TextbookStation() {
  return {
      {1,
       {{0, Dms(0, 2, 36), Dms(180, 2, 42)},
        {1, Dms(70, 23, 36), Dms(250, 23, 42)},
        {2, Dms(228, 19, 24), Dms(48, 19, 30)},
        {3, Dms(254, 17, 54), Dms(74, 17, 54)},
        {0, Dms(0, 2, 30), Dms(180, 2, 36)}}},
      {2,
       {{0, Dms(90, 3, 12), Dms(270, 3, 12)},
        {1, Dms(160, 24, 6), Dms(340, 23, 54)},
        {2, Dms(318, 20, 0), Dms(138, 19, 54)},
        {3, Dms(344, 18, 30), Dms(164, 18, 24)},
        {0, Dms(90, 3, 18), Dms(270, 3, 12)}}},
  };
}

TEST(DirectionReduction, TextbookStationRoundByRound) {
  const StationReduction station = ReduceStation(TextbookStation());
  ASSERT_EQ(station.rounds.size(), 2u);
  struct Expected {
    double twoC, mean, reduced;
  };
  // By hand: 2C = L - (R +- 180), mean = (L + (R +- 180)) / 2, reduced = mean - initial mean,
  // the initial mean being the mean of the first and the closing pointings.
  const Expected first[] = {{-6, Dms(0, 2, 39), 0},
                            {-6, Dms(70, 23, 39), Dms(70, 21, 3)},
                            {-6, Dms(228, 19, 27), Dms(228, 16, 51)},
                            {0, Dms(254, 17, 54), Dms(254, 15, 18)}};
  const Expected second[] = {{0, Dms(90, 3, 12), 0},
                             {12, Dms(160, 24, 0), Dms(70, 20, 46.5)},
                             {6, Dms(318, 19, 57), Dms(228, 16, 43.5)},
                             {6, Dms(344, 18, 27), Dms(254, 15, 13.5)}};
  for (int r = 0; r < 2; ++r) {
    const ReducedRound& round = station.rounds[static_cast<std::size_t>(r)];
    const Expected* expected = r == 0 ? first : second;
    SCOPED_TRACE(r + 1);
    ASSERT_EQ(round.directions.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_NEAR(round.directions[i].twoC, expected[i].twoC, kTolerance);
      EXPECT_NEAR(round.directions[i].mean, expected[i].mean, kTolerance);
      // The initial direction is 0, though its first mean is 1.5" below the initial mean.
      EXPECT_NEAR(round.directions[i].reduced, expected[i].reduced, kTolerance);
    }
    ASSERT_TRUE(round.closing && round.closingLeft && round.closingRight);
  }
  EXPECT_NEAR(station.rounds[0].initialMean, Dms(0, 2, 36), kTolerance);
  EXPECT_NEAR(station.rounds[1].initialMean, Dms(90, 3, 13.5), kTolerance);
  EXPECT_NEAR(*station.rounds[0].closingLeft, -6, kTolerance);
  EXPECT_NEAR(*station.rounds[0].closingRight, -6, kTolerance);
  EXPECT_NEAR(*station.rounds[1].closingLeft, 6, kTolerance);
  EXPECT_NEAR(*station.rounds[1].closingRight, 0, kTolerance);
  EXPECT_NEAR(station.rounds[0].twoCSpread, 6, kTolerance);
  EXPECT_NEAR(station.rounds[1].twoCSpread, 12, kTolerance);
}

TEST(DirectionReduction, TextbookStationMeansAndChecks) {
  const StationReduction station = ReduceStation(TextbookStation());
  struct Expected {
    int target;
    double mean, spread;
  };
  const Expected expected[] = {{0, 0, 0},
                               {1, Dms(70, 20, 54.75), 16.5},
                               {2, Dms(228, 16, 47.25), 7.5},
                               {3, Dms(254, 15, 15.75), 4.5}};
  ASSERT_EQ(station.directions.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(station.directions[i].target, expected[i].target);
    EXPECT_NEAR(station.directions[i].mean, expected[i].mean, kTolerance);
    EXPECT_NEAR(station.directions[i].spread, expected[i].spread, kTolerance);
  }
  EXPECT_NEAR(station.worstTwoCSpread, 12, kTolerance);
  EXPECT_NEAR(*station.worstClosing, 6, kTolerance);
  EXPECT_NEAR(station.worstRoundSpread, 16.5, kTolerance);
  // Shown half to even: 54.75" is 54.8", 47.25" is 47.2", 15.75" is 15.8".
  EXPECT_EQ(PackedAngleText(station.directions[1].mean), "70.20548");
  EXPECT_EQ(PackedAngleText(station.directions[2].mean), "228.16472");
  EXPECT_EQ(PackedAngleText(station.directions[3].mean), "254.15158");
  EXPECT_EQ(CheckValueText(station.worstRoundSpread), "16.5");
}

TEST(DirectionReduction, ReadingsEitherSideOfZero) {
  struct Case {
    const char* name;
    RoundReadings round;
    double twoC, initialMean, reduced;  // reduced: of the second direction
  };
  const Case cases[] = {
      // Face left just below a full turn, face right just above half a turn: 2C is -6, not
      // 1295994, and the mean 0°00'01".
      {"left below zero",
       {1, {{0, Dms(359, 59, 58), Dms(180, 0, 4)}, {1, Dms(10, 0, 0), Dms(190, 0, 0)}}},
       -6,
       1,
       Dms(9, 59, 59)},
      {"right below half a turn",
       {1, {{0, Dms(0, 0, 2), Dms(179, 59, 56)}, {1, Dms(10, 0, 0), Dms(190, 0, 0)}}},
       6,
       Dms(359, 59, 59),
       Dms(10, 0, 1)},
      // The closing mean on the other side of zero from the first: their mean is near zero.
      {"closing across zero",
       {1,
        {{0, Dms(0, 0, 2), Dms(180, 0, 2)},
         {1, Dms(10, 0, 0), Dms(190, 0, 0)},
         {0, Dms(359, 59, 58), Dms(179, 59, 58)}}},
       0,
       0,
       Dms(10, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReducedRound round = ReduceRound(c.round, 0);
    EXPECT_NEAR(round.directions[0].twoC, c.twoC, kTolerance);
    EXPECT_NEAR(round.initialMean, c.initialMean, kTolerance);
    EXPECT_NEAR(round.directions[1].reduced, c.reduced, kTolerance);
  }
  const ReducedRound closing = ReduceRound(cases[2].round, 0);
  EXPECT_NEAR(*closing.closingLeft, -4, kTolerance);
  EXPECT_NEAR(*closing.closingRight, -4, kTolerance);
  // The station's worst closing is the largest in size.
  EXPECT_NEAR(*ReduceStation({cases[2].round}).worstClosing, 4, kTolerance);
}

TEST(DirectionReduction, RoundWithoutClosing) {
  std::vector<RoundReadings> rounds = TextbookStation();
  for (RoundReadings& round : rounds) round.pointings.pop_back();
  const StationReduction station = ReduceStation(rounds);
  EXPECT_FALSE(station.worstClosing.has_value());
  EXPECT_FALSE(station.rounds[0].closing.has_value());
  EXPECT_NEAR(station.rounds[0].initialMean, Dms(0, 2, 39), kTolerance);
  EXPECT_NEAR(station.rounds[0].directions[1].reduced, Dms(70, 21, 0), kTolerance);
  EXPECT_NEAR(station.worstTwoCSpread, 12, kTolerance);
}

// The worked example's figure: A (5000, 3000), B (6200, 4000), C (5100, 5200), P (3900, 4100),
// X north. Each station reads the azimuths turned by a circle setting of its own, so the angles
// are differences of azimuths that the adjustment's b1..b8 are near.
TEST(DirectionReduction, FigureAnglesOfTheWorkedExample) {
  const double x[] = {5000, 6200, 5100, 3900};
  const double y[] = {3000, 4000, 5200, 4100};
  const auto azimuth = [&](int from, int to) {
    const double degrees = std::atan2(y[to] - y[from], x[to] - x[from]) * 180 / std::numbers::pi;
    return (degrees < 0 ? degrees + FullTurn : degrees) * SecondsPerDegree;
  };
  std::array<std::vector<RoundReadings>, kFigurePointCount> rounds;
  for (int station = 0; station < kFigurePointCount; ++station) {
    RoundReadings round{1, {}};
    const double setting = Dms(37.0 * station, 11, 0);
    for (int target = 0; target < kFigurePointCount; ++target) {
      if (target == station) continue;
      const double reading = std::fmod(azimuth(station, target) + setting, kSecondsPerFullTurn);
      round.pointings.push_back(
          {target, reading, std::fmod(reading + kSecondsPerHalfTurn, kSecondsPerFullTurn)});
    }
    rounds[static_cast<std::size_t>(station)] = {round};
  }
  const FigureDirections figure = ReduceFigure(rounds, Grade::None, InstrumentClass::TwoSeconds);
  // The observed angles of the worked example, to within the field's errors of a few seconds.
  const double observed[] = {Dms(42, 17, 45), Dms(47, 35, 29), Dms(47, 36, 13), Dms(42, 30, 39),
                             Dms(44, 59, 57), Dms(44, 53, 15), Dms(45, 6, 46),  Dms(45, 0, 5)};
  for (std::size_t i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(figure.angles[i], observed[i - 1], 60);
  }
  // The triangles ABP (b1..b4) and BCP (b5..b8) close exactly on true directions.
  EXPECT_NEAR(figure.angles[1] + figure.angles[2] + figure.angles[3] + figure.angles[4],
              kSecondsPerHalfTurn, 1e-6);
  EXPECT_NEAR(figure.angles[5] + figure.angles[6] + figure.angles[7] + figure.angles[8],
              kSecondsPerHalfTurn, 1e-6);
  EXPECT_EQ(figure.verdict, DirectionVerdict::NotJudged);
}

TEST(DirectionLimits, TableByGradeAndInstrument) {
  struct Case {
    Grade grade;
    InstrumentClass instrument;
    std::optional<double> closing, twoC, rounds;  // no closing: no row
  };
  using enum InstrumentClass;
  const Case cases[] = {
      {Grade::SecondOrder, OneSecond, 6, 9, 6},     {Grade::FourthOrder, OneSecond, 6, 9, 6},
      {Grade::ThirdOrder, TwoSeconds, 8, 13, 9},    {Grade::FourthOrder, SixSeconds, {}, {}, {}},
      {Grade::FirstClass, OneSecond, 12, 18, 12},   {Grade::FirstClass, TwoSeconds, 12, 18, 12},
      {Grade::SecondClass, SixSeconds, 18, {}, 24}, {Grade::None, TwoSeconds, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.grade) * 10 + static_cast<int>(c.instrument));
    const std::optional<DirectionLimits> limits = DirectionLimitsOf(c.grade, c.instrument);
    ASSERT_EQ(limits.has_value(), c.closing.has_value());
    if (!limits) continue;
    EXPECT_EQ(limits->closing, *c.closing);
    EXPECT_EQ(limits->twoCSpread, c.twoC);
    EXPECT_EQ(limits->roundSpread, *c.rounds);
    EXPECT_FALSE(limits->source.empty());
  }
}

TEST(DirectionLimits, JudgedAsShown) {
  struct Case {
    double twoC, rounds;
    std::optional<double> closing;
    Verdict twoCVerdict, closingVerdict, roundsVerdict;
  };
  // 四等, 2" class: 13, 8, 9. A value is judged as shown to 0.1", ties to even: 9.05 is 9.0.
  using enum Verdict;
  const Case cases[] = {
      {13.0, 9.0, 8.0, Within, Within, Within},
      {13.04, 9.05, 8.04, Within, Within, Within},
      {13.05, 9.15, 8.05, Within, Within, Beyond},
      {13.15, 9.0, std::nullopt, Beyond, Within, Within},
      {13.06, 8.0, 8.1, Beyond, Beyond, Within},
  };
  const std::optional<DirectionLimits> limits =
      DirectionLimitsOf(Grade::FourthOrder, InstrumentClass::TwoSeconds);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.twoC);
    StationReduction station;
    station.worstTwoCSpread = c.twoC;
    station.worstRoundSpread = c.rounds;
    station.worstClosing = c.closing;
    const auto judged = JudgeStation(station, limits);
    EXPECT_EQ(judged[0].check, StationCheck::TwoCSpread);
    EXPECT_EQ(judged[0].verdict, c.twoCVerdict);
    EXPECT_EQ(judged[1].verdict, c.closingVerdict);
    EXPECT_EQ(judged[2].verdict, c.roundsVerdict);
    EXPECT_EQ(judged[1].value.has_value(), c.closing.has_value());
  }
  // The 6" class judges no 2C, however large.
  StationReduction wide;
  wide.worstTwoCSpread = 100;
  const auto judged =
      JudgeStation(wide, DirectionLimitsOf(Grade::FirstClass, InstrumentClass::SixSeconds));
  EXPECT_EQ(judged[0].verdict, Verdict::Within);
  EXPECT_FALSE(judged[0].limit.has_value());
}

TEST(DirectionLimits, FigureVerdict) {
  // O's first three directions at every station, its targets 0, 1, 2 named the other points.
  std::array<std::vector<RoundReadings>, kFigurePointCount> rounds;
  for (int station = 0; station < kFigurePointCount; ++station) {
    std::vector<RoundReadings> three = TextbookStation();
    for (RoundReadings& round : three) {
      round.pointings.erase(round.pointings.begin() + 3);
      for (FaceReadings& pointing : round.pointings) {
        pointing.target = pointing.target < station ? pointing.target : pointing.target + 1;
      }
    }
    rounds[static_cast<std::size_t>(station)] = three;
  }
  // Round spreads 16.5" and 7.5": beyond 9" at 四等, within 24" with a 6" instrument at 一级.
  EXPECT_EQ(ReduceFigure(rounds, Grade::FourthOrder, InstrumentClass::TwoSeconds).verdict,
            DirectionVerdict::Beyond);
  EXPECT_EQ(ReduceFigure(rounds, Grade::FirstClass, InstrumentClass::SixSeconds).verdict,
            DirectionVerdict::Within);
  EXPECT_EQ(ReduceFigure(rounds, Grade::ThirdOrder, InstrumentClass::SixSeconds).verdict,
            DirectionVerdict::InstrumentBeyond);
  EXPECT_EQ(ReduceFigure(rounds, Grade::None, InstrumentClass::SixSeconds).verdict,
            DirectionVerdict::NotJudged);
}

}  // namespace
}  // namespace velmora
