/*
 * Keeps the list of held kicks in the host's state. An address enters it once, is looked up by
 * exact text, and leaves by its position in the list.
 */
#include "net/held_kicks.h"

#include <algorithm>
#include <string>

#include "engine/table.h"
#include "engine/user_text.h"

namespace trumbello {

void HoldKick(GameState& state, int seat) {
    const SeatInfo& info = state.Seats[seat];
    // A second kick from the same address adds no entry, so lifting one entry is enough to free
    // the address.
    if (info.PeerAddress.empty() || KickHeld(state, info.PeerAddress)) return;
    state.Host.HeldKicks.push_back({info.PeerAddress, info.Name});
}

bool KickHeld(const GameState& state, std::string_view peerAddress) {
    const std::vector<HeldKick>& held = state.Host.HeldKicks;
    return std::any_of(held.begin(), held.end(),
                       [&](const HeldKick& kick) { return kick.PeerAddress == peerAddress; });
}

void LiftKick(Table& table, std::size_t index) {
    std::vector<HeldKick>& held = table.State.Host.HeldKicks;
    if (index >= held.size()) return;
    // A copy, because the erase destroys or overwrites this element before the chat line uses it.
    const HeldKick lifted = held[index];
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(index));
    table.View.ShowChatLine(ComposeText("Chat",
                                        USER_TEXT("Chat", "*** The kick of %1 (%2) is lifted."),
                                        {lifted.Name, lifted.PeerAddress}));
}

}  // namespace trumbello
