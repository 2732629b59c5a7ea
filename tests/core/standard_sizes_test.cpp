// SPDX-License-Identifier: GPL-3.0-or-later
// The standard series and sizing: the size found meets the target and the next smaller one
// does not, with the velocity, loss and velocity pressure of that size.
#include "core/standard_sizes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "core/exceptions.h"
#include "tests/support/extended_testing.h"

namespace vetrolan {
namespace {

TEST(StandardSizesTest, SeriesAscendAndHoldTheMainRoundSizes) {
    const auto round = RoundSizes();
    EXPECT_TRUE(std::is_sorted(round.begin(), round.end(), [](TRoundSize a, TRoundSize b) {
        return a.diameter <= b.diameter;
    }));
    std::vector<int> main;
    for (const TRoundSize& size : round) {
        if (!size.additional) {
            main.push_back(size.diameter);
        }
    }
    // The main sizes are the R10 series of preferred numbers from 63 to 1250 mm.
    EXPECT_EQ(main, (std::vector<int>{63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800,
                                      1000, 1250}));
    const auto sides = RectSides();
    EXPECT_TRUE(std::is_sorted(sides.begin(), sides.end(), std::less_equal<>()));
}

Extended Decimal(long long numerator, long long denominator) {
    return Extended(numerator) / Extended(denominator);
}

bool Meets(const TSizingResult& result, const TSizingTarget& target) {
    return (!target.maxVelocity || result.velocity <= *target.maxVelocity) &&
           (!target.maxLossPerMetre || result.lossPerMetre <= *target.maxLossPerMetre);
}

bool Meets(const TDuctFlow& flow, const TSizingTarget& target) {
    return Meets(TSizingResult{0, flow.velocity, flow.lossPerMetre, flow.velocityPressure, 1},
                 target);
}

std::vector<TSizingTarget> Targets() {
    std::vector<TSizingTarget> targets;
    for (const Extended v : {Decimal(3, 1), Extended(4), Extended(6), Extended(8)}) {
        for (const Extended r : {Decimal(5, 10), Extended(1), Decimal(15, 10), Extended(3)}) {
            targets.push_back({v, std::nullopt});
            targets.push_back({std::nullopt, r});
            targets.push_back({v, r});
        }
    }
    return targets;
}

const std::vector<Extended> Flows = {50, 180, 700, 1000, 2500, 7200, 15000, 40000};
const std::vector<Extended> Roughnesses = {Decimal(9, 100), Decimal(15, 100), Decimal(9, 10)};

TEST(SizingTest, RoundSizeIsTheSmallestThatMeetsTheTarget) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    const auto sizes = RoundSizes();
    int found = 0;
    for (const Extended flow : Flows) {
        for (const Extended k : Roughnesses) {
            for (const TSizingTarget& target : Targets()) {
                TSizingResult result{};
                try {
                    result = SizeRoundDuct(flow, target, k, air);
                } catch (const ENoStandardSize&) {
                    EXPECT_FALSE(Meets(RoundDuctFlow(flow, sizes.back().diameter, k, air), target));
                    continue;
                }
                ++found;
                const auto at = std::find_if(sizes.begin(), sizes.end(), [&](TRoundSize size) {
                    return size.diameter == result.size;
                });
                ASSERT_NE(at, sizes.end()) << EncodingText(result.size);
                const TDuctFlow duct = RoundDuctFlow(flow, result.size, k, air);
                EXPECT_EQ(result.velocity, duct.velocity);
                EXPECT_EQ(result.lossPerMetre, duct.lossPerMetre);
                EXPECT_EQ(result.velocityPressure, duct.velocityPressure);
                EXPECT_EQ(result.aspectRatio, 1);
                EXPECT_TRUE(Meets(result, target));
                if (at != sizes.begin()) {
                    EXPECT_FALSE(Meets(RoundDuctFlow(flow, (at - 1)->diameter, k, air), target))
                        << "DN " << (at - 1)->diameter << " would do";
                }
            }
        }
    }
    EXPECT_GT(found, 0);
}

TEST(SizingTest, SecondSideIsTheSmallestThatMeetsTheTarget) {
    const TAirState air = AirStateAt(DefaultAirTemperature);
    const auto sides = RectSides();
    for (const Extended a : {Extended(200), Extended(333), Decimal(4505, 10), Extended(800)}) {
        for (const Extended flow : Flows) {
            for (const TSizingTarget& target : Targets()) {
                TSizingResult result{};
                try {
                    result = SizeRectDuct(flow, a, target, Decimal(15, 100), air);
                } catch (const ENoStandardSize&) {
                    EXPECT_FALSE(
                        Meets(RectDuctFlow(flow, a, sides.back(), Decimal(15, 100), air), target));
                    continue;
                }
                const auto at = std::find(sides.begin(), sides.end(), result.size);
                ASSERT_NE(at, sides.end()) << EncodingText(result.size);
                const TDuctFlow duct = RectDuctFlow(flow, a, result.size, Decimal(15, 100), air);
                EXPECT_EQ(result.lossPerMetre, duct.lossPerMetre);
                EXPECT_EQ(result.velocity, duct.velocity);
                EXPECT_EQ(result.aspectRatio, a >= result.size ? a / result.size : result.size / a);
                EXPECT_TRUE(Meets(result, target));
                if (at != sides.begin()) {
                    EXPECT_FALSE(
                        Meets(RectDuctFlow(flow, a, *(at - 1), Decimal(15, 100), air), target));
                }
            }
        }
    }
}

}  // namespace
}  // namespace vetrolan
