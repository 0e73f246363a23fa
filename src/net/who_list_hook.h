#pragma once

#include <string_view>

namespace trumbello {

// What seating a spectator needs of the host's who list (the people at the
// table, shown in the window and sent as "WHO"). The host's connection
// bookkeeping owns the list and implements this.
class WhoListHook {
  public:
    virtual ~WhoListHook() = default;
    virtual void RemoveFromWhoList(std::string_view name) = 0;
    // "WHO" with the list to every human.
    virtual void SendWho() = 0;
};

}  // namespace trumbello
