// Every text of a run on figures chosen so that each shows one rule the worked example cannot: the
// route of the weight functions, 1/m whatever the shortest known side, the truncation of 1/m, the
// wraps of the azimuths of BP and CP and of the fixed angle at A, and errors large enough to part
// the three points of P. The expected texts were worked out from the formulas of the method, one
// double operation at a time, by a short script written apart from this program (1/m from the
// same mLogSide, which the former texts 1000 trunc(shortest side / mLogSide) bound); a parametric
// least-squares adjustment of the same angles puts P within 0.002 mm of every row's points
// (0.3 mm for the row with errors of up to a minute, whose pole condition is linearised far from
// its solution).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "formed_with_route.h"
#include "run.h"
#include "weight_reciprocals.h"

namespace velmora {
namespace {

struct FigureCase {
  const char* rule;
  KnownPoints known;
  std::array<std::string_view, 8> angles;
  std::array<std::string_view, kQuantityCount> stated;  // in the order of Quantity
  // What makes the row show its rule, on the record of the whole run.
  bool (*shows)(const AdjustmentWork&);
};

// The fraction of the quotient that 1/m truncates.
double QuotientFraction(const AdjustmentWork& w) {
  const double q = 434.29448190325182765 / w.mLogSide;
  return q - std::trunc(q);
}

const FigureCase kRouteThroughC = {
    "route through C: the measure of C is the larger",
    {"4939.723", "3103.552", "5853.717", "3427.219", "4654.859", "5272.058"},
    {"22.2219", "77.58586", "53.19309", "26.19114", "78.48054", "21.33064", "25.31586", "54.06404"},
    {"-0.1", "-9.2", "-1.96", "4.11", "1.25", "4.48", "0.2556", "2.3475", "3.3", "85000", "23.3",
     "4213.137", "3509.484", "4213.137", "3509.484", "4213.137", "3509.484"},
    [](const AdjustmentWork& w) { return w.routeMeasureC > w.routeMeasureA; }};

const FigureCase kRouteThroughA = {
    "route through A: the measure of A is the larger",
    {"4834.391", "3360.122", "5602.101", "3819.088", "4770.82", "5663.733"},
    {"60.01023", "60.42331", "20.09432", "39.06527", "100.32421", "20.10407", "22.4042",
     "36.35515"},
    {"11.3", "-3.7", "0.85", "1.21", "5.1", "3.69", "0.3326", "1.786", "3.11", "104000", "18.07",
     "4379.493", "4500.805", "4379.493", "4500.805", "4379.493", "4500.805"},
    [](const AdjustmentWork& w) { return w.routeMeasureA > w.routeMeasureC; }};

const FigureCase kFigures[] = {
    kRouteThroughC,
    kRouteThroughA,
    // 1000 / ln 10 over mLogSide is 134.87: truncated, not rounded to 135.
    {"1/m truncates a quotient whose fraction is above one half",
     {"4600.707", "2633.897", "6026.136", "4786.928", "5262.397", "5685.491"},
     {"38.355232", "21.162319", "28.145497", "91.524908", "35.442218", "24.075624", "52.35501",
      "67.315385"},
     {"-0.44", "2.37", "2.18", "-2.68", "-1.5", "1.22", "0.3321", "1.5151", "2.62", "134000",
      "20.46", "4156.072", "4183.101", "4156.072", "4183.101", "4156.072", "4183.101"},
     [](const AdjustmentWork& w) { return QuotientFraction(w) > 0.5; }},
    {"1/m is of BP, whatever the shortest known side: here Sac",
     {"4966.042", "2902.451", "6266.093", "3347.657", "4977.882", "3879.765"},
     {"20.110824", "70.240925", "66.134723", "23.110194", "24.380826", "65.571047", "68.145772",
      "21.094294"},
     {"6.66", "-0.61", "0.39", "-1.16", "-4.87", "-1.73", "0.1006", "1.7066", "2.56", "130000",
      "20.69", "3869.692", "3401.275", "3869.692", "3401.275", "3869.692", "3401.275"},
     [](const AdjustmentWork& w) { return w.Sac < w.Sab && w.Sac < w.Sbc; }},
    {"1/m is of BP, whatever the shortest known side: here Sbc",
     {"4811.937", "2703.847", "5836.209", "4247.094", "5206.635", "5119.334"},
     {"42.555782", "24.173543", "66.14044", "46.321771", "24.54252", "42.191058", "45.060839",
      "67.401818"},
     {"-4.64", "2.35", "3.85", "-4.71", "0.97", "-0.64", "0.2616", "1.7194", "2.6", "127000",
      "25.9", "3354.923", "3651.682", "3354.923", "3651.682", "3354.923", "3651.682"},
     [](const AdjustmentWork& w) { return w.Sbc < w.Sab && w.Sbc < w.Sac; }},
    // The figure turned by about 160 degrees: (alphaAC - b6) + 180 passes 360. The ten-decimal Pi
    // makes 360 degrees 1.8e-10 radians short of a turn, so taking 360 off moves P from C by
    // 2.9e-7 m, and Yp from C lies that close to the rounding of its third decimal.
    {"azimuth of CP lowered below 360",
     {"5348.516", "5081.828", "3757.361", "4402.698", "4521.369", "2902.406"},
     {"48.41044", "46.06084", "43.12318", "42.00122", "39.20584", "55.26144", "47.46151",
      "37.26332"},
     {"-3.2", "1.1", "-3.04", "2.51", "2.15", "2.37", "0.2242", "1.2443", "2.35", "165000", "20.96",
      "6089.269", "3286.915", "6089.269", "3286.914", "6089.269", "3286.915"},
     [](const AdjustmentWork& w) { return (w.alphaAC - w.B[6]) + 180 >= 360; }},
    // alphaBA - b1 is negative, and Yp from B lies within 2.1e-7 m of a rounding of its third
    // decimal, on the side that raising the azimuth by 360 decides.
    {"azimuth of BP raised above 0",
     {"5237.885", "5077", "3698.124", "4122.551", "4872.086", "2636.398"},
     {"41.37475", "49.40542", "44.26071", "44.1506", "46.59312", "44.19141", "46.4947", "41.51266"},
     {"-5.2", "-1.1", "-1.36", "2.21", "-1.55", "-0.84", "0.2377", "0.9647", "1.78", "248000",
      "15.08", "6249.443", "3680.184", "6249.443", "3680.183", "6249.443", "3680.184"},
     [](const AdjustmentWork& w) { return w.alphaBA - w.B[1] < 0; }},
    // The figure turned by about 290 degrees: the azimuth of AC has passed north, that of AB not.
    {"fixed angle at A across north",
     {"4053.036", "3711.769", "5454.208", "2931.096", "6045.777", "4263.603"},
     {"43.255629", "44.361572", "50.302068", "41.27316", "36.090997", "51.530111", "50.345419",
      "41.225393"},
     {"4.29", "-0.8", "2.9", "-1.92", "-1.62", "-2.91", "0.2153", "1.3205", "2.47", "153000",
      "20.7", "4730.906", "5233.171", "4730.906", "5233.171", "4730.906", "5233.171"},
     [](const AdjustmentWork& w) { return w.alphaAC < w.alphaAB; }},
    // The pole condition, linearised once, leaves P from C a millimetre from P from A and B.
    {"errors of up to a minute part the points of P",
     {"5224.594", "2776.84", "6655.337", "4115.735", "5241.377", "4855.191"},
     {"35.441688", "46.255891", "64.171771", "33.341569", "24.302032", "57.41355", "62.504727",
      "34.575514"},
     {"109.19", "38.23", "-40.55", "-56.37", "-135.51", "36.3", "0.1714", "1.9097", "48.67", "6000",
      "607.02", "3366.997", "3690.589", "3366.997", "3690.589", "3366.996", "3690.588"},
     [](const AdjustmentWork& w) { return w.mb > 30; }},
};

AdjustmentWork Work(const FigureCase& c) {
  AdjustmentWork work{};
  work.known = c.known;
  for (int i = 1; i <= 8; ++i) work.observed[i] = c.angles[static_cast<std::size_t>(i - 1)];
  return work;
}

TEST(Figures, EveryStatedNumber) {
  for (const FigureCase& c : kFigures) {
    SCOPED_TRACE(c.rule);
    AdjustmentWork work = Work(c);
    const RunReport run = RunWhole(work);
    ASSERT_FALSE(run.failure);
    EXPECT_TRUE(c.shows(work)) << "the figure no longer shows its rule";
    ASSERT_EQ(run.values.size(), c.stated.size());
    for (std::size_t i = 0; i < c.stated.size(); ++i) {
      EXPECT_EQ(run.values[i].quantity, static_cast<Quantity>(i));
      EXPECT_EQ(StatedNumber(run.values[i].quantity, run.values[i].value), c.stated[i])
          << "quantity " << i;
    }
  }
}

// 1/Ps of a figure with the route of the weight functions forced, as the run shows it.
std::string InvPsText(const FigureCase& c, Route route) {
  AdjustmentWork work = Work(c);
  FormWithRoute(work, route);
  ShownValues out;
  ComputeWeightReciprocals(work, out);
  return StatedNumber(out.back().quantity, out.back().value);
}

// Both routes express the same functions, but 1/Ps comes out a few units of its fourth decimal
// apart: the route the measures choose shows in the text.
TEST(Figures, TheRouteChosenShowsIn1Ps) {
  const auto shown = [](const FigureCase& c) { return c.stated[7]; };
  EXPECT_EQ(InvPsText(kRouteThroughC, Route::ThroughC), shown(kRouteThroughC));
  EXPECT_EQ(InvPsText(kRouteThroughC, Route::ThroughA), "2.3479");
  EXPECT_EQ(InvPsText(kRouteThroughA, Route::ThroughA), shown(kRouteThroughA));
  EXPECT_EQ(InvPsText(kRouteThroughA, Route::ThroughC), "1.7857");
}

}  // namespace
}  // namespace velmora
