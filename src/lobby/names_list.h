#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trumbello {

// The nicknames in the lobby's room, sorted without regard to case. Channel
// operators carry a leading "@" (a voiced user "+"), as the server gives them;
// a name is found with or without its mark, in any case.
class NamesList {
  public:
    // Adds the name unless it is there already.
    void Add(std::string_view name);
    void Remove(std::string_view name);
    bool Contains(std::string_view name) const;
    void Clear() { names_.clear(); }
    const std::vector<std::string>& Names() const { return names_; }

  private:
    std::vector<std::string> names_;
};

// A name without its operator or voice mark.
std::string_view WithoutMark(std::string_view name);
bool SameNick(std::string_view a, std::string_view b);

}  // namespace trumbello
