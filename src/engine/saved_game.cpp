/*
 * Turns a game and its random generator into lines of text and back. VisitGame names the values
 * once, in file order, and is run with a Writer to save or a Reader to restore, so both directions
 * share one list and a change of its order changes the format. The file is a header with the
 * version, the visited lines, and a last line for the generator. Reader keeps the first fault and
 * ignores what follows, and RestoreSavedGame works on a copy, so the caller's game and generator
 * change only after every check has passed.
 */
#include "engine/saved_game.h"

#include <charconv>
#include <limits>
#include <optional>
#include <sstream>
#include <type_traits>
#include <vector>

#include "engine/game_state.h"
#include "engine/random.h"
#include "engine/trick_play.h"
#include "engine/user_text.h"

namespace trumbello {
namespace {

// What is wrong with a saved game, composed for the window that tells it.
std::string Reason(std::string_view source, std::initializer_list<std::string_view> parts = {}) {
    return ComposeText("SavedGame", source, parts);
}

// The lower bound admits kGoneCard, since a hand saved in the middle of a game has slots whose
// card is gone.
constexpr int kLowestCard = kGoneCard;
constexpr int kHighestCard = kHighJoker;
constexpr int kScoreLimit = 1'000'000;
// Limits a name and a bid alike, counted in bytes; SeatFault applies it once the whole text has
// been read.
constexpr std::size_t kNameLimit = 64;
// Draws of a game of a thousand hands stay far below; restoring replays them.
constexpr std::uint64_t kMostDraws = 100'000'000;
// The records of more hands than that would not fit in a saved game's size.
constexpr int kMostHands = 5'000;

// Every value of the game that a saved game keeps, in the order of the file,
// for the writer (a const state) and the reader alike.
template <typename State, typename Visitor>
void VisitGame(State& s, Visitor& v, int version) {
    // The ranges given with the values matter to the reader alone; the writer takes the same
    // arguments and ignores them.
    auto& r = s.Rules;
    v.Numbers("rules",
              {&r.PlayWithPartners, &r.AllowBlindNil,   &r.AllowBlind6,      &r.AllowBlind5,
               &r.AllowBlindMoon,   &r.AllowShootMoon,  &r.AllowTenFor200,   &r.AllowOneBids,
               &r.AllowZeroBids,    &r.HighBidderLeads, &r.UseJokers,        &r.CountBagsWonByNil,
               &r.SandbaggingOn,    &r.BagLimit,        &r.BagPenaltyPoints, &r.MinimumTeamBidOn,
               &r.MinimumTeamBid,   &r.OvertrickValue,  &r.TargetScore,      &r.PassingOn,
               &r.PassCount},
              0, kScoreLimit);
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const std::string n = std::to_string(seat);
        v.Text("name" + n, s.Seats[seat].Name);
        // The kind travels as a word through a local string: the writer prints it, the reader
        // replaces it and it is then turned back into a kind. A word that names no kind becomes
        // Free.
        std::string kind(SeatKindText(s.Seats[seat].Kind));
        v.Text("kind" + n, kind);
        // The assignment has to be compiled out for the writer, whose state is const.
        if constexpr (!std::is_const_v<State>)
            s.Seats[seat].Kind = SeatKindOf(kind).value_or(SeatKind::Free);
        auto& t = s.Tally[seat];
        v.Text("bid" + n, t.Bid);
        v.Numbers("tally" + n,
                  {&t.Score, &t.Bags, &t.Caught, &t.BagPenalty, &t.Penalties, &t.ScoreChange},
                  -kScoreLimit, kScoreLimit);
        v.Cards("hand" + n, s.Hands[seat]);
        v.Cards("received" + n, s.ReceivedCards[seat]);
    }
    v.Cards("trick", s.TrickCards);
    v.Cards("lasttrick", s.LastTrick);
    v.Cards("deck", s.Deck);
    v.Number("dealpointer", s.DealPointer, 0, kDeckSize + 1);
    v.Number("decksize", s.DeckSize, 0, kDeckSize);
    // The stage takes the same detour through a local number. A number in range that stands for no
    // stage leaves the present one in place.
    int stage = s.Stage.Number();
    v.Number("stage", stage, -2, kHandSize);
    if constexpr (!std::is_const_v<State>) s.Stage = HandStage::FromNumber(stage).value_or(s.Stage);
    v.Number("currentseat", s.CurrentSeat, 1, kPlayerSeats);
    v.Number("trickleader", s.TrickLeader, 1, kPlayerSeats);
    // Unlike the two seats above, this one may be 0.
    v.Number("handstarter", s.HandStarter, 0, kPlayerSeats);
    v.Number("neededbid", s.NeededBid, 0, kHandSize);
    v.Flags("spadesbroken", {&s.SpadesBroken});
    v.Flags("firsttrick", {&s.FirstTrick});
    v.Array("bidpermissions", s.BidPermissions, 0, 1);
    v.Array("leadcounts", s.LeadCounts, 0, kHandSize);
    v.Array("handpoints", s.HandPoints, -kScoreLimit, kScoreLimit);
    // The fourth mark, whether the seat to act leads, follows from the trick:
    // it is written for the files' sake and not read back.
    bool leads = LeadsTrick(s);
    v.Flags("marks",
            {&s.TurnDone, &s.GameOver, &s.GameStarted, &leads, &s.LocalTurn, &s.ReceivedShown});
    v.Text("scoreline", s.ScoreLine);
    v.Text("partnershiphistory", s.PartnershipHistory);
    v.Text("individualhistory", s.IndividualHistory);
    // A text of version 1 has the generator's line next. Reading on would meet "random" where
    // "hand" is expected and refuse the file.
    if (version < 2) return;  // the first version kept no record of the hands
    v.Record("hand", s.Hand);
    v.Records("pasthand", s.PastHands);
}

// Line ends and backslashes of a text, escaped so that it stays on its line.
std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        // The backslash is doubled so that a backslash followed by the letter n, already in the
        // text, is not read back as a line end.
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Puts each visited entry on a line of its own, the key first and the values after single spaces.
// Its methods mirror those of Reader in name and parameters, which is what lets VisitGame run with
// either.
class Writer {
  public:
    template <typename Int>
    void Numbers(const std::string& key, std::initializer_list<Int*> values, int, int) {
        out_ << key;
        for (const Int* value : values) out_ << ' ' << *value;
        out_ << '\n';
    }
    void Number(const std::string& key, const int& value, int, int) {
        out_ << key << ' ' << value << '\n';
    }
    template <std::size_t N>
    void Array(const std::string& key, const std::array<int, N>& values, int, int) {
        out_ << key;
        for (const int value : values) out_ << ' ' << value;
        out_ << '\n';
    }
    template <std::size_t N>
    void Cards(const std::string& key, const std::array<Card, N>& cards) {
        Array(key, cards, 0, 0);
    }
    // The list holds pointers to const because VisitGame mixes flags of the const state with a
    // local one.
    void Flags(const std::string& key, std::initializer_list<const bool*> flags) {
        out_ << key;
        for (const bool* flag : flags) out_ << ' ' << (*flag ? 1 : 0);
        out_ << '\n';
    }
    void Text(const std::string& key, const std::string& text) {
        out_ << key << ' ' << Escaped(text) << '\n';
    }
    void Record(const std::string& key, const HandRecord& record) {
        out_ << key << ' ' << HandRecordText(record) << '\n';
    }
    // The count goes first, under the key with an "s" added: two records under "pasthand" give
    // "pasthands 2" and then two lines that start with "pasthand".
    void Records(const std::string& key, const std::vector<HandRecord>& records) {
        out_ << key << "s " << records.size() << '\n';
        for (const HandRecord& record : records) Record(key, record);
    }
    std::string Take() { return out_.str(); }

