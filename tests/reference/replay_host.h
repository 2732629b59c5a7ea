// A panel host that answers prompts from a script and records what the panel asked and showed.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "duct_panel.h"

namespace vetrolan::reference {

class TReplayHost : public TPanelHost {
  public:
    // Answers for the coming prompts, in order; once they run out a prompt is cancelled ("").
    std::deque<std::string> answers;
    std::vector<std::string> promptCaptions;
    std::vector<std::string> errorMessages;

    std::string PromptValue(const std::string& caption, const std::string& /*prompt*/) override {
        promptCaptions.push_back(caption);
        if (answers.empty()) {
            return std::string();
        }
        std::string answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }

    void ShowErrorMessage(const std::string& text) override { errorMessages.push_back(text); }
};

}  // namespace vetrolan::reference
