/*
 * Checks the messages by which tables are announced in the lobby and the list a player builds from
 * them. ListingMessage joins marker, address and text with tildes and closes with a tag computed
 * over them; ReadListingMessage gives the parts back only when the tag and the parts hold up.
 * GameListing takes those parts through Apply, together with a time in seconds, and Expire later
 * drops what was not heard again. The last tests cover the texts themselves, which
 * ListingEntryText and GameInfoText make from a GameState and GameInfoPopupLines unpacks for
 * display.
 */
#include "lobby/game_listing.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/game_state.h"
#include "engine/user_text.h"
#include "lobby/table_listing.h"
#include "net/host_address.h"

namespace trumbello {
namespace {

using testing::ElementsAre;

// Wraps the message in the leading space and line end it has when it arrives in a chat line, so
// each use also proves that the reader strips them. A message that cannot be read fails the test
// but still returns empty parts, which lets the remaining checks run.
ListingMessageParts Read(const std::string& message) {
    const auto parts = ReadListingMessage(" " + message + "\r\n");
    EXPECT_TRUE(parts.has_value()) << message;
    return parts.value_or(ListingMessageParts{});
}

TEST(ListingMessages, CarryTheirCheckValue) {
    const std::string message =
        ListingMessage(kNewGameMarker, "10.0.0.5", "ann's Table () [Waiting]");
    // The layout is marker~address~text~tag, so the last tilde is the third one. The tag covers
    // everything before that tilde, the two inner tildes included.
    const auto third = message.rfind('~');
    EXPECT_EQ(message.substr(third + 1), ListingTagOf(message.substr(0, third)));
    const ListingMessageParts parts = Read(message);
    EXPECT_EQ(parts.Marker, kNewGameMarker);
    EXPECT_EQ(parts.Address, "10.0.0.5");
    EXPECT_EQ(parts.Text, "ann's Table () [Waiting]");
}

TEST(ListingMessages, TagIsTheCosineOfTheByteSum) {
    // "a" is 97 and cos(97) = -0.925147536596414...; "ab" sums to 195.
    EXPECT_EQ(ListingTagOf("a"), "-0.925147536596414");
    EXPECT_EQ(ListingTagOf("ab"), ListingTagOf("ba"));
    // Adding bytes ignores their order, so "ab" and "ba" both give 195. The empty text sums to 0,
    // and cos(0) = 1 is written without a decimal point.
    EXPECT_EQ(ListingTagOf(""), "1");
}

TEST(ListingMessages, ChangedOrIncompleteMessagesAreDropped) {
    std::string changed = ListingMessage(kNewGameMarker, "10.0.0.5", "ann's Table () [Waiting]");
    // Turning the 'a' of "ann" into 'b' raises the byte sum by one, while the tag at the end still
    // belongs to the old sum.
    changed[changed.find("ann")] = 'b';
    EXPECT_FALSE(ReadListingMessage(changed));
    // Here the third tilde and the tag are absent altogether.
    EXPECT_FALSE(ReadListingMessage("&!NEWGAME!&~10.0.0.5~text"));
    // A matching tag is not enough: ListingMessage computes a correct one for these two, yet an
    // unknown marker or an empty address still drops the message.
    EXPECT_FALSE(ReadListingMessage(ListingMessage("&!OTHER!&", "10.0.0.5", "t")));
    EXPECT_FALSE(ReadListingMessage(ListingMessage(kNewGameMarker, "", "t")));
    std::string badTag = ListingMessage(kNewGameMarker, "1.2.3.4", "t");
    // The tag has to match to its last character. Only the line end that Read adds may follow it.
    badTag += "x";
    EXPECT_FALSE(ReadListingMessage(badTag));
}

TEST(ListedAddress, NamesThePortOnlyWhenItIsNotTheUsualOne) {
    EXPECT_EQ(ListedAddress("10.0.0.5", 702), "10.0.0.5");
    EXPECT_EQ(ListedAddress("10.0.0.5", 7020), "10.0.0.5:7020");
    // An IPv6 address gets brackets with or without a port, since otherwise its own colons could
    // not be told from the one before the port.
    EXPECT_EQ(ListedAddress("2001:db8::5", 7020), "[2001:db8::5]:7020");
    EXPECT_EQ(ListedAddress("2001:db8::5", 702), "[2001:db8::5]");
    // A joiner reads both forms and knocks on the right port.
    EXPECT_EQ(ParseHostAddress("10.0.0.5", kListedTablePort), (HostAddress{"10.0.0.5", 702}));
    EXPECT_EQ(ParseHostAddress("10.0.0.5:7020", kListedTablePort), (HostAddress{"10.0.0.5", 7020}));
    EXPECT_EQ(ParseHostAddress("[2001:db8::5]:7020", kListedTablePort),
              (HostAddress{"2001:db8::5", 7020}));
    // A joiner knocks on the listed port, or on 702 when none is listed.
    EXPECT_EQ(ListedTableAddress("10.0.0.5"), "10.0.0.5:702");
    EXPECT_EQ(ListedTableAddress("10.0.0.5:7020"), "10.0.0.5:7020");
    EXPECT_EQ(ListedTableAddress("[2001:db8::5]"), "[2001:db8::5]:702");
    EXPECT_EQ(ListedTableAddress("host.example.net:7020"), "host.example.net:7020");
    // Port 0 cannot be knocked on, so the listing yields no address at all instead of falling back
    // to 702.
    EXPECT_EQ(ListedTableAddress("10.0.0.5:0"), std::nullopt);
    // The colons and brackets travel in the listing as they stand.
    EXPECT_EQ(Read(ListingMessage(kNewGameMarker, "[2001:db8::5]:7020", "t")).Address,
              "[2001:db8::5]:7020");
}

TEST(GameListing, NewGamesAreListedSortedAndRefreshedByContainment) {
    GameListing listing;
    // Apply returns the text of a newly listed table that is waiting, which the lobby can then
    // announce. A table already playing is listed as well but returns nothing.
    EXPECT_EQ(listing.Apply(
                  Read(ListingMessage(kNewGameMarker, "2.2.2.2", "zed's Table () [Waiting]")), 0),
              "zed's Table () [Waiting]");
    EXPECT_FALSE(listing.Apply(
        Read(ListingMessage(kNewGameMarker, "1.1.1.1", "ann's Table (bob) [Playing]")), 0));
    EXPECT_EQ(listing.Entries(), (std::vector<std::string>{"ann's Table (bob) [Playing]",
                                                           "zed's Table () [Waiting]"}));
    // Contained in an existing entry: a refresh, not a new entry.
    listing.Apply(Read(ListingMessage(kNewGameMarker, "9.9.9.9", "Table (bob)")), 100);
    EXPECT_EQ(listing.Entries().size(), 2u);
    // At 219 the entry refreshed at 100 is 119 seconds old and stays, while zed's, last heard at
    // 0, is past the limit.
    listing.Expire(219);
    EXPECT_EQ(listing.Entries(), std::vector<std::string>{"ann's Table (bob) [Playing]"});
    EXPECT_EQ(listing.AddressOf("ann's Table (bob) [Playing]"), "1.1.1.1");
}

TEST(GameListing, ExpiresEntriesAfter120Seconds) {
    GameListing listing;
    listing.Apply(Read(ListingMessage(kNewGameMarker, "1.1.1.1", "a's Table () [Waiting]")), 1000);
    listing.Apply(Read(ListingMessage(kNewGameMarker, "2.2.2.2", "b's Table () [Waiting]")), 1002);
    // Heard at 1000, the first entry is exactly 120 seconds old at 1120 and still stays; one
    // second later it goes. The second is then 119 seconds old. Expire returns true only when it
    // dropped something, so repeating the call at the same time returns false.
    EXPECT_FALSE(listing.Expire(1120));
    EXPECT_TRUE(listing.Expire(1121));
    EXPECT_EQ(listing.Entries(), std::vector<std::string>{"b's Table () [Waiting]"});
    EXPECT_FALSE(listing.Expire(1121));
}

TEST(GameListing, GameInformationAndRemoval) {
    GameListing listing;
    const std::string entry = "ann's Table () [Waiting]";
    listing.Apply(Read(ListingMessage(kNewGameMarker, "1.1.1.1:7020", entry)), 0);
    EXPECT_FALSE(listing.GameInfoOf(entry));
    // Game information does not name the entry. It finds its table by the address, port included,
    // so that must equal the one in the new game message.
    listing.Apply(Read(ListingMessage(kGameInfoMarker, "1.1.1.1:7020",
                                      "1001      This game has not started.")),
                  0);
    EXPECT_EQ(listing.GameInfoOf(entry), "1001      This game has not started.");
    // Removal goes by the text: the right address with a text that is not listed takes nothing
    // away.
    listing.Apply(Read(ListingMessage(kRemoveGameMarker, "1.1.1.1:7020", "not listed")), 0);
    EXPECT_EQ(listing.Entries().size(), 1u);
    listing.Apply(Read(ListingMessage(kRemoveGameMarker, "1.1.1.1:7020", entry)), 0);
    EXPECT_TRUE(listing.Entries().empty());
    EXPECT_FALSE(listing.AddressOf(entry));
}

TEST(GameListing, AFloodIsCappedInNumberAndLength) {
    GameListing listing;
    for (std::size_t n = 0; n < GameListing::kMostEntries + 50; ++n) {
        // The leading "p" and the "'s" keep any of these texts from being contained in another,
        // such as p1's in p11's. Otherwise some would count as refreshes and the cap might not be
        // reached.
        const std::string text = "p" + std::to_string(n) + "'s Table () [Playing]";
        listing.Apply(Read(ListingMessage(kNewGameMarker, "1.1.1.1", text)), 0);
    }
    EXPECT_EQ(listing.Entries().size(), GameListing::kMostEntries);
    GameListing fresh;
    // One byte over the limit is enough for the whole entry to be left out; it is not shortened to
    // fit.
    const std::string longText(GameListing::kMostTextBytes + 1, 'x');
    fresh.Apply(Read(ListingMessage(kNewGameMarker, "1.1.1.1", longText)), 0);
    EXPECT_TRUE(fresh.Entries().empty());
}

// A lobby left open all day hears far more tables than the records hold.
TEST(GameListing, TablesHeardAfterManyHaveExpiredCanStillBeJoined) {
    GameListing listing;
    for (std::size_t n = 0; n < GameListing::kMostEntries; ++n) {
        const std::string address = "10.0.0." + std::to_string(n);
        const std::string text = "p" + std::to_string(n) + "'s Table () [Waiting]";
        listing.Apply(Read(ListingMessage(kNewGameMarker, address, text)), 0);
        // Fills the information records as well as the addresses, so that both are at their cap
        // before anything expires.
        listing.Apply(Read(ListingMessage(kGameInfoMarker, address, "0000 info")), 0);
    }
    // The same text again is a refresh, so at 200 p0's table is 100 seconds old and stays while
    // the others, at 200 seconds, go.
    listing.Apply(Read(ListingMessage(kNewGameMarker, "10.0.0.0", "p0's Table () [Waiting]")), 100);
    listing.Expire(200);
    ASSERT_EQ(listing.Entries(), std::vector<std::string>{"p0's Table () [Waiting]"});

    const std::string entry = "late's Table () [Waiting]";
    listing.Apply(Read(ListingMessage(kNewGameMarker, "10.1.1.1", entry)), 200);
    listing.Apply(Read(ListingMessage(kGameInfoMarker, "10.1.1.1", "1111 late info")), 200);
    // These fail if Expire drops only the entries and leaves their address and information records
    // behind, because the late table then finds no room.
    EXPECT_EQ(listing.AddressOf(entry), "10.1.1.1");
    EXPECT_EQ(listing.GameInfoOf(entry), "1111 late info");
    // The records of a table still listed stay.
    EXPECT_EQ(listing.AddressOf("p0's Table () [Waiting]"), "10.0.0.0");
    EXPECT_EQ(listing.GameInfoOf("p0's Table () [Waiting]"), "0000 info");
}

TEST(GameInfoPopup, ShowsTheTextAsReceivedAndTheFourRules) {
    std::vector<std::string> shown;
    for (const std::string& line : GameInfoPopupLines("1001      This game has not started.")) {
        shown.push_back(EnglishText(line));
    }
    // The first five characters, four rule digits and a space, are cut from the shown text, so
    // five of the six spaces remain. The fourth digit stands for partners and the first for
    // sandbags, which is why 0110 below turns partners off.
    EXPECT_THAT(shown, ElementsAre("     This game has not started.", "___________________________",
                                   "Partners: ON", "Sandbags : ON", "Passing: OFF", "Jokers: OFF"));
    // The received text is not one to translate; the rules are.
    const auto lines = GameInfoPopupLines("0110 x");
    EXPECT_TRUE(SplitComposed(lines[0]).Context.empty());
    EXPECT_EQ(SplitComposed(lines[2]).Context, "Lobby");
    EXPECT_EQ(EnglishText(lines[2]), "Partners: OFF");
    EXPECT_EQ(EnglishText(lines[5]), "Jokers: ON");
    // A text too short to hold anything after the digits gives an empty first line.
    EXPECT_EQ(GameInfoPopupLines("1").front(), "");
}

TEST(TableListing, EntryTextNamesTheOtherHumans) {
    GameState state;
    EXPECT_EQ(ListingEntryText(state, "ann"), "ann's Table () [Waiting]");
    const auto sit = [&state](int seat, std::string name, SeatKind kind) {
        state.Seats[seat].Name = std::move(name);
        state.Seats[seat].Kind = kind;
    };
    sit(2, "bob", SeatKind::Human);
    sit(3, "Nancy", SeatKind::Computer);
    // Names follow seat order, joined by a comma alone. Seat 3 is left out because a computer sits
    // there, while seat 7 counts like the lower seats. The host's name is passed in and is not
    // looked up in the seats.
    sit(7, "cy", SeatKind::Human);
    state.GameStarted = true;
    EXPECT_EQ(ListingEntryText(state, "ann"), "ann's Table (bob,cy) [Playing]");
}

TEST(TableListing, GameInfoTextWithAndWithoutPartners) {
    GameState state;
    state.Rules.SandbaggingOn = 1;
    EXPECT_EQ(GameInfoText(state), "1001      This game has not started.");
    state.GameStarted = true;
    const std::string names = "abcd";
    // Seats count from 1 and string positions from 0, so seat 1 gets "a" and seat 4 gets "d".
    for (int seat = 1; seat <= 4; ++seat) state.Seats[seat].Name = names.substr(seat - 1, 1);
    // With partners, seats 1 and 2 are BLUE and seats 3 and 4 are RED, and each side's score comes
    // from the tally of its first seat: 1 and 3.
    state.Tally[1].Score = 120;
    state.Tally[3].Score = -40;
    EXPECT_EQ(GameInfoText(state), "1001     BLUE(a,b) : 120   vs. RED(c,d) : -40");
    state.Rules.PlayWithPartners = 0;
    // Without partners each seat is its own colour with its own tally, so tallies 2 and 4 now show
    // too. The last rule digit falls from 1 to 0.
    state.Tally[2].Score = 5;
    state.Tally[4].Score = 7;
    EXPECT_EQ(GameInfoText(state),
              "1000    BLUE(a) Score: 120       RED(b) Score: 5        PURPLE(c) Score: -40   "
              "    GREEN(d) Score: 7   ");
}

}  // namespace
}  // namespace trumbello
