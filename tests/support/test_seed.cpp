// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/test_seed.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <string>

namespace vetrolan::testkit {

namespace {

constexpr std::uint64_t DefaultSeed = 20240611;

}  // namespace

std::uint64_t TestSeed() {
    const char* text = std::getenv("VETROLAN_SEED");
    return text != nullptr && *text != '\0' ? std::stoull(text, nullptr, 0) : DefaultSeed;
}

std::mt19937_64 SeededGenerator(std::uint64_t stream) {
    const std::uint64_t seed = TestSeed();
    testing::Test::RecordProperty("VETROLAN_SEED", std::to_string(seed));
    std::cout << "VETROLAN_SEED=" << seed << " (stream " << stream << ")\n";
    std::seed_seq sequence{seed & 0xffffffffU, seed >> 32, stream};
    return std::mt19937_64(sequence);
}

}  // namespace vetrolan::testkit
