// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's module: the one panel with its commands, switches, key filter and
// number text, compiled to WebAssembly. The page calls the functions below and serves the
// panel's host through the object `Module.host` (see web/site/panel_host.js): change
// notifications go to it at once, the prompt and the error message are awaited there while
// the command stands still (Asyncify), and a failure comes back as its message text.
#include <emscripten.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "core/commands.h"
#include "core/duct_panel.h"
#include "core/exceptions.h"
#include "core/number/number_text.h"
#include "core/text/language.h"
#include "web/page_module.h"

// The page's side of the host; every text crosses as UTF-8.
EM_ASYNC_JS(char*, AskPromptValue, (const char* caption, const char* prompt), {
    const answer = await Module.host.promptValue(UTF8ToString(caption), UTF8ToString(prompt));
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});
EM_ASYNC_JS(void, AskErrorMessage, (const char* text),
            { await Module.host.showErrorMessage(UTF8ToString(text)); });
EM_JS(void, ShowFieldText, (int field, const char* text),
      { Module.host.fieldTextChanged(field, UTF8ToString(text)); });
EM_JS(void, ShowFieldState, (int control, int state),
      { Module.host.fieldStateChanged(control, state); });
EM_JS(void, ShowSelectorItem, (int selector, int index, const char* text),
      { Module.host.selectorItemChanged(selector, index, UTF8ToString(text)); });
EM_JS(void, ShowSelectors, (int quantitySet, int geometry),
      { Module.host.selectorsChanged(quantitySet, geometry); });
EM_JS(void, ShowSizeList, (int index, const char* text),
      { Module.host.sizeListChanged(index, UTF8ToString(text)); });

namespace vetrolan::web {

namespace {

constexpr char FullStop = '.';

template <typename T>
int OrdinalOrNone(const std::optional<T>& value) {
    return value ? static_cast<int>(*value) : -1;
}

class TPageHost : public TPanelHost {
  public:
    std::string PromptValue(const std::string& caption, const std::string& prompt) override {
        const std::unique_ptr<char, decltype(&std::free)> answer(
            AskPromptValue(caption.c_str(), prompt.c_str()), &std::free);
        return answer ? std::string(answer.get()) : std::string();
    }
    void ShowErrorMessage(const std::string& text) override { AskErrorMessage(text.c_str()); }
    void FieldTextChanged(const TDuctPanel& panel, TPanelField field) override {
        ShowFieldText(static_cast<int>(field), panel.FieldText(field).c_str());
    }
    void FieldStateChanged(const TDuctPanel& panel, TInputControl control) override {
        ShowFieldState(static_cast<int>(control), static_cast<int>(panel.FieldState(control)));
    }
    void SelectorsChanged(const TDuctPanel& panel) override {
        ShowItems(0, panel.QuantitySetItems());
        ShowItems(1, panel.GeometryItems());
        ShowSelectors(OrdinalOrNone(panel.QuantitySet()), OrdinalOrNone(panel.Geometry()));
    }
    void SizeListChanged(const TDuctPanel& panel) override {
        ShowSizeList(panel.SizeIndex().value_or(-1), panel.SizeText().c_str());
    }

  private:
    static void ShowItems(int selector, const std::vector<std::string>& items) {
        for (std::size_t index = 0; index < items.size(); ++index) {
            ShowSelectorItem(selector, static_cast<int>(index), items[index].c_str());
        }
    }
};

struct TPage {
    TPageHost host;
    std::unique_ptr<TDuctPanel> panel;
    std::string failure;  // the message of the last failure, as the failure box shows it
    std::string text;     // the last text handed to the page
};

TPage& Page() {
    static TPage page;
    return page;
}

// The failure box's text: a full stop after a message whose last character is above it.
std::string WithFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > FullStop) {
        message += FullStop;
    }
    return message;
}

}  // namespace

const char* GuardedCall(TOperationRef operation, TMessageForm form) {
    std::string& failure = Page().failure;
    failure.clear();
    try {
        operation();
    } catch (const Exception& caught) {
        failure = caught.Message();
    } catch (const std::exception& caught) {
        failure = caught.what();
    }
    if (form == TMessageForm::mfFailureBox) {
        failure = WithFullStop(failure);
    }
    return failure.c_str();
}