  private:
    std::ostringstream out_;
};

// Reads the lines in the visiting order; the first fault is kept and every
// later value is left alone.
class Reader {
  public:
    // The lines are views into the text being restored, so that text must outlive the reader.
    explicit Reader(std::vector<std::string_view> lines) : lines_(std::move(lines)) {}

    void Numbers(const std::string& key, std::initializer_list<int*> values, int lo, int hi) {
        // Values gives back either the full number of values or none, so the targets are all set
        // or all left alone.
        const std::vector<long long> read = Values(key, values.size(), lo, hi);
        if (read.size() != values.size()) return;
        std::size_t i = 0;
        for (int* value : values) *value = static_cast<int>(read[i++]);
    }
    void Number(const std::string& key, int& value, int lo, int hi) {
        Numbers(key, {&value}, lo, hi);
    }
    template <std::size_t N>
    void Array(const std::string& key, std::array<int, N>& values, int lo, int hi) {
        const std::vector<long long> read = Values(key, N, lo, hi);
        // The size test in the condition keeps a failed read, which comes back empty, from
        // touching the array.
        for (std::size_t i = 0; i < read.size() && read.size() == N; ++i)
            values[i] = static_cast<int>(read[i]);
    }
    template <std::size_t N>
    void Cards(const std::string& key, std::array<Card, N>& cards) {
        Array(key, cards, kLowestCard, kHighestCard);
    }
    void Flags(const std::string& key, std::initializer_list<bool*> flags) {
        const std::vector<long long> read = Values(key, flags.size(), 0, 1);
        if (read.size() != flags.size()) return;
        std::size_t i = 0;
        for (bool* flag : flags) *flag = read[i++] == 1;
    }
    void Text(const std::string& key, std::string& text);
    void Record(const std::string& key, HandRecord& record);
    // A count of records ("KEYs N"), then each on a line of its own.
    void Records(const std::string& key, std::vector<HandRecord>& records);
    // The generator's seed and draws, on the last line.
    void Generator(std::uint64_t& seed, std::uint64_t& draws);
    const std::string& Fault() const { return fault_; }

