// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/language.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/text/catalogue.h"

namespace vetrolan {

namespace {

using text::TCatalogueEntry;

TLanguage currentLanguage = TLanguage::lnCzech;

// Appends the pattern's text from a "%" on: an argument, a "%", or the "%" as it stands.
std::size_t AppendPlaceholder(std::string& text, std::string_view pattern, std::size_t at,
                              std::initializer_list<std::string_view> arguments) {
    const char next = at + 1 < pattern.size() ? pattern[at + 1] : '\0';
    if (next == '%') {
        text += '%';
        return at + 2;
    }
    if (next >= '1' && next <= '9') {
        const auto index = static_cast<std::size_t>(next - '1');
        if (index < arguments.size()) {
            text += *(arguments.begin() + index);
        }
        return at + 2;
    }
    text += '%';
    return at + 1;
}

}  // namespace

TLanguage CurrentLanguage() {
    return currentLanguage;
}

void SetLanguage(TLanguage language) {
    currentLanguage = language;
}

std::optional<TLanguage> LanguageFromCode(std::string_view code) {
    if (code == "cs") {
        return TLanguage::lnCzech;
    }
    if (code == "en") {
        return TLanguage::lnEnglish;
    }
    return std::nullopt;
}

std::string_view LanguageCode(TLanguage language) {
    return language == TLanguage::lnEnglish ? "en" : "cs";
}

std::string_view TrView(std::string_view czech, TLanguage language) {
    if (language == TLanguage::lnCzech) {
        return czech;
    }
    const std::span<const TCatalogueEntry> catalogue = text::Catalogue_en();
    const std::uint64_t key = text::TextKey(czech);
    const auto found = std::lower_bound(
        catalogue.begin(), catalogue.end(), key,
        [](const TCatalogueEntry& entry, std::uint64_t sought) { return entry.key < sought; });
    return found != catalogue.end() && found->key == key ? found->translation : czech;
}

std::string_view TrView(std::string_view czech) {
    return TrView(czech, currentLanguage);
}

std::string Tr(std::string_view czech) {
    return std::string(TrView(czech));
}

std::string TrFormat(std::string_view czechPattern,
                     std::initializer_list<std::string_view> arguments) {
    const std::string_view pattern = TrView(czechPattern);
    std::string text;
    text.reserve(pattern.size());
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t mark = pattern.find('%', at);
        text.append(pattern.substr(at, mark - at));
        if (mark == std::string_view::npos) {
            break;
        }
        at = AppendPlaceholder(text, pattern, mark, arguments);
    }
    return text;
}

}  // namespace vetrolan
