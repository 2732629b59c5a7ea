// SPDX-License-Identifier: GPL-3.0-or-later
// A panel host for tests: answers prompts from a queue and records what the panel asked,
// showed and changed.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/duct_panel.h"
#include "core/exceptions.h"

namespace vetrolan::testkit {

struct TPromptCall {
    std::string caption;
    std::string prompt;
    bool operator==(const TPromptCall&) const = default;
};

enum class TChangeKind { FieldText, FieldState, Selectors, SizeList };

// One change notification; item is the field's or control's ordinal, -1 for the others.
struct TChange {
    TChangeKind kind;
    int item = -1;
    bool operator==(const TChange&) const = default;
};

inline TChange TextChange(TPanelField field) {
    return {TChangeKind::FieldText, static_cast<int>(field)};
}
inline TChange StateChange(TInputControl control) {
    return {TChangeKind::FieldState, static_cast<int>(control)};
}

class TScriptedHost : public TPanelHost {
  public:
    // Answers for the next prompts, in order; a prompt with no answer left gets "", as a
    // cancelled prompt does, and is counted in unansweredPrompts.
    void QueueAnswers(std::vector<std::string> answers) {
        for (std::string& answer : answers) {
            answers_.push_back(std::move(answer));
        }
    }
    std::size_t PendingAnswers() const { return answers_.size(); }

    // Starts recording change notifications afresh.
    void RecordChanges() {
        recordChanges_ = true;
        changes.clear();
    }

    std::string PromptValue(const std::string& caption, const std::string& prompt) override {
        prompts.push_back({caption, prompt});
        if (answers_.empty()) {
            ++unansweredPrompts;
            givenAnswers.emplace_back();
            return std::string();
        }
        std::string answer = std::move(answers_.front());
        answers_.pop_front();
        givenAnswers.push_back(answer);
        return answer;
    }
    void ShowErrorMessage(const std::string& text) override { errorMessages.push_back(text); }

    void FieldTextChanged(const TDuctPanel&, TPanelField field) override {
        Record(TextChange(field));
    }
    void FieldStateChanged(const TDuctPanel&, TInputControl control) override {
        Record(StateChange(control));
    }
    void SelectorsChanged(const TDuctPanel&) override { Record({TChangeKind::Selectors}); }
    void SizeListChanged(const TDuctPanel&) override { Record({TChangeKind::SizeList}); }

    std::vector<TPromptCall> prompts;
    std::vector<std::string> givenAnswers;  // what PromptValue returned, in order
    std::vector<std::string> errorMessages;
    int unansweredPrompts = 0;
    std::vector<TChange> changes;

  private:
    void Record(TChange change) {
        if (recordChanges_) {
            changes.push_back(change);
        }
    }

    std::deque<std::string> answers_;
    bool recordChanges_ = false;
};

// The failure that run raises, as "<class>: <message>", or "none" when it ends normally.
inline std::string FailureOf(const std::function<void()>& run) {
    try {
        run();
    } catch (const EZeroDivide& failure) {
        return "EZeroDivide: " + failure.Message();
    } catch (const EInvalidOp& failure) {
        return "EInvalidOp: " + failure.Message();
    } catch (const EOverflow& failure) {
        return "EOverflow: " + failure.Message();
    } catch (const EConvertError& failure) {
        return "EConvertError: " + failure.Message();
    } catch (const ENoStandardSize& failure) {
        return "ENoStandardSize: " + failure.Message();
    }
    return "none";
}

}  // namespace vetrolan::testkit
