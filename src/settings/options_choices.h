#pragma once

#include <string>
#include <string_view>

#include "settings/language_choice.h"
#include "settings/player_preferences.h"

namespace trumbello {

class SettingsStore;

// What the Options dialog shows, one field per control: the nickname box, the
// five check boxes, the chosen animation (1 "Regular", 2 "Very Fast", 3 "Off")
// the names chosen in the table colour and card back lists, the computer
// players, port mapping, the table port, the card deck and the language.
struct OptionsChoices {
    std::string Nickname;
    bool PlaySounds = false;
    bool VerifyBids = false;
    bool HideCards = false;
    bool DisableShifting = false;
    bool AllowWatching = true;
    int AnimationMode = 1;
    std::string_view TableColour = kFallbackTableColour;
    std::string_view CardBack = kFallbackCardBack;
    bool ExpertComputers = false;  // "Computer players": Classic or Expert
    bool PortMapping = true;       // "Open the table port on my router"
    int TablePort = kUsualTablePort;
    GameSpeed Speed = GameSpeed::Normal;          // "Game Speed"
    std::string CardDeck{kDefaultCardDeck};       // "Card Deck": the deck's folder
    std::string_view Language = kSystemLanguage;  // read at the next start

    bool operator==(const OptionsChoices&) const = default;
};

// The choices the dialog opens with: the stored values as the dialog reads
// them (a box is checked only for a stored 1, shifting is disabled for any
// number but 0; unknown names show "Black" and "Trumbello") and the host
// options in force.
OptionsChoices OpeningChoices(const SettingsStore& store, const PlayerPreferences& inForce);

// Stores the choices as the dialog does when it closes, the nickname lowered,
// and returns the preferences then in force, host options included.
PlayerPreferences StoreChoices(SettingsStore& store, const OptionsChoices& choices);

}  // namespace trumbello
