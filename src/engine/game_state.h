#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/cards.h"
#include "engine/chat_rate.h"
#include "engine/client_link.h"
#include "engine/hand_record.h"
#include "engine/hand_stage.h"
#include "engine/house_rules.h"
#include "engine/seat_kind.h"
#include "engine/seats.h"

namespace trumbello {

// One seat 1..20: who sits there and how the host reaches it. `Connection` is the host's socket
// index for a human seat other than the host's own, 0 when there is none.
struct SeatInfo {
    std::string Name;
    std::string Address;  // as the person's program gave it
    // The address the host's socket sees the person's connection come from,
    // which the person cannot choose; empty for the host's own seat.
    std::string PeerAddress;
    SeatKind Kind = SeatKind::Free;
    bool Takeover = false;
    int WatchedSeat = 1;
    bool Muted = false;
    int PlacementMark = 0;
    int Connection = 0;

    // The host's bookkeeping of a joined person, beyond what the rules name:
    // the seat number its program signs its packets with (the seat it was
    // given, until it signs with the seat the host has moved it to since),
    // the name it asked for (before a clash renamed it), whether its one join
    // chat line is still due, when it last sent a table sound, how fast its
    // chat lines come, and since when its seat waits for its name.
    int SignedSeat = 0;
    std::string JoinName;
    int JoinLinePending = 0;
    std::optional<double> LastSoundTime;
    ChatRate Chat;
    double ReservedSince = 0;  // the table clock's seconds at its acceptance

    // A player seat a computer player took over when its person left during a
    // game remembers that person, who is offered the seat back on returning
    // (`OfferedSeat` of the returning person's spectator seat).
    std::string DepartedName;
    int OfferedSeat = 0;
};

inline bool IsHuman(const SeatInfo& seat) {
    return seat.Kind == SeatKind::Human;
}
inline bool IsComputer(const SeatInfo& seat) {
    return seat.Kind == SeatKind::Computer;
}

// A seat from acceptance to the newcomer's "MYSTATUS": it has the connection
// but is not yet "Human"; no other newcomer may be given it meanwhile.
inline bool IsReservedSeat(const SeatInfo& seat) {
    return seat.Connection > 0 && !IsHuman(seat);
}

// A seat no person holds or is being given: empty, or a computer player's.
inline bool IsFreeSeat(const SeatInfo& seat) {
    return !IsHuman(seat) && !IsReservedSeat(seat);
}

// A person the host kicked: connections from that address are refused until
// the host lifts the kick or the table closes.
struct HeldKick {
    std::string PeerAddress;
    std::string Name;  // as the table knew the person
};

// What the host keeps about its table that is not game state: the seat the
// next newcomer gets before the start, whether the spectator icon is shown,
// and the kicks that hold.
struct HostState {
    std::string Nickname;  // the host's own nickname, as the table shows it
    int NextJoinSeat = 2;
    bool SpectatorIconShown = false;
    std::vector<HeldKick> HeldKicks;  // in the order of the kicks, one per address
};

// Per player seat 1..4. With partners a team's Score, Bags, BagPenalty and
// Penalties live only in its lower seat (1 Blue, 3 Red); seats 2 and 4 carry
// Bid and Caught. `Penalties` counts the bag penalties paid this game, so the
// bags the hands gave are `Bags` + `BagLimit` × `Penalties`. A client works it
// out from the host's packets: `ScoreChange` is what the last "SCOREUPDATE"
// changed the score by.
struct SeatTally {
    std::string Bid;
    int Score = 0;
    int Bags = 0;
    int Caught = 0;
    int BagPenalty = 0;
    int Penalties = 0;
    int ScoreChange = 0;
};

using HandArray = std::array<Card, kHandSize>;

// Whether the game driver has work: a hand is running, a hand is being scored
// or the table is halted, or the game is over.
enum class RunState { Over = -1, Stopped = 0, Running = 1 };

// The one record of table and game state: authoritative on the host, a mirror
// on a client. Arrays indexed by seat use 1..4 (or 1..20); element 0 is unused.
//
struct GameState {
    HouseRules Rules;
    std::array<SeatInfo, kMaxSeats + 1> Seats;
    std::array<SeatTally, kPlayerSeats + 1> Tally;

    std::array<HandArray, kPlayerSeats + 1> Hands{};
    std::array<Card, kPlayerSeats + 1> TrickCards{-1, -1, -1, -1, -1};
    std::array<Card, kPlayerSeats + 1> LastTrick{};
    std::array<std::array<Card, 7>, kPlayerSeats + 1> ReceivedCards{};  // [seat][1..6]
    std::array<Card, kDeckSize + 1> Deck{};                             // positions 1..52
    int DealPointer = 0;
    int DeckSize = kDeckSize;

    HandStage Stage = HandStage::Bidding();
    int CurrentSeat = 1;
    int TrickLeader = 1;
    int HandStarter = 0;
    bool TurnDone = false;
    trumbello::RunState RunState = trumbello::RunState::Stopped;
    bool GameOver = false;
    bool GameStarted = false;

    std::array<int, 6> BidPermissions{};  // flags 1..5
    int NeededBid = 0;

    bool BidMarkersUp = false;  // the bids of the hand are shown on the table

    bool SpadesBroken = false;
    bool FirstTrick = false;
    std::array<int, 4> LeadCounts{};  // spade, diamond, heart, club

    std::array<int, kPlayerSeats + 1> HandPoints{};
    std::string ScoreLine;
    std::string PartnershipHistory;
    std::string IndividualHistory;
    // The record of the hand under way (on the host) and of every hand of
    // the game scored so far, one for each hand of the score history.
    HandRecord Hand;
    std::vector<HandRecord> PastHands;

    bool LocalTurn = false;
    bool ReceivedShown = false;
    bool AutoPlay = false;
    int CardBackImage = kFirstCardBack;
    bool Hosting = false;
    int MySeat = 1;
    int MyConnection = 1;  // own connection index at the host: 1 on the host
    bool HideFromSpectators = false;
    bool WatchingClosed = false;
    int TablePort = 702;  // the port a table is hosted on, for the program's lifetime
    HostState Host;

    ClientLink Client;
    int JustSeated = 0;  // a client seated during a hand: its cards turn up at its first turn
    // The people at the table, as the window lists them: kept by the host
    // (sorted as a list box sorts, without regard to case), mirrored by a client.
    std::vector<std::string> WhoList;

    bool Partners() const { return Rules.PlayWithPartners == 1; }
    // A game was started here and is not over: starting another asks first.
    bool GameUnderWay() const { return GameStarted && !GameOver; }
    // A client whose socket to its host is up: connected, seated or watching.
    bool ClientConnected() const {
        return Client.Phase == ClientState::Connected || Client.Phase == ClientState::Seated ||
               Client.Phase == ClientState::Watching;
    }
    int Partner(int seat) const { return PartnerOf(seat, Partners()); }
    int& LeadCount(Suit suit) { return LeadCounts[static_cast<std::size_t>(suit)]; }
    int LeadCount(Suit suit) const { return LeadCounts[static_cast<std::size_t>(suit)]; }
};

// The line end of every text the program shows in score histories and chat.
inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace trumbello