  private:
    std::string_view Line(const std::string& key);
    std::vector<long long> Values(const std::string& key, std::size_t count, long long lo,
                                  long long hi);

    std::vector<std::string_view> lines_;
    std::size_t next_ = 0;
    std::string fault_;
};

// Takes the next line and returns what follows its key and one space, or nothing if the key stands
// alone. An empty result can therefore be valid, and callers tell a failure by the fault.
std::string_view Reader::Line(const std::string& key) {
    if (!fault_.empty()) return {};
    if (next_ >= lines_.size()) {
        fault_ = Reason(USER_TEXT("SavedGame", "it ends before \"%1\""), {key});
        return {};
    }
    const std::string_view line = lines_[next_++];
    // The character after the key must be a space. Without that test the key "hand" would accept a
    // line starting with "hand1" or "handpoints".
    if (line.substr(0, key.size()) != key ||
        (line.size() > key.size() && line[key.size()] != ' ')) {
        fault_ = Reason(USER_TEXT("SavedGame", "\"%1\" was expected in line %2"),
                        {key, std::to_string(next_ + 1)});
        return {};
    }
    return line.size() > key.size() ? line.substr(key.size() + 1) : std::string_view();
}

// Reads whole numbers parted by single spaces, each within lo..hi, and reports a fault unless
// exactly `count` of them fill the line. Parsing as long long lets a number too big for an int
// fail the range test before the callers narrow it.
std::vector<long long> Reader::Values(const std::string& key, std::size_t count, long long lo,
                                      long long hi) {
    std::string_view rest = Line(key);
    std::vector<long long> values;
    // One value more than wanted may be read, so that a surplus shows in the size: with a count of
    // 2, "1 2 3" yields three values and is refused.
    while (fault_.empty() && !rest.empty() && values.size() <= count) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        long long value = 0;
        const auto [stop, error] = std::from_chars(rest.data(), rest.data() + end, value);
        // Leaving the loop here keeps the bad value in `rest`, and the test below turns that into
        // the fault. A double space ends up here too, as an empty number.
        if (error != std::errc() || stop != rest.data() + end || value < lo || value > hi) break;
        values.push_back(value);
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    if (fault_.empty() && (values.size() != count || !rest.empty()))
        fault_ = Reason(USER_TEXT("SavedGame", "the values of \"%1\" are wrong"), {key});
    return fault_.empty() ? values : std::vector<long long>();
}

void Reader::Text(const std::string& key, std::string& text) {
    const std::string_view escaped = Line(key);
    if (!fault_.empty()) return;
    // The text is built aside and moved over at the end, so a damaged line leaves the target as it
    // was.
    std::string out;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '\\') {
            out += escaped[i];
            continue;
        }
        // A lone backslash at the end of the line has no partner; the question mark stands in for
        // it and is refused just below.
        const char next = i + 1 < escaped.size() ? escaped[++i] : '?';
        if (next != '\\' && next != 'r' && next != 'n') {
            fault_ = Reason(USER_TEXT("SavedGame", "the text of \"%1\" is damaged"), {key});
            return;
        }
        out += next == '\\' ? '\\' : next == 'r' ? '\r' : '\n';
    }
    text = std::move(out);
}

