// SPDX-License-Identifier: GPL-3.0-or-later
// How GoogleTest shows a parameterised case in the test list and in failure messages: by its
// name instead of its bytes. A suite declares, beside its case type,
//   void PrintTo(const TMyCase& item, std::ostream* out) { testkit::PrintCaseName(item, out); }
#pragma once

#include <ostream>

namespace vetrolan::testkit {

template <typename TCase>
void PrintCaseName(const TCase& item, std::ostream* out) {
    *out << item.name;
}

}  // namespace vetrolan::testkit
