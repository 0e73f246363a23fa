/*
 * Decides whether a player's sound request may go out and carries it to the table. The caller
 * passes its last sound time to DecideSoundRequest, keeps the time that comes back, and calls
 * SendTableSound only on Send; SoundRefusalLine words the other verdicts. IsReceivedSound is the
 * filter for names arriving from a host.
 */
#include "net/table_sounds.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/packets.h"
#include "engine/table.h"
#include "net/chat.h"
#include "protocol/client_messages.h"
#include "protocol/table_messages.h"

namespace trumbello {

bool IsReceivedSound(std::string_view name) {
    return name == kWakeUpSound ||
           std::find(kTableSounds.begin(), kTableSounds.end(), name) != kTableSounds.end();
}

SoundDecision DecideSoundRequest(int lastSoundTime, double now, int mySeat) {
    const double sinceLast = now - lastSoundTime;
    // A gap of exactly 20 seconds passes. The clock restarts at midnight, so 86390 followed by 5
    // gives a negative gap, which must not refuse.
    if (sinceLast > 0 && sinceLast < kSoundInterval) return {SoundVerdict::TooSoon, lastSoundTime};
    const int rounded = static_cast<int>(std::lround(now));
    // Tested after the interval, so a spectator who asks again too early gets the waiting line
    // instead.
    if (mySeat > kPlayerSeats) return {SoundVerdict::NotAPlayer, rounded};
    return {SoundVerdict::Send, rounded};
}

std::string_view SoundRefusalLine(SoundVerdict verdict) {
    switch (verdict) {
        case SoundVerdict::TooSoon:
            return "*** Only one sound event every 20 seconds.";
        case SoundVerdict::NotAPlayer:
            return "*** Only players in the game may send sounds.";
        case SoundVerdict::Send:
            break;
    }
    return "";
}

void SendTableSound(Table& table, std::string_view name) {
    const GameState& state = table.State;
    if (state.Hosting) {
        table.View.PlaySoundEvent(name);
        SendChatLine(table, "*** Sound from " + state.Seats[1].Name);
        BroadcastToHumans(table, protocol::Encode(protocol::Sound{std::string(name)}));
    } else if (state.ClientConnected()) {
        // A client does not play the sound here; it only asks the host.
        SendToHost(table, protocol::Encode(protocol::SoundRequest{std::string(name)}));
    }
}

}  // namespace trumbello
