#pragma once

#include <string>
#include <string_view>

namespace trumbello {

// The per-user settings store. A value is a text addressed by an application, a
// section and a key; all three are compared without regard to case, so
// "Grovane" and "GROVANE" name one application. A value never written reads as
// the empty text. A write replaces the earlier value at once, and what was
// written is read back at the program's next start.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;

    virtual std::string Read(std::string_view application, std::string_view section,
                             std::string_view key) const = 0;
    virtual void Write(std::string_view application, std::string_view section, std::string_view key,
                       std::string_view value) = 0;
};

// The whole number a stored text starts with, after leading blanks and an
// optional sign: "12 bags" gives 12. A text that starts with no number, or
// with one too large for an int, counts 0.
int ToNumber(std::string_view text);

}  // namespace trumbello
