/*
 * Checks the way of the player's options between the settings store, the choices a dialog shows
 * and the preferences in force. OpeningChoices builds the choices from the stored texts and from
 * the preferences passed to it; StoreChoices writes them back and returns the preferences that
 * then apply. Hiding cards and allowing watching are not written to the store, so they travel only
 * through PlayerPreferences. Stored text that cannot be used is replaced by a default on opening,
 * and storing the opened choices then cleans the store.
 */
#include "settings/options_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "settings/memory_settings_store.h"

namespace trumbello {
namespace {

// A memory store that also lists every write as "Application/Section/Key=value".
class RecordingStore : public MemorySettingsStore {
  public:
    // Logs the write and then passes it on, so later reads from this store still find the value.
    // Repeated writes of one key are each listed, in the order they came.
    void Write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override {
        writes.push_back(std::string(application) + "/" + std::string(section) + "/" +
                         std::string(key) + "=" + std::string(value));
        MemorySettingsStore::Write(application, section, key, value);
    }

    std::vector<std::string> writes;
};

// Writes the texts raw, which lets a test store values that StoreChoices would not write, such as
// "5" for a box.
void StoreOptions(SettingsStore& store, std::string_view sound, std::string_view verify,
                  std::string_view shifting, std::string_view animation) {
    store.Write("Grovane", "Options", "Sound", sound);
    store.Write("Grovane", "Options", "Verify", verify);
    store.Write("Grovane", "Options", "Shifting", shifting);
    store.Write("Grovane", "Options", "Animation", animation);
}

// With an empty store and default preferences, what remains are the built-in defaults.
TEST(OpeningChoices, NothingStoredShowsTheFirstRunChoices) {
    const OptionsChoices choices = OpeningChoices(MemorySettingsStore(), PlayerPreferences());
    EXPECT_EQ(choices.Nickname, "");
    EXPECT_FALSE(choices.PlaySounds);
    EXPECT_FALSE(choices.VerifyBids);
    EXPECT_FALSE(choices.HideCards);
    EXPECT_FALSE(choices.DisableShifting);
    EXPECT_TRUE(choices.AllowWatching);
    EXPECT_EQ(choices.AnimationMode, 1);
    EXPECT_EQ(choices.TableColour, "Black");
    EXPECT_EQ(choices.CardBack, "Trumbello");
}

TEST(OpeningChoices, ShowsTheStoredTextsAsTheyStand) {
    MemorySettingsStore store;
    store.Write("Grovane", "Internet", "NickName", "Zed~Long~Name");
    store.Write("Grovane", "Options", "TableColor", "Green Grass");
    store.Write("Grovane", "Options", "CardBack", "Colorful");
    StoreOptions(store, "1", "1", "1", "2");
    const OptionsChoices choices = OpeningChoices(store, PlayerPreferences());
    EXPECT_EQ(choices.Nickname, "Zed~Long~Name");
    EXPECT_TRUE(choices.PlaySounds);
    EXPECT_TRUE(choices.VerifyBids);
    EXPECT_TRUE(choices.DisableShifting);
    EXPECT_EQ(choices.AnimationMode, 2);
    EXPECT_EQ(choices.TableColour, "Green Grass");
    EXPECT_EQ(choices.CardBack, "Colorful");
}

// The boxes and the preferences read the same text differently. Verify stored as "5" leaves its
// box unchecked, yet ReadPreferences gives 1; shifting counts "-4" as on. An animation mode of 9
// is out of range and shows as mode 1.
TEST(OpeningChoices, ChecksABoxOnlyForAStoredOneButDisablesShiftingForAnyNumber) {
    MemorySettingsStore store;
    StoreOptions(store, "2", "5", "-4", "9");
    const OptionsChoices choices = OpeningChoices(store, PlayerPreferences());
    EXPECT_FALSE(choices.PlaySounds);
    EXPECT_FALSE(choices.VerifyBids);
    EXPECT_TRUE(choices.DisableShifting);
    EXPECT_EQ(choices.AnimationMode, 1);
    // In force meanwhile: sounds off, bids verified.
    EXPECT_EQ(ReadPreferences(store).SoundsOn, 0);
    EXPECT_EQ(ReadPreferences(store).VerifyBids, 1);
}

TEST(OpeningChoices, ShowsTheFallbacksForUnknownNames) {
    MemorySettingsStore store;
    store.Write("Grovane", "Options", "TableColor", "Mauve");
    store.Write("Grovane", "Options", "CardBack", "Roses");
    const OptionsChoices choices = OpeningChoices(store, PlayerPreferences());
    EXPECT_EQ(choices.TableColour, "Black");
    EXPECT_EQ(choices.CardBack, "Trumbello");
}

// These two come from the preferences passed in, not from the store, which is empty here.
// AllowWatching is the reverse of WatchingClosed: 1 gives false, 0 gives true.
TEST(OpeningChoices, ShowsTheHostOptionsInForce) {
    PlayerPreferences inForce;
    inForce.HideFromSpectators = 1;
    inForce.WatchingClosed = 1;
    const OptionsChoices closed = OpeningChoices(MemorySettingsStore(), inForce);
    EXPECT_TRUE(closed.HideCards);
    EXPECT_FALSE(closed.AllowWatching);
    inForce.HideFromSpectators = 0;
    inForce.WatchingClosed = 0;
    const OptionsChoices open = OpeningChoices(MemorySettingsStore(), inForce);
    EXPECT_FALSE(open.HideCards);
    EXPECT_TRUE(open.AllowWatching);
}

// The stored options all differ from the defaults, so a key that was skipped or written from the
// wrong field shows up. The nickname mixes letter case and holds a "~" to show what storing does
// to each.
OptionsChoices EveryBoxChanged() {
    OptionsChoices choices;
    choices.Nickname = "BoB~Z";
    choices.PlaySounds = true;
    choices.VerifyBids = true;
    choices.HideCards = true;
    choices.DisableShifting = true;
    choices.AllowWatching = false;
    choices.AnimationMode = 2;
    choices.TableColour = "Lavender";
    choices.CardBack = "Velmora";
    choices.ExpertComputers = true;
    choices.PortMapping = false;
    choices.TablePort = 7020;
    choices.Speed = GameSpeed::Slow;
    choices.CardDeck = "svg-dondorf";
    choices.Language = "fr";
    return choices;
}

TEST(StoreChoices, WritesExactlyThePreferenceKeys) {
    RecordingStore store;
    StoreChoices(store, EveryBoxChanged());
    // The whole list is compared, so an extra key, a missing one or a changed order fails too.
    // "BoB~Z" is stored in lower case with its "~" kept, and no entry stands for HideCards or
    // AllowWatching.
    EXPECT_EQ(store.writes,
              (std::vector<std::string>{
                  "Grovane/Internet/NickName=bob~z", "Grovane/Options/Sound=1",
                  "Grovane/Options/Verify=1", "Grovane/Options/Shifting=1",
                  "Grovane/Options/TableColor=Lavender", "Grovane/Options/CardBack=Velmora",
                  "Grovane/Options/Animation=2", "Grovane/Options/ComputerPlayers=Expert",
                  "Grovane/Options/PortMapping=0", "Grovane/Options/TablePort=7020",
                  "Grovane/Options/GameSpeed=Slow", "Grovane/Options/CardDeck=svg-dondorf",
                  "Grovane/Options/Language=fr"}));
    // Drops the first call's entries, so the second comparison sees only the writes of the
    // defaults.
    store.writes.clear();
    StoreChoices(store, OptionsChoices());
    EXPECT_EQ(
        store.writes,
        (std::vector<std::string>{
            "Grovane/Internet/NickName=", "Grovane/Options/Sound=0", "Grovane/Options/Verify=0",
            "Grovane/Options/Shifting=0", "Grovane/Options/TableColor=Black",
            "Grovane/Options/CardBack=Trumbello", "Grovane/Options/Animation=1",
            "Grovane/Options/ComputerPlayers=Classic", "Grovane/Options/PortMapping=1",
            "Grovane/Options/TablePort=702", "Grovane/Options/GameSpeed=Normal",
            "Grovane/Options/CardDeck=svg-nicu-white", "Grovane/Options/Language=System"}));
}

TEST(StoreChoices, ReturnsThePreferencesThenInForce) {
    MemorySettingsStore store;
    const PlayerPreferences preferences = StoreChoices(store, EveryBoxChanged());
    // The name in force differs from the stored one: the store holds "bob~z", while here the "~"
    // has become a "+".
    EXPECT_EQ(preferences.Nickname, "bob+z");
    EXPECT_EQ(preferences.SoundsOn, 1);
    EXPECT_EQ(preferences.VerifyBids, 1);
    EXPECT_EQ(preferences.DisableShifting, 1);
    EXPECT_EQ(preferences.AnimationMode, 2);
    // Names become what the table draws with: the card back "Velmora" is picture 59, and
    // "Lavender" is the colour on the next line.
    EXPECT_EQ(preferences.CardBackImage, 59);
    EXPECT_EQ(preferences.TableBackground.Colour, (Rgb{150, 0, 190}));
    EXPECT_EQ(preferences.HideFromSpectators, 1);
    EXPECT_EQ(preferences.WatchingClosed, 1);
    EXPECT_EQ(preferences.ExpertComputers, 1);
    EXPECT_EQ(preferences.PortMapping, 0);
    EXPECT_EQ(preferences.TablePort, 7020);
    // An empty nickname is stored empty, so the dialog shows an empty field again, but the player
    // goes by "noname".
    EXPECT_EQ(StoreChoices(store, OptionsChoices()).Nickname, "noname");
}

// Only a stored 0 turns port mapping off: a missing or unreadable value leaves it on.
TEST(ReadPreferences, PortMappingIsOnUnlessTurnedOff) {
    MemorySettingsStore store;
    EXPECT_EQ(ReadPreferences(store).PortMapping, 1);
    // The text is compared, not its number: "00" is not "0" and so leaves the mapping on.
    for (const auto& [stored, on] : {std::pair{"0", 0}, {"1", 1}, {"no", 1}, {"00", 1}}) {
        store.Write("Grovane", "Options", "PortMapping", stored);
        EXPECT_EQ(ReadPreferences(store).PortMapping, on) << stored;
        EXPECT_EQ(OpeningChoices(store, PlayerPreferences()).PortMapping, on == 1) << stored;
    }
}

TEST(StoreChoices, ReplacesGarbageSoTheNextRunReadsCleanValues) {
    MemorySettingsStore store;
    StoreOptions(store, "2", "5", "7", "0");
    store.Write("Grovane", "Options", "TableColor", "Mauve");
    store.Write("Grovane", "Options", "CardBack", "Roses");
    store.Write("Grovane", "Options", "ComputerPlayers", "expert");
    // Above 65535, the highest TCP port, so the default 702 takes its place.
    store.Write("Grovane", "Options", "TablePort", "70000");
    store.Write("Grovane", "Options", "Language", "Klingon");
    // Unlike the game speed, this name must match in letter case: "expert" is not "Expert" and
    // counts as Classic.
    EXPECT_EQ(ReadPreferences(store).ExpertComputers, 0);
    const OptionsChoices opened = OpeningChoices(store, PlayerPreferences());
    // Nothing is changed between opening and storing, so what is written is exactly what the
    // choices showed. Verify goes from "5" to "0" because its box opened unchecked, and shifting
    // from "7" to "1" because its box opened checked.
    StoreChoices(store, opened);
    EXPECT_EQ(store.Read("Grovane", "Options", "Sound"), "0");
    EXPECT_EQ(store.Read("Grovane", "Options", "Verify"), "0");
    EXPECT_EQ(store.Read("Grovane", "Options", "Shifting"), "1");
    EXPECT_EQ(store.Read("Grovane", "Options", "Animation"), "1");
    EXPECT_EQ(store.Read("Grovane", "Options", "TableColor"), "Black");
    EXPECT_EQ(store.Read("Grovane", "Options", "CardBack"), "Trumbello");
    EXPECT_EQ(store.Read("Grovane", "Options", "ComputerPlayers"), "Classic");
    EXPECT_EQ(store.Read("Grovane", "Options", "TablePort"), "702");
    EXPECT_EQ(store.Read("Grovane", "Options", "Language"), "System");
}

class ChoicesRoundTrip : public testing::TestWithParam<OptionsChoices> {};

TEST_P(ChoicesRoundTrip, ReopeningShowsWhatWasStored) {
    MemorySettingsStore store;
    const PlayerPreferences inForce = StoreChoices(store, GetParam());
    // The preferences just returned must be passed in, since the two host options cannot be read
    // back from the store.
    EXPECT_EQ(OpeningChoices(store, inForce), GetParam());
    PlayerPreferences stored = inForce;
    // ReadPreferences finds no stored value for the two host options and reports 0, so they are
    // cleared before the comparison. All other preferences must come back from the store as
    // StoreChoices returned them.
    stored.HideFromSpectators = 0;
    stored.WatchingClosed = 0;
    EXPECT_EQ(ReadPreferences(store), stored);
}

// Varies the animation and the two named looks over the defaults. The nickname is already in lower
// case, so storing leaves it as it is.
OptionsChoices WithAnimation(int mode, std::string_view colour, std::string_view back) {
    OptionsChoices choices;
    choices.Nickname = "ann";
    choices.AnimationMode = mode;
    choices.TableColour = colour;
    choices.CardBack = back;
    return choices;
}

// The last value comes from a lambda called on the spot, which adjusts one field of
// EveryBoxChanged before handing it over.
INSTANTIATE_TEST_SUITE_P(Choices, ChoicesRoundTrip,
                         testing::Values(OptionsChoices(), WithAnimation(3, "White", "Colorful"),
                                         WithAnimation(2, "Gray", "Trumbello"),
                                         WithAnimation(1, "Green Grass", "Velmora"), [] {
                                             OptionsChoices choices = EveryBoxChanged();
                                             // Storing lowers the letters, so "BoB~Z" would come
                                             // back as "bob~z" and not equal the parameter.
                                             choices.Nickname = "bob~z";
                                             return choices;
                                         }()));

}  // namespace
}  // namespace trumbello
