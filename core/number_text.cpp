#include "number_text.h"

#include <stdexcept>

// Placeholder until the number text lands.
namespace vetrolan {
const std::string& DecimalSeparator() {
    static const std::string dot = ".";
    return dot;
}
void SetDecimalSeparator(std::string_view) {}
std::optional<char32_t> FilterNumberKey(char32_t) {
    throw std::logic_error("not implemented");
}
Extended ParseNumber(std::string_view) {
    throw std::logic_error("not implemented");
}
std::string FormatNumber(Extended) {
    throw std::logic_error("not implemented");
}
}  // namespace vetrolan
