// SPDX-License-Identifier: GPL-3.0-or-later
// What the module's parts share: the panel, texts handed to the page, and the dispatch that
// turns a failure into the failure box's text.
#pragma once

#include <string>

#include "core/duct_panel.h"
#include "core/schedule/schedule.h"

namespace vetrolan::web {

TDuctPanel& Panel();
// The schedule of the page's second view.
TSchedule& PageSchedule();

// Keeps the text until the next one is handed over, for the page to read.
const char* Handed(std::string text);
const std::string& HandedText();

// Runs an operation as the window's event dispatch does: a failure ends it, and the result
// is its message as the failure box shows it (with the full stop), or as it stands; empty
// when none.
enum class TMessageForm { mfFailureBox, mfAsItStands };

// An operation called through a reference to it, which it outlives: without std::function's
// copies, type names and heap, which every one of the module's operations would carry.
class TOperationRef {
  public:
    template <typename TOperation>
    explicit TOperationRef(TOperation& operation)
        : operation_(&operation), call_(&Call<TOperation>) {}
    void operator()() const { call_(operation_); }

  private:
    template <typename TOperation>
    static void Call(void* operation) {
        (*static_cast<TOperation*>(operation))();
    }
    void* operation_;
    void (*call_)(void*);
};

const char* GuardedCall(TOperationRef operation, TMessageForm form);
template <typename TOperation>
const char* Guarded(TOperation operation, TMessageForm form = TMessageForm::mfFailureBox) {
    return GuardedCall(TOperationRef(operation), form);
}

}  // namespace vetrolan::web