void Reader::Record(const std::string& key, HandRecord& record) {
    const std::string_view text = Line(key);
    if (!fault_.empty()) return;
    std::optional<HandRecord> read = HandRecordFromText(text);
    if (!read) {
        fault_ = Reason(USER_TEXT("SavedGame", "the record of a hand is damaged"));
        return;
    }
    record = std::move(*read);
}

// The count is checked against kMostHands before the vector is made, so a damaged count cannot ask
// for a huge one. After a fault in one record the remaining calls do nothing, and the old records
// stay unless all were read.
void Reader::Records(const std::string& key, std::vector<HandRecord>& records) {
    int count = 0;
    Number(key + "s", count, 0, kMostHands);
    std::vector<HandRecord> read(static_cast<std::size_t>(fault_.empty() ? count : 0));
    for (HandRecord& record : read) Record(key, record);
    if (fault_.empty()) records = std::move(read);
}

// Parses its two numbers itself because they are unsigned 64-bit values: a seed above the largest
// long long is valid but would overflow in Values.
void Reader::Generator(std::uint64_t& seed, std::uint64_t& draws) {
    std::string_view rest = Line("random");
    if (!fault_.empty()) return;
    const std::size_t space = rest.find(' ');
    const auto seedEnd = rest.data() + std::min(space, rest.size());
    const auto [seedStop, seedError] = std::from_chars(rest.data(), seedEnd, seed);
    const bool seedOk = seedError == std::errc() && seedStop == seedEnd && space != rest.npos;
    // Without a good seed the second parse starts at the beginning of the line, just to have a
    // valid range; seedOk already decides the fault.
    const auto drawsStart = seedOk ? rest.data() + space + 1 : rest.data();
    const auto [drawsStop, drawsError] =
        std::from_chars(drawsStart, rest.data() + rest.size(), draws);
    if (!seedOk || drawsError != std::errc() || drawsStop != rest.data() + rest.size() ||
        draws > kMostDraws) {
        fault_ = Reason(USER_TEXT("SavedGame", "the random generator's state is damaged"));
    }
    // This is the last line of the file, so lines left over mean that something was added behind
    // it.
    if (fault_.empty() && next_ != lines_.size())
        fault_ = Reason(USER_TEXT("SavedGame", "it goes on after its end"));
}

// Splits at each line end and drops it, so "a\nb\n" gives two lines and no empty third one. Only
// an empty text gives no lines at all.
std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == text.npos) {
            lines.push_back(text);  // a last line without its end: the file was cut
            break;
        }
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::string Header(int version) {
    return std::string(kSavedGameHeader) + " " + std::to_string(version);
}

