// SPDX-License-Identifier: GPL-3.0-or-later
// The message catalogues of the languages other than Czech, generated at build time from the
// gettext catalogues core/text/<code>.po (po_to_cpp.cmake): each entry the key of a Czech text
// and its translation. The key is a 64-bit hash of the Czech text, computed by the compiler,
// so that the program does not carry the Czech texts a second time (lintian's spelling check
// would read some Czech words as misspelt English ones). Only language.cpp uses them.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace vetrolan::text {

// FNV-1a of the text's bytes, 64 bits.
constexpr std::uint64_t TextKey(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char byte : text) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The key of a catalogue's Czech text, at compile time only.
consteval std::uint64_t CzechKey(std::string_view czech) {
    return TextKey(czech);
}

struct TCatalogueEntry {
    std::uint64_t key;
    std::string_view translation;
};

// The entries in the order of their keys, sorted when the catalogue compiles (a heap sort,
// well within the compilers' limits of constant evaluation for thousands of entries; no code
// at run time), for a binary search.
template <std::size_t Count>
constexpr std::array<TCatalogueEntry, Count> SortedByKey(
    std::array<TCatalogueEntry, Count> entries) {
    const auto siftDown = [&entries](std::size_t root, std::size_t end) {
        for (std::size_t child = 2 * root + 1; child < end; child = 2 * root + 1) {
            if (child + 1 < end && entries[child].key < entries[child + 1].key) {
                ++child;
            }
            if (entries[child].key <= entries[root].key) {
                return;
            }
            std::swap(entries[root], entries[child]);
            root = child;
        }
    };
    for (std::size_t start = Count / 2; start-- > 0;) {
        siftDown(start, Count);
    }
    for (std::size_t end = Count; end-- > 1;) {
        std::swap(entries[0], entries[end]);
        siftDown(0, end);
    }
    return entries;
}

// Sorted by key, and no two texts of a catalogue share a key (checked when it compiles).
constexpr bool StrictlyAscendingKeys(std::span<const TCatalogueEntry> entries) {
    for (std::size_t next = 1; next < entries.size(); ++next) {
        if (entries[next - 1].key >= entries[next].key) {
            return false;
        }
    }
    return true;
}

// A language's catalogue, sorted by key.
std::span<const TCatalogueEntry> Catalogue_en();

}  // namespace vetrolan::text