const char* Handed(std::string text) {
    Page().text = std::move(text);
    return Page().text.c_str();
}

TDuctPanel& Panel() {
    return *Page().panel;
}

const std::string& HandedText() {
    return Page().text;
}

}  // namespace vetrolan::web

using namespace vetrolan;
using namespace vetrolan::web;

extern "C" {

// The language of every text that the core makes from now on, by the page's code ("cs",
// "en"); any other code leaves Czech. The page calls it before anything else.
EMSCRIPTEN_KEEPALIVE void vetrolan_set_language(const char* code) {
    SetLanguage(LanguageFromCode(code).value_or(TLanguage::lnCzech));
}

// Sets the decimal separator (the browser locale's) and builds the panel, whose start-up
// sequence reaches the page through the host.
EMSCRIPTEN_KEEPALIVE void vetrolan_start(const char* separator) {
    SetDecimalSeparator(separator);
    Page().panel = std::make_unique<TDuctPanel>(Page().host);
}

EMSCRIPTEN_KEEPALIVE void vetrolan_set_decimal_separator(const char* separator) {
    SetDecimalSeparator(separator);
}

// The size in bytes of the text last handed to the page.
EMSCRIPTEN_KEEPALIVE int vetrolan_handed_size() {
    return static_cast<int>(HandedText().size());
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_decimal_separator() {
    return DecimalSeparator().c_str();
}

// Runs the command of Button1 to Button5; returns the failure box's text, empty when none.
EMSCRIPTEN_KEEPALIVE const char* vetrolan_run_command(int button) {
    return Guarded(
        [button] { RunCommand(Panel(), AllCommands.at(static_cast<std::size_t>(button - 1))); });
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_set_field_text(int field, const char* text) {
    return Guarded([&] { Panel().SetFieldText(static_cast<TPanelField>(field), text); });
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_field_text(int field) {
    return Panel().FieldText(static_cast<TPanelField>(field)).c_str();
}

EMSCRIPTEN_KEEPALIVE int vetrolan_field_state(int control) {
    return static_cast<int>(Panel().FieldState(static_cast<TInputControl>(control)));
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_select_quantity_set(int itemIndex) {
    return Guarded(
        [itemIndex] { Panel().SelectQuantitySet(static_cast<TQuantitySet>(itemIndex)); });
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_select_geometry(int itemIndex) {
    return Guarded([itemIndex] { Panel().SelectGeometry(static_cast<TDuctGeometry>(itemIndex)); });
}

EMSCRIPTEN_KEEPALIVE int vetrolan_size_count() {
    return static_cast<int>(DuctSizes.size());
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_size_entry(int position) {
    return Handed(DuctSizeText(position));
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_select_size(int position) {
    return Guarded([position] { Panel().SelectSize(position); });
}

EMSCRIPTEN_KEEPALIVE const char* vetrolan_set_size_text(const char* text) {
    return Guarded([text] { Panel().SetSizeText(text); });
}

// The Up (-1) or Down (+1) key in the size list: the previous or next entry; with none
// selected Down selects the first; nothing beyond either end.
EMSCRIPTEN_KEEPALIVE const char* vetrolan_step_size(int direction) {
    return Guarded([direction] {
        const int position = Panel().SizeIndex().value_or(-1) + (direction < 0 ? -1 : 1);
        if (position >= 0 && position < static_cast<int>(DuctSizes.size())) {
            Panel().SelectSize(position);
        }
    });
}

// A character typed into the size list's line after the text before its selection: when an
// entry begins with the two, that entry is selected and the result is where the completed
// part starts (the page selects from there to the end); -1 when the character is typed as
// usual.
EMSCRIPTEN_KEEPALIVE int vetrolan_complete_size(const char* textBeforeSelection,
                                                const char* typed) {
    const std::string start = std::string(textBeforeSelection) + typed;
    const std::optional<int> entry = FindDuctSize(start);
    if (!entry) {
        return -1;
    }
    Panel().SelectSize(*entry);
    return static_cast<int>(start.size());
}

// Whether a typed character (a code point) may enter Edit1 to Edit4.
EMSCRIPTEN_KEEPALIVE int vetrolan_filter_key(std::uint32_t character) {
    return FilterNumberKey(static_cast<char32_t>(character)).has_value() ? 1 : 0;
}

}  // extern "C"
