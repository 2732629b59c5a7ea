// SPDX-License-Identifier: GPL-3.0-or-later
// Stops the fuzzer with a message when a property does not hold.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vetrolan::fuzz {

inline void Require(bool holds, const std::string& what) {
    if (!holds) {
        std::fprintf(stderr, "property violated: %s\n", what.c_str());
        std::abort();
    }
}

// The separator chosen by one input byte: ".", "," or a two-byte UTF-8 one.
inline const char* SeparatorFor(unsigned char choice) {
    static const char* const separators[] = {".", ",", "\xd9\xab"};
    return separators[choice % 3];
}

}  // namespace vetrolan::fuzz
