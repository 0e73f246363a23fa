/*
 * Carries the Options dialog's choices out of the settings store and back into it. OpeningChoices
 * mixes stored values with the two host options of the running program, since those have no stored
 * value. StoreChoices writes the stored ones, then reads the preferences back from the same store
 * and puts the two host options on top, so its result is ready to be put in force.
 */
#include "settings/options_choices.h"

#include "settings/settings_store.h"
#include "settings/text_case.h"

namespace trumbello {
namespace {

std::string ReadOption(const SettingsStore& store, std::string_view key) {
    return store.Read(kPreferencesApplication, kOptionsSection, key);
}

void WriteOption(SettingsStore& store, std::string_view key, std::string_view value) {
    store.Write(kPreferencesApplication, kOptionsSection, key, value);
}

std::string_view FlagText(bool on) {
    return on ? "1" : "0";
}

}  // namespace

OptionsChoices OpeningChoices(const SettingsStore& store, const PlayerPreferences& inForce) {
    OptionsChoices choices;
    choices.Nickname = StoredNickname(store);
    choices.PlaySounds = ToNumber(ReadOption(store, "Sound")) == 1;
    choices.VerifyBids = ToNumber(ReadOption(store, "Verify")) == 1;
    // The host options come from the preferences in force; `AllowWatching` is the reverse of
    // `WatchingClosed`.
    choices.HideCards = inForce.HideFromSpectators == 1;
    choices.DisableShifting = ToNumber(ReadOption(store, "Shifting")) != 0;
    choices.AllowWatching = inForce.WatchingClosed != 1;
    choices.AnimationMode = AnimationModeOf(ToNumber(ReadOption(store, "Animation")));
    // The lookup gives the list entry's own name, so the view stays valid after the temporary
    // string from ReadOption is gone. The card back below relies on the same.
    choices.TableColour = TableColourNamed(ReadOption(store, "TableColor")).Name;
    choices.CardBack = CardBackNamed(ReadOption(store, "CardBack")).Name;
    choices.ExpertComputers = ReadOption(store, kComputerPlayersKey) == "Expert";
    // Whatever is not exactly "0" shows the box checked, an empty text included, which matches the
    // test in ReadPreferences.
    choices.PortMapping = ReadOption(store, kPortMappingKey) != "0";
    choices.TablePort = StoredTablePort(store);
    choices.Speed = GameSpeedNamed(ReadOption(store, kGameSpeedKey)).value_or(GameSpeed::Normal);
    choices.CardDeck = StoredCardDeck(store);
    choices.Language = StoredLanguage(store);
    return choices;
}

PlayerPreferences StoreChoices(SettingsStore& store, const OptionsChoices& choices) {
    StoreNickname(store, choices.Nickname);
    WriteOption(store, "Sound", FlagText(choices.PlaySounds));
    WriteOption(store, "Verify", FlagText(choices.VerifyBids));
    WriteOption(store, "Shifting", FlagText(choices.DisableShifting));
    WriteOption(store, "TableColor", choices.TableColour);
    WriteOption(store, "CardBack", choices.CardBack);
    WriteOption(store, "Animation", std::to_string(choices.AnimationMode));
    WriteOption(store, kComputerPlayersKey, choices.ExpertComputers ? "Expert" : "Classic");
    WriteOption(store, kPortMappingKey, FlagText(choices.PortMapping));
    WriteOption(store, kTablePortKey, std::to_string(choices.TablePort));
    WriteOption(store, kGameSpeedKey, NameOf(choices.Speed));
    WriteOption(store, kCardDeckKey, choices.CardDeck);
    StoreLanguage(store, choices.Language);
    // Has to follow the writes above, as it reads what they stored. Going through ReadPreferences
    // applies the same replacements as any other reading: an emptied nickname box comes back as
    // "noname".
    PlayerPreferences preferences = ReadPreferences(store);
    // ReadPreferences leaves both host options at 0, so without these two lines closing the dialog
    // would drop the user's choice.
    preferences.HideFromSpectators = choices.HideCards ? 1 : 0;
    preferences.WatchingClosed = choices.AllowWatching ? 0 : 1;
    return preferences;
}

}  // namespace trumbello
