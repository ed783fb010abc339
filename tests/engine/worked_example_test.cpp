// The worked example of the method, end to end: A (5000, 3000), B (6200, 4000), C (5100, 5200),
// P near (3900, 4100), with its eight observed angles.
#include "worked_example.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <locale>
#include <new>

#include "run.h"

namespace velmora {
namespace {

// Quantities the method's tables give to four decimals.
constexpr double kFourDecimals = 0.5e-4;

using worked_example::Work;

TEST(WorkedExample, EveryStatedNumber) {
  AdjustmentWork work = Work();
  const RunReport run = RunWhole(work);
  ASSERT_FALSE(run.failure);
  const auto& expected = worked_example::kResults;
  ASSERT_EQ(run.values.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "quantity " << i);
    EXPECT_EQ(run.values[i].quantity, expected[i].quantity);
    EXPECT_EQ(StatedNumber(run.values[i].quantity, run.values[i].value), expected[i].stated);
  }
}

TEST(WorkedExample, SecondGroupClosuresCorrelatesAndCorrections) {
  AdjustmentWork w = Work();
  ASSERT_FALSE(RunWhole(w).failure);
  EXPECT_NEAR(3600 * w.w1, 6, 1e-9);
  EXPECT_NEAR(3600 * w.w2, 3, 1e-9);
  const double closures[] = {-3.2201, 5.3035, 0.5, -9.1969};
  const double correlates[] = {5.1585, -2.4839, -0.4037, 0.5541};
  for (int r = 1; r <= 4; ++r) {
    EXPECT_NEAR(w.secondClosure[r], closures[r - 1], kFourDecimals) << "w(" << r << ")";
    EXPECT_NEAR(w.correlates[r], correlates[r - 1], kFourDecimals) << "k(" << r << ")";
  }
  const double corrections[] = {-2.0745, 3.2201, 0.5960, -1.7417, 1.9917, -0.3461, 1.5834, -3.2291};
  for (int i = 1; i <= 8; ++i) {
    EXPECT_NEAR(w.secondCorrection[i], corrections[i - 1], kFourDecimals) << "v(" << i << ")";
  }
  EXPECT_NEAR(w.firstVv, 11.25, 1e-9);
  EXPECT_NEAR(w.secondVv, 35.0823, kFourDecimals);
}

TEST(WorkedExample, WeightReciprocalsNewPointAndAccuracy) {
  AdjustmentWork w = Work();
  ASSERT_FALSE(RunWhole(w).failure);
  EXPECT_NEAR(w.invPb, 0.2387, kFourDecimals);
  // With the side coefficient LogSinePerSecond / tan(b2 + b3) on the angles at A; without it the
  // side function loses the term of the angle opposite BP and 1/Ps reads 1.3215.
  EXPECT_NEAR(w.invPs, 1.1105, kFourDecimals);
  EXPECT_NEAR(w.alphaAP, 135.0008, kFourDecimals);
  EXPECT_NEAR(w.Sap, 1555.6417, kFourDecimals);
  EXPECT_NEAR(w.alphaBP, 177.5107, kFourDecimals);
  EXPECT_NEAR(w.Sbp, 2302.1925, kFourDecimals);
  EXPECT_NEAR(w.alphaCP, 222.5102, kFourDecimals);
  EXPECT_NEAR(w.Scp, 1627.9040, kFourDecimals);
  for (double x : {w.XpFromA, w.XpFromB, w.XpFromC}) EXPECT_NEAR(x, 3899.9799, kFourDecimals);
  for (double y : {w.YpFromA, w.YpFromB, w.YpFromC}) EXPECT_NEAR(y, 4099.9895, kFourDecimals);
  EXPECT_NEAR(w.mb, 2.7789, kFourDecimals);
  EXPECT_NEAR(w.md, 21.69, 0.005);
  EXPECT_EQ(w.relErrorDenominator, 148000);
}

TEST(WorkedExample, ReducedPivotsFollowTheOperationOrder) {
  AdjustmentWork w = Work();
  ASSERT_FALSE(RunWhole(w).failure);
  // The working matrix holds the reduction of the correlate solve.
  EXPECT_EQ(w.normalMatrix[1][1], 0.75);
  EXPECT_EQ(w.normalMatrix[2][2], 1.4166666666666667);  // 17/12
  EXPECT_EQ(w.normalMatrix[3][3], 0.7058823529411764);  // 12/17 less one unit in the last place
}

TEST(WholeRun, TwoRunsOnTheSameInputAgreeToTheBit) {
  AdjustmentWork first = Work();
  AdjustmentWork second = Work();
  const RunReport a = RunWhole(first);
  const RunReport b = RunWhole(second);
  ASSERT_EQ(a.values.size(), b.values.size());
  for (std::size_t i = 0; i < a.values.size(); ++i) EXPECT_EQ(a.values[i].value, b.values[i].value);
  EXPECT_EQ(first.secondClosure, second.secondClosure);
  EXPECT_EQ(first.XpFromC, second.XpFromC);
}

// A new record must read 0 everywhere, whatever the memory held before, also in rows no stage
// writes.
TEST(WholeRun, ANewRecordIsZeroEverywhere) {
  alignas(AdjustmentWork) unsigned char storage[sizeof(AdjustmentWork)];
  std::memset(storage, 0xA5, sizeof storage);
  const AdjustmentWork* w = new (storage) AdjustmentWork;
  const auto zero = [](const auto& array) {
    for (double x : array) EXPECT_EQ(x, 0);
  };
  zero(w->B), zero(w->poleCoef), zero(w->secondClosure), zero(w->correlates);
  zero(w->secondCorrection);
  for (const auto& row : w->conditionMatrix) zero(row);
  for (const auto& row : w->normalMatrix) zero(row);
  for (const auto& row : w->normalCopy) zero(row);
  double AdjustmentWork::*const scalars[] = {
      &AdjustmentWork::Xa,        &AdjustmentWork::Yc,
      &AdjustmentWork::w1,        &AdjustmentWork::w2,
      &AdjustmentWork::firstVv,   &AdjustmentWork::Sab,
      &AdjustmentWork::Sbc,       &AdjustmentWork::Sac,
      &AdjustmentWork::alphaBA,   &AdjustmentWork::fixedAngleB,
      &AdjustmentWork::secondVv,  &AdjustmentWork::sideCoefA,
      &AdjustmentWork::sideCoefC, &AdjustmentWork::invPb,
      &AdjustmentWork::invPs,     &AdjustmentWork::XpFromA,
      &AdjustmentWork::Sbp,       &AdjustmentWork::YpFromC,
      &AdjustmentWork::mb,        &AdjustmentWork::mLogSide,
      &AdjustmentWork::md,        &AdjustmentWork::relErrorDenominator};
  for (double AdjustmentWork::*field : scalars) EXPECT_EQ(w->*field, 0);
  EXPECT_TRUE(w->known.Xa.empty());
  EXPECT_TRUE(w->observed[8].empty());
  w->~AdjustmentWork();
}

// Under a locale that writes a decimal comma the engine must still state the same numbers.
TEST(WholeRun, TextsDoNotFollowTheProcessLocale) {
  AdjustmentWork plain = Work();
  const RunReport expected = RunWhole(plain);
  const std::string before = std::setlocale(LC_ALL, nullptr);
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "de_DE.UTF-8 is not generated on this machine";
  }
  std::locale::global(std::locale("de_DE.UTF-8"));
  AdjustmentWork localised = Work();
  const RunReport run = RunWhole(localised);
  std::vector<std::string> stated;
  for (const ShownValue& shown : run.values)
    stated.push_back(StatedNumber(shown.quantity, shown.value));
  std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, before.c_str());
  ASSERT_FALSE(run.failure);
  ASSERT_EQ(stated.size(), expected.values.size());
  for (std::size_t i = 0; i < stated.size(); ++i) {
    EXPECT_EQ(stated[i], worked_example::kResults[i].stated);
    EXPECT_EQ(run.values[i].value, expected.values[i].value);
  }
}

}  // namespace
}  // namespace velmora
