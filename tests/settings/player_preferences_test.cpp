/*
 * Checks how stored settings text becomes usable player preferences: nickname, flags, animation
 * mode, card back, table colour and table port. Each test puts text into an in-memory store under
 * the "Grovane" name, reads it through ReadPreferences and compares the resulting fields. ReadWith
 * does this for one value at a time, and the parameterised suites feed it tables of stored text
 * beside the expected result. Text that cannot be used gives a fallback value, and for the port
 * the tests also expect TablePortProblem to explain the fallback from the same store.
 */
#include "settings/player_preferences.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "engine/user_text.h"
#include "settings/memory_settings_store.h"

namespace trumbello {
namespace {

// The store is new and holds one value, so every other preference comes back as on a first run. It
// is destroyed on return, so nothing in the returned preferences may point into it.
PlayerPreferences ReadWith(std::string_view section, std::string_view key, std::string_view value) {
    MemorySettingsStore store;
    store.Write("Grovane", section, key, value);
    return ReadPreferences(store);
}

TEST(ReadPreferences, NothingStoredGivesTheFirstRunPreferences) {
    const PlayerPreferences preferences = ReadPreferences(MemorySettingsStore());
    EXPECT_EQ(preferences.Nickname, "noname");
    EXPECT_EQ(preferences.SoundsOn, 0);
    EXPECT_EQ(preferences.VerifyBids, 0);
    EXPECT_EQ(preferences.DisableShifting, 0);
    EXPECT_EQ(preferences.AnimationMode, 1);
    // 58 is also the picture the card back suite expects for "Trumbello" and for any name it does
    // not know.
    EXPECT_EQ(preferences.CardBackImage, 58);
    EXPECT_EQ(preferences.TableBackground.Name, "Black");
    EXPECT_EQ(preferences.TableBackground.Colour, (Rgb{0, 0, 0}));
    EXPECT_EQ(preferences.HideFromSpectators, 0);
    EXPECT_EQ(preferences.WatchingClosed, 0);
    EXPECT_EQ(preferences.TablePort, 702);
}

// A stored table port is a decimal number 1..65535; any other text hosts on
// 702 and is named in a message that says so and where to choose a port.
TEST(StoredTablePort, IsAPortNumberOrTheUsualPortWithAMessage) {
    // An empty text counts as no choice: it gives 702 without a message. The number must fill the
    // whole text, so "70x" is refused, while the animation option accepts " 2 fast" as 2.
    // "99999999999" is too big for a 32-bit int and must be refused, not wrapped into some other
    // port.
    const struct {
        std::string_view stored;
        int port;
        bool problem;
    } cases[] = {
        {"", 702, false},    {"7020", 7020, false},      {"1", 1, false},   {"65535", 65535, false},
        {"0", 702, true},    {"65536", 702, true},       {"-5", 702, true}, {"70x", 702, true},
        {"port", 702, true}, {"99999999999", 702, true},
    };
    for (const auto& c : cases) {
        MemorySettingsStore store;
        // A new store for each case keeps an earlier port from being read again.
        store.Write("Grovane", "Options", "TablePort", c.stored);
        EXPECT_EQ(ReadPreferences(store).TablePort, c.port) << c.stored;
        const std::string problem = EnglishText(TablePortProblem(store));
        EXPECT_EQ(problem.empty(), !c.problem) << c.stored;
        if (c.problem) {
            // The search includes the quotation marks. Without them the stored "0" would already
            // be found inside the "702" of the message.
            EXPECT_NE(problem.find("\"" + std::string(c.stored) + "\""), std::string::npos)
                << problem;
        }
    }
    MemorySettingsStore store;
    store.Write("Grovane", "Options", "TablePort", "abc");
    EXPECT_EQ(EnglishText(TablePortProblem(store)),
              "The table port stored in the settings, \"abc\", is not a port number from 1 to "
              "65535, so tables are hosted on port 702. Choose the port in Options.");
}

// Section and key are found in any mix of cases, but the values are not: "colorful" is no card
// back name in the suite below. Each value stored here differs from its first-run preference, so a
// lookup that misses shows up as a failure.
TEST(ReadPreferences, ReadsEveryStoredValueWhateverTheCaseOfItsAddress) {
    MemorySettingsStore store;
    store.Write("GROVANE", "internet", "nickname", "ann");
    store.Write("grovane", "OPTIONS", "sound", "1");
    store.Write("Grovane", "Options", "VERIFY", "1");
    // The key carries no negation although the field does: a stored "1" under Shifting sets
    // DisableShifting to 1.
    store.Write("Grovane", "Options", "Shifting", "1");
    store.Write("Grovane", "Options", "Animation", "3");
    store.Write("Grovane", "Options", "CardBack", "Velmora");
    store.Write("Grovane", "Options", "TableColor", "Charcoal");
    const PlayerPreferences preferences = ReadPreferences(store);
    EXPECT_EQ(preferences.Nickname, "ann");
    EXPECT_EQ(preferences.SoundsOn, 1);
    EXPECT_EQ(preferences.VerifyBids, 1);
    EXPECT_EQ(preferences.DisableShifting, 1);
    EXPECT_EQ(preferences.AnimationMode, 3);
    EXPECT_EQ(preferences.CardBackImage, 59);
    EXPECT_EQ(preferences.TableBackground.Colour, (Rgb{110, 40, 50}));
}

struct NicknameCase {
    std::string_view stored;
    std::string_view used;
};

// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay in the same
// namespace as the struct. A failing case is then shown by its stored text instead of the raw
// bytes of the struct.
void PrintTo(const NicknameCase& c, std::ostream* out) {
    *out << '"' << c.stored << '"';
}

class NicknameInUseTest : public testing::TestWithParam<NicknameCase> {};

// The correction is checked twice, by a direct call and by way of the store, so ReadPreferences
// must apply it too.
TEST_P(NicknameInUseTest, IsCutLoweredAndFreeOfTilde) {
    EXPECT_EQ(NicknameInUse(GetParam().stored), GetParam().used);
    EXPECT_EQ(ReadWith("Internet", "NickName", GetParam().stored).Nickname, GetParam().used);
}

// Letters become lower case, "~" becomes "+" and at most eight characters stay: "abcdefg~X" loses
// its X and ends as "abcdefg+". Only the empty name turns into "noname"; a single space is kept.
// The limit counts characters, not bytes: in the last case nine characters of three bytes each are
// cut to eight, which is 24 bytes.
INSTANTIATE_TEST_SUITE_P(
    StoredNicknames, NicknameInUseTest,
    testing::Values(NicknameCase{"", "noname"}, NicknameCase{"bob", "bob"},
                    NicknameCase{"BoB~Z", "bob+z"}, NicknameCase{"~~~~~~~~~~", "++++++++"},
                    NicknameCase{"Abcdefgh", "abcdefgh"}, NicknameCase{"ABCDEFGHIJ", "abcdefgh"},
                    NicknameCase{"abcdefg~X", "abcdefg+"}, NicknameCase{" ", " "},
                    // Eight characters of two bytes each are kept whole.
                    NicknameCase{"\xC3\xA9t\xC3\xA9~\xC3\xA0la\xC3\xA7oZ",
                                 "\xC3\xA9t\xC3\xA9+\xC3\xA0la\xC3\xA7"},
                    NicknameCase{"\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                                 "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC",
                                 "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"
                                 "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC"}));

// The pointer to member says which preference a key ends up in, so a single test body serves every
// int option.
struct OptionCase {
    std::string_view key;
    std::string_view stored;
    int PlayerPreferences::*field;
    int used;
};

void PrintTo(const OptionCase& c, std::ostream* out) {
    *out << c.key << "=\"" << c.stored << '"';
}

class StoredOptionTest : public testing::TestWithParam<OptionCase> {};

TEST_P(StoredOptionTest, IsCorrectedToAUsableValue) {
    const OptionCase& c = GetParam();
    EXPECT_EQ(ReadWith("Options", c.key, c.stored).*c.field, c.used);
}

constexpr auto kSounds = &PlayerPreferences::SoundsOn;
constexpr auto kVerify = &PlayerPreferences::VerifyBids;
constexpr auto kShifting = &PlayerPreferences::DisableShifting;
constexpr auto kAnimation = &PlayerPreferences::AnimationMode;

// Sound is on only for exactly 1, so "2" and "-1" give 0. Verify and Shifting are on for any
// number but zero, so "5" and "-3" give 1. Text without a number is off for all three. The prefix
// must differ from that of the Animation suite, which uses the same fixture.
INSTANTIATE_TEST_SUITE_P(
    Flags, StoredOptionTest,
    testing::Values(
        OptionCase{"Sound", "1", kSounds, 1}, OptionCase{"Sound", "0", kSounds, 0},
        OptionCase{"Sound", "2", kSounds, 0}, OptionCase{"Sound", "-1", kSounds, 0},
        OptionCase{"Sound", "on", kSounds, 0}, OptionCase{"Sound", "99999999999", kSounds, 0},
        OptionCase{"Verify", "1", kVerify, 1}, OptionCase{"Verify", "0", kVerify, 0},
        OptionCase{"Verify", "5", kVerify, 1}, OptionCase{"Verify", "-3", kVerify, 1},
        OptionCase{"Verify", "yes", kVerify, 0}, OptionCase{"Shifting", "1", kShifting, 1},
        OptionCase{"Shifting", "0", kShifting, 0}, OptionCase{"Shifting", "2", kShifting, 1},
        OptionCase{"Shifting", "-1", kShifting, 1}, OptionCase{"Shifting", "off", kShifting, 0}));

// Modes 1 to 3 are kept and anything else falls back to 1. The number is read from the front of
// the text: " 2 fast" skips the space, takes 2 and ignores the rest, while "Off" has no number and
// gives 1.
INSTANTIATE_TEST_SUITE_P(Animation, StoredOptionTest,
                         testing::Values(OptionCase{"Animation", "1", kAnimation, 1},
                                         OptionCase{"Animation", "2", kAnimation, 2},
                                         OptionCase{"Animation", "3", kAnimation, 3},
                                         OptionCase{"Animation", " 2 fast", kAnimation, 2},
                                         OptionCase{"Animation", "0", kAnimation, 1},
                                         OptionCase{"Animation", "4", kAnimation, 1},
                                         OptionCase{"Animation", "-2", kAnimation, 1},
                                         OptionCase{"Animation", "Off", kAnimation, 1}));

struct CardBackCase {
    std::string_view stored;
    int picture;
};

class StoredCardBackTest : public testing::TestWithParam<CardBackCase> {};

TEST_P(StoredCardBackTest, GivesItsPictureOrTrumbellos) {
    EXPECT_EQ(ReadWith("Options", "CardBack", GetParam().stored).CardBackImage, GetParam().picture);
}

// A name must match exactly. Another case, a trailing space or the picture number itself ("57")
// all give 58.
INSTANTIATE_TEST_SUITE_P(Names, StoredCardBackTest,
                         testing::Values(CardBackCase{"Colorful", 57}, CardBackCase{"Velmora", 59},
                                         CardBackCase{"Trumbello", 58}, CardBackCase{"", 58},
                                         CardBackCase{"Red", 58}, CardBackCase{"colorful", 58},
                                         CardBackCase{"Velmora ", 58}, CardBackCase{"57", 58}));

struct ColourCase {
    std::string_view stored;
    std::string_view name;
    Rgb colour;
};

void PrintTo(const ColourCase& c, std::ostream* out) {
    *out << '"' << c.stored << '"';
}

class StoredTableColourTest : public testing::TestWithParam<ColourCase> {};

// Name and colour are compared separately, so an unknown name must give way to "Black" and not
// stay beside a black colour.
TEST_P(StoredTableColourTest, GivesItsColourOrBlack) {
    const TableColour table = ReadWith("Options", "TableColor", GetParam().stored).TableBackground;
    EXPECT_EQ(table.Name, GetParam().name);
    EXPECT_EQ(table.Colour, GetParam().colour);
}

// The three numbers are red, green and blue in that order, as the Red and Blue rows show. Names
// match exactly here too: "Grey", "green grass" and a line break in place of the space all end as
// Black.
INSTANTIATE_TEST_SUITE_P(
    Names, StoredTableColourTest,
    testing::Values(
        ColourCase{"Black", "Black", {0, 0, 0}}, ColourCase{"Blue", "Blue", {0, 0, 128}},
        ColourCase{"Green", "Green", {0, 128, 0}}, ColourCase{"Red", "Red", {128, 0, 0}},
        ColourCase{"Gray", "Gray", {128, 128, 128}}, ColourCase{"White", "White", {255, 255, 255}},
        ColourCase{"Charcoal", "Charcoal", {110, 40, 50}},
        ColourCase{"Lavender", "Lavender", {150, 0, 190}},
        ColourCase{"Green Grass", "Green Grass", {0, 50, 0}}, ColourCase{"", "Black", {0, 0, 0}},
        ColourCase{"Purple", "Black", {0, 0, 0}}, ColourCase{"green grass", "Black", {0, 0, 0}},
        ColourCase{"Grey", "Black", {0, 0, 0}}, ColourCase{"Green\nGrass", "Black", {0, 0, 0}}));

}  // namespace
}  // namespace trumbello
