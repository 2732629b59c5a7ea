// SPDX-License-Identifier: GPL-3.0-or-later
// The seed of every random case: fixed so that a run can be repeated, printed with the test's
// output, and replaced by the environment variable VETROLAN_SEED to replay a failure.
#pragma once

#include <cstdint>
#include <random>

namespace vetrolan::testkit {

std::uint64_t TestSeed();

// A generator for one test: TestSeed() mixed with the test's own stream number. Records the
// seed in the test's output.
std::mt19937_64 SeededGenerator(std::uint64_t stream);

}  // namespace vetrolan::testkit