// The version a header names, of those this program reads (the first keeps
// no record of the hands); 0 for any other.
int HeaderVersion(std::string_view header) {
    for (int version = 1; version <= kSavedGameVersion; ++version) {
        // The whole line is compared, so a known version with anything behind it, even a space,
        // does not count.
        if (header == Header(version)) return version;
    }
    return 0;
}

// The values the driver indexes by must name a seat; names and kinds are what
// a table shows.
std::string SeatFault(const GameState& state) {
    for (int seat = 1; seat <= kPlayerSeats; ++seat) {
        const SeatInfo& info = state.Seats[seat];
        // Catches words that name no kind as well as kinds that cannot sit in a saved game.
        if (!IsHuman(info) && !IsComputer(info))
            return Reason(USER_TEXT("SavedGame", "a seat's kind is unknown"));
        // Checked after unescaping, because an escaped line end in the file has become a real one
        // in the name by now.
        if (info.Name.size() > kNameLimit || info.Name.find_first_of("\r\n~") != std::string::npos)
            return Reason(USER_TEXT("SavedGame", "a seat's name is damaged"));
        if (state.Tally[seat].Bid.size() > kNameLimit)
            return Reason(USER_TEXT("SavedGame", "a bid is damaged"));
    }
    return {};
}

}  // namespace

// The order of header, visited values and generator line is the one RestoreSavedGame reads.
std::string SavedGameText(const GameState& state, const Random& rng) {
    Writer writer;
    VisitGame(state, writer, kSavedGameVersion);
    return Header(kSavedGameVersion) + "\n" + writer.Take() + "random " +
           std::to_string(rng.Seed()) + " " + std::to_string(rng.Draws()) + "\n";
}

// Returns an empty string on success and otherwise the reason for the refusal, with `state` and
// `rng` untouched.
std::string RestoreSavedGame(std::string_view text, GameState& state, Random& rng) {
    if (text.empty()) return Reason(USER_TEXT("SavedGame", "the file is empty"));
    if (text.size() > kSavedGameMaxBytes)
        return Reason(USER_TEXT("SavedGame", "the file is too large"));
    // The writer ends every line, the last one included, so a text without that end has lost its
    // tail. Lines would still accept the shortened line.
    if (text.back() != '\n') return Reason(USER_TEXT("SavedGame", "the file is cut off"));
    std::vector<std::string_view> lines = Lines(text);
    // The name and the version are tested apart, so that a foreign file and a saved game of
    // another format get different answers. The text is not empty here, so there is a first line.
    if (lines.front().substr(0, kSavedGameHeader.size()) != kSavedGameHeader)
        return Reason(USER_TEXT("SavedGame", "it is no saved game"));
    const int version = HeaderVersion(lines.front());
    if (version == 0)
        return Reason(USER_TEXT("SavedGame", "it was saved in another format (%1)"),
                      {lines.front()});
    lines.erase(lines.begin());
    // Starting from a copy of the present state, values that the text does not carry keep what
    // they hold now.
    GameState restored = state;
    Reader reader(std::move(lines));
    VisitGame(restored, reader, version);
    std::uint64_t seed = 0;
    std::uint64_t draws = 0;
    reader.Generator(seed, draws);
    // One look at the fault after all the reading is enough, since the first one is kept and later
    // reads change nothing.
    if (!reader.Fault().empty()) return reader.Fault();
    if (const std::string fault = SeatFault(restored); !fault.empty()) return fault;
    // The run state is not in the file; it follows from whether the game was over.
    restored.RunState = restored.GameOver ? RunState::Over : RunState::Running;
    state = std::move(restored);
    // Replays as many draws as the saved game had made, so the next number is the one that would
    // have come then.
    rng.Restore(seed, draws);
    return {};
}

}  // namespace trumbello
