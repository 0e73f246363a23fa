#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace trumbello {

// The nicknames in the lobby's room, sorted without regard to case. Channel
// operators carry a leading "@" (a voiced user "+"), as the server gives them;
// a name is found with or without its mark, in any case. Nicknames compare as
// the code's IRC servers compare them (ASCII letters without regard to case);
// each name is kept under its folded form, so that finding one does not go
// through the list. A room can hold more people than a window can show: the
// list keeps the first `kMostNames` and drops the rest until some leave.
class NamesList {
  public:
    static constexpr std::size_t kMostNames = 2000;

    // Adds the name unless it is there already or the list is full.
    void Add(std::string_view name);
    void Remove(std::string_view name);
    bool Contains(std::string_view name) const;
    void Clear();
    const std::vector<std::string>& Names() const { return names_; }

  private:
    std::vector<std::string> names_;                       // as shown, sorted
    std::unordered_map<std::string, std::string> byNick_;  // folded nickname -> entry
};

// A name without its operator or voice mark.
std::string_view WithoutMark(std::string_view name);
bool SameNick(std::string_view a, std::string_view b);

}  // namespace trumbello
