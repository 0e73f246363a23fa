#pragma once

#include <string_view>

namespace trumbello {

// Questions the user answers. The window shows a Yes/No box; tests answer.
class Prompts {
  public:
    virtual ~Prompts() = default;
    virtual bool AskYesNo(std::string_view question, int helpTopic) = 0;
};

}  // namespace trumbello
