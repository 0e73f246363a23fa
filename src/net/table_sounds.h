#pragma once

#include <array>
#include <string_view>

namespace trumbello {

struct Table;

// The five sound events a player may send to the table from the Sounds window.
inline constexpr std::array<std::string_view, 5> kTableSounds = {"NICEHAND", "NICENIL", "NICESET",
                                                                 "OHNO", "THANKU"};

// The host's "Wake Up!" for one person.
inline constexpr std::string_view kWakeUpSound = "WAKEUP";

// A client plays a "SOUND" from its host only for a table sound or "WAKEUP".
bool IsReceivedSound(std::string_view name);

// A player may send one sound event every 20 seconds.
inline constexpr double kSoundInterval = 20.0;

enum class SoundVerdict { Send, TooSoon, NotAPlayer };

struct SoundDecision {
    SoundVerdict Verdict = SoundVerdict::Send;
    int LastSoundTime = 0;  // whole seconds since midnight, to keep for the next request
};

// Whether a sound request made at `now` (seconds since midnight) goes out.
// A request less than 20 seconds after the last one is refused and leaves the
// last time as it was; any other request becomes the new last time, also the
// one refused because a spectator (`mySeat` above 4) may not send sounds.
SoundDecision DecideSoundRequest(int lastSoundTime, double now, int mySeat);

// The line the own chat window shows for a refused request; empty for Send.
std::string_view SoundRefusalLine(SoundVerdict verdict);

// Sends an allowed sound event: the host plays it, announces it and sends
// "SOUND" to every human; a connected client asks the host with "SREQ".
void SendTableSound(Table& table, std::string_view name);

}  // namespace trumbello
