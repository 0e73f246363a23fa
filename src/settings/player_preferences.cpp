/*
 * Turns the texts in the settings store into preferences the program can use, replacing missing or
 * unusable values. ReadPreferences gathers them all, leaning on small readers that other code can
 * call for a single value. The nickname exists in two forms: the stored text, lowered but
 * otherwise as typed, and the one in use, which NicknameInUse derives on each reading. The table
 * port is parsed by one helper, so the port used and the message about a bad one agree on what is
 * valid.
 */
#include "settings/player_preferences.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/user_text.h"
#include "settings/settings_store.h"
#include "settings/text_case.h"

namespace trumbello {
namespace {

// The bytes of the first `count` UTF-8 characters of `text`.
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A UTF-8 continuation byte has the bit pattern 10xxxxxx; any other byte starts a
        // character.
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0U) == 0x80U;
        // The cut falls on the first byte of the character after the last one kept, so no
        // character is split. With a count of 8, the ninth starting byte finds `characters` at 8
        // and the bytes before it are returned.
        if (!continuation && characters++ == count) return text.substr(0, i);
    }
    return text;
}

int StoredOption(const SettingsStore& store, std::string_view key) {
    return ToNumber(store.Read(kPreferencesApplication, kOptionsSection, key));
}

std::string StoredPortText(const SettingsStore& store) {
    return store.Read(kPreferencesApplication, kOptionsSection, kTablePortKey);
}

std::optional<int> PortNumber(std::string_view text) {
    constexpr int kHighestPort = 65535;
    int port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // Parsing stops at the first character that is no digit, so "702x" succeeds with 702 and is
    // refused by the `end` test. "70000" parses whole but fails the range test, and a number too
    // big for an int sets `error`.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || port < 1 ||
        port > kHighestPort) {
        return std::nullopt;
    }
    return port;
}

int FlagOr(int value, int fallback) {
    return value == 0 || value == 1 ? value : fallback;
}

}  // namespace

std::string NicknameInUse(std::string_view stored) {
    if (stored.empty()) return "noname";
    // Counted in characters, not bytes, so eight accented letters are kept whole even though they
    // take more than eight bytes.
    std::string nickname =
        AsciiLower(FirstCharacters(stored, static_cast<std::size_t>(kNicknameLength)));
    // One character replaces another, so the length limit still holds. A "~" left in the name
    // would split the packet field that carries it.
    std::replace(nickname.begin(), nickname.end(), '~', '+');
    return nickname;
}

std::string StoredNickname(const SettingsStore& store) {
    return store.Read(kPreferencesApplication, kInternetSection, "NickName");
}

void StoreNickname(SettingsStore& store, std::string_view nickname) {
    // Neither shortened nor freed of "~" here; NicknameInUse does that on reading.
    store.Write(kPreferencesApplication, kInternetSection, "NickName", AsciiLower(nickname));
}

int StoredTablePort(const SettingsStore& store) {
    return PortNumber(StoredPortText(store)).value_or(kUsualTablePort);
}

std::string TablePortProblem(const SettingsStore& store) {
    const std::string text = StoredPortText(store);
    // An empty text means no port was chosen, which is no problem to report: StoredTablePort then
    // gives the usual port.
    if (text.empty() || PortNumber(text)) return {};
    return ComposeText("Options",
                       USER_TEXT("Options",
                                 "The table port stored in the settings, \"%1\", is not a port "
                                 "number from 1 to 65535, so tables are hosted on port %2. Choose "
                                 "the port in Options."),
                       {text, std::to_string(kUsualTablePort)});
}

std::string StoredCardDeck(const SettingsStore& store) {
    std::string deck = store.Read(kPreferencesApplication, kOptionsSection, kCardDeckKey);
    return deck.empty() ? std::string(kDefaultCardDeck) : deck;
}

int AnimationModeOf(int stored) {
    return stored >= 1 && stored <= 3 ? stored : 1;
}

PlayerPreferences ReadPreferences(const SettingsStore& store) {
    // The host options are not assigned below and keep their default of 0; StoreChoices sets them
    // afterwards.
    PlayerPreferences preferences;
    preferences.Nickname = NicknameInUse(StoredNickname(store));
    // The fallbacks differ: a stored 7 gives 0 for sounds but 1 for bid verification.
    preferences.SoundsOn = FlagOr(StoredOption(store, "Sound"), 0);
    preferences.VerifyBids = FlagOr(StoredOption(store, "Verify"), 1);
    preferences.DisableShifting = StoredOption(store, "Shifting") != 0 ? 1 : 0;
    preferences.AnimationMode = AnimationModeOf(StoredOption(store, "Animation"));
    preferences.CardBackImage =
        CardBackNamed(store.Read(kPreferencesApplication, kOptionsSection, "CardBack")).Picture;
    preferences.TableBackground =
        TableColourNamed(store.Read(kPreferencesApplication, kOptionsSection, "TableColor"));
    preferences.ExpertComputers =
        store.Read(kPreferencesApplication, kOptionsSection, kComputerPlayersKey) == "Expert" ? 1
                                                                                              : 0;
    preferences.PortMapping =
        store.Read(kPreferencesApplication, kOptionsSection, kPortMappingKey) == "0" ? 0 : 1;
    preferences.TablePort = StoredTablePort(store);
    preferences.Speed =
        GameSpeedNamed(store.Read(kPreferencesApplication, kOptionsSection, kGameSpeedKey))
            .value_or(GameSpeed::Normal);
    preferences.CardDeck = StoredCardDeck(store);
    return preferences;
}

}  // namespace trumbello
