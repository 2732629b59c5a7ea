// SPDX-License-Identifier: GPL-3.0-or-later
// Stops the fuzzer with a message when a property does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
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

// Reads the input from the front: one byte per choice, a length byte before each text.
class TByteReader {
  public:
    TByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool AtEnd() const { return at_ >= size_; }
    unsigned Next() { return AtEnd() ? 0U : data_[at_++]; }
    std::string Text() {
        std::size_t length = Next() % 41;
        std::string text;
        while (length-- > 0 && !AtEnd()) {
            text += static_cast<char>(Next());
        }
        return text;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace vetrolan::fuzz
