// SPDX-License-Identifier: GPL-3.0-or-later
// A copy into a buffer of known size with a length known only at run time: with
// _FORTIFY_SOURCE the compiler calls __memcpy_chk, which checks the length against the size.
#include <cstddef>
#include <cstring>

namespace vetrolan {

int HardeningProbe(const char* text, std::size_t length) {
    char buffer[16];
    std::memcpy(buffer, text, length);
    return buffer[0] + buffer[length - 1];
}

}  // namespace vetrolan
