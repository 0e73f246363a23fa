#pragma once

#include <string>
#include <string_view>

#include "settings/game_speed.h"
#include "settings/preference_lists.h"

namespace trumbello {

class SettingsStore;

// Where the player's preferences are stored: application "Grovane", the
// nickname in section "Internet", everything else in section "Options".
inline constexpr std::string_view kPreferencesApplication = "Grovane";
inline constexpr std::string_view kInternetSection = "Internet";
inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kComputerPlayersKey = "ComputerPlayers";
inline constexpr std::string_view kPortMappingKey = "PortMapping";
inline constexpr std::string_view kTablePortKey = "TablePort";
inline constexpr std::string_view kCardDeckKey = "CardDeck";
// The card deck (its folder among the system's card decks) when none is stored.
inline constexpr std::string_view kDefaultCardDeck = "svg-nicu-white";
// The table port when none is stored.
inline constexpr int kUsualTablePort = 702;

// The player's preferences as the running program uses them. Every field holds
// a usable value: the nickname is 1..8 characters, lower case, without "~"
// (it travels inside "~"-separated packets); the flags are 1 (on) or 0 (off);
// AnimationMode is 1 regular, 2 very fast or 3 off; CardBackImage is the
// picture of one of kCardBacks and TableBackground one of kTableColours.
//
// ExpertComputers is 1 when the computer players are the Expert, 0 for the
// classic ones (stored as "ComputerPlayers", "Expert" or "Classic").
// Speed is the stored game speed ("GameSpeed" by name). CardDeck is the folder
// of the chosen card deck ("CardDeck"), kDefaultCardDeck when none is stored;
// whether it is still installed is for the table to find out.
//
// PortMapping is 1 when a hosted table's port is to be opened on the home
// router (stored as "PortMapping", on unless a 0 is stored).
//
// TablePort is the port the player's tables are hosted on (and joined on
// when an address names none), 1..65535, stored as "TablePort"; a run's
// --port or "/PORTCHANGE" changes the port in use, never the stored one.
//
// HideFromSpectators and WatchingClosed are host options that are never
// stored: they are 0 at each start of the program and change only in the
// Options dialog (or by the host's chat commands).
struct PlayerPreferences {
    std::string Nickname = "noname";
    int SoundsOn = 0;
    int VerifyBids = 0;
    int DisableShifting = 0;
    int AnimationMode = 1;
    int CardBackImage = 58;
    TableColour TableBackground = kTableColours.front();
    int ExpertComputers = 0;
    int PortMapping = 1;
    int TablePort = kUsualTablePort;
    GameSpeed Speed = GameSpeed::Normal;
    std::string CardDeck{kDefaultCardDeck};
    int HideFromSpectators = 0;
    int WatchingClosed = 0;

    bool operator==(const PlayerPreferences&) const = default;
};

// The most characters of a nickname in use (and typed into a nickname box).
inline constexpr int kNicknameLength = 8;

// The nickname used for a stored one: "noname" for an empty text, else its
// first 8 characters (UTF-8) with A..Z lowered and every "~" turned to "+".
std::string NicknameInUse(std::string_view stored);

// The nickname as stored ("NickName"), empty when none is; and storing one,
// with A..Z lowered.
std::string StoredNickname(const SettingsStore& store);
void StoreNickname(SettingsStore& store, std::string_view nickname);

// The stored table port: a decimal number 1..65535; 702 for none or any other
// text. `TablePortProblem` says what is wrong with a stored text that is not
// such a number, composed for the window (empty for a good one or none).
int StoredTablePort(const SettingsStore& store);
std::string TablePortProblem(const SettingsStore& store);

// The stored card deck's folder name; kDefaultCardDeck when none is stored.
std::string StoredCardDeck(const SettingsStore& store);

// A stored animation mode 1..3 as it stands; regular (1) for any other number.
int AnimationModeOf(int stored);

// The preferences put in force from the stored values, each missing or
// unusable one replaced: a number that is no flag turns sounds off but bid
// verification on; shifting is disabled by any number but 0; an animation mode
// other than 1..3 is regular; an unknown card back is "Trumbello" and an
// unknown table colour "Black"; the computer players are classic unless
// "Expert" is stored; port mapping is on unless a 0 is stored; the table port
// is 702 unless a good one is stored; the game speed is Normal unless a
// speed's name is stored. The host options are 0.
PlayerPreferences ReadPreferences(const SettingsStore& store);

}  // namespace trumbello
