/*
 * Encodes and decodes the messages about turns, moves and finished tricks. A Turn has one packet
 * layout with three uses: seat, mode and pictures are written for every mode, and the mode then
 * decides which of the other slots are filled and which are checked on arrival. Decode therefore
 * reads the mode first and hands the packet to the reader for that mode. Move and TrickResult have
 * fixed layouts of their own, which the slot constants for "TURN" do not describe.
 */
#include "protocol/trick_messages.h"

#include "protocol/slot_fields.h"

namespace trumbello::protocol {
namespace {

// The slots of "TURN".
constexpr int kModeSlot = 7;
// Slots 1 to 4 hold the pictures, seat by seat, so these fields start at 5.
constexpr int kBrokenSlot = 5;
constexpr int kLeaderSlot = 6;
constexpr int kFirstTrickSlot = 8;
constexpr int kNeededSlot = 9;
constexpr int kPermissionSlot = 10;  // permissions 1..4; the fifth is the text
// Limits the needed bid on both sides: the reader accepts -13 to 13.
constexpr int kHighestNeededBid = 13;

void PutPictures(GamePacket& packet, const std::array<int, kPlayers>& pictures) {
    for (int seat = 1; seat <= kPlayers; ++seat)
        PutSlot(packet, seat, pictures[static_cast<std::size_t>(seat - 1)]);
}

// The array is filled as the slots are read, so after a false result it may be half written. The
// callers pass the failure on and Decode drops the whole Turn. The caller gives the upper limit
// because play allows a different one from bidding and passing.
bool ReadPictures(const GamePacket& packet, int highest, std::array<int, kPlayers>& pictures) {
    for (int seat = 1; seat <= kPlayers; ++seat) {
        const auto picture = SlotNumber(packet, seat, kLowestPicture, highest);
        if (!picture) return false;
        pictures[static_cast<std::size_t>(seat - 1)] = *picture;
    }
    return true;
}

void PutPlayFields(GamePacket& packet, const Turn& turn) {
    PutSlot(packet, kBrokenSlot, turn.SpadesBroken);
    PutSlot(packet, kLeaderSlot, turn.TrickLeader);
    PutSlot(packet, kFirstTrickSlot, turn.FirstTrick);
    // Play has no needed bid; the slot is sent as 0 and ReadPlayFields does not look at it.
    PutSlot(packet, kNeededSlot, 0);
}

// Bidding sends the trick's fields as "0", "0" and "1".
void PutBidFields(GamePacket& packet, const Turn& turn) {
    PutSlot(packet, kBrokenSlot, 0);
    PutSlot(packet, kLeaderSlot, 0);
    PutSlot(packet, kFirstTrickSlot, 1);
    PutSlot(packet, kNeededSlot, turn.NeededBid);
    // Four flags go to slots 10 to 13; the fifth has no slot and follows as the packet's text.
    for (int flag = 0; flag < 4; ++flag)
        PutSlot(packet, kPermissionSlot + flag,
                turn.BidPermissions[static_cast<std::size_t>(flag)]);
    packet.Text = std::to_string(turn.BidPermissions[4]);
}

bool ReadPlayFields(const GamePacket& packet, Turn& turn) {
    const auto broken = SlotNumber(packet, kBrokenSlot, 0, 1);
    // A leader of 0, as bidding sends it, would be refused here, so this reader fits play packets
    // alone.
    const auto leader = SlotNumber(packet, kLeaderSlot, 1, kPlayers);
    const auto first = SlotNumber(packet, kFirstTrickSlot, 0, 1);
    if (!broken || !leader || !first) return false;
    turn.SpadesBroken = *broken == 1;
    turn.TrickLeader = *leader;
    turn.FirstTrick = *first == 1;
    // While cards are played, a picture may go no higher than kHighestCard; the other modes allow
    // up to kHighestPicture.
    return ReadPictures(packet, kHighestCard, turn.Pictures);
}

bool ReadBidFields(const GamePacket& packet, Turn& turn) {
    const auto needed = SlotNumber(packet, kNeededSlot, -kHighestNeededBid, kHighestNeededBid);
    // An empty text reads as 0, so a missing fifth permission counts as not given rather than as
    // an error.
    const auto fifth = NumberIn(packet.Text, 0, 1);
    if (!needed || !fifth) return false;
    turn.NeededBid = *needed;
    for (int flag = 0; flag < 4; ++flag) {
        const auto permission = SlotNumber(packet, kPermissionSlot + flag, 0, 1);
        if (!permission) return false;
        turn.BidPermissions[static_cast<std::size_t>(flag)] = *permission;
    }
    turn.BidPermissions[4] = *fifth;
    return ReadPictures(packet, kHighestPicture, turn.Pictures);
}

}  // namespace

GamePacket Encode(const Turn& message) {
    GamePacket packet = PacketOf(Turn::kCommand);
    PutSlot(packet, 0, message.Seat);
    PutSlot(packet, kModeSlot, static_cast<int>(message.Mode));
    PutPictures(packet, message.Pictures);
    // Passing matches neither test, so slots 5, 6 and 8 onwards stay empty for it.
    if (message.Mode == TurnMode::Play) PutPlayFields(packet, message);
    if (message.Mode == TurnMode::Bid) PutBidFields(packet, message);
    return packet;
}

template <>
std::optional<Turn> Decode(const GamePacket& packet) {
    if (packet.Command != Turn::kCommand) return std::nullopt;
    const auto seat = SlotNumber(packet, 0, 1, kPlayers);
    // The cast below relies on this check, which takes Pass and Play as the lowest and highest
    // modes. A new mode outside them would be refused until the limits change, and one between
    // them needs its own case in the switch.
    const auto mode = SlotNumber(packet, kModeSlot, static_cast<int>(TurnMode::Pass),
                                 static_cast<int>(TurnMode::Play));
    if (!seat || !mode) return std::nullopt;
    Turn turn;
    turn.Seat = *seat;
    turn.Mode = static_cast<TurnMode>(*mode);
    switch (turn.Mode) {
        case TurnMode::Play:
            if (!ReadPlayFields(packet, turn)) return std::nullopt;
            break;
        case TurnMode::Bid:
            if (!ReadBidFields(packet, turn)) return std::nullopt;
            break;
        case TurnMode::Pass:
            if (!ReadPictures(packet, kHighestPicture, turn.Pictures)) return std::nullopt;
            break;
    }
    return turn;
}

GamePacket Encode(const Move& message) {
    GamePacket packet = PacketOf(Move::kCommand);
    PutSlot(packet, 0, message.Seat);
    PutSlot(packet, 1, message.Card);
    // Sent as a constant 0; Decode ignores this slot.
    PutSlot(packet, 2, 0);
    return packet;
}

template <>
std::optional<Move> Decode(const GamePacket& packet) {
    if (packet.Command != Move::kCommand) return std::nullopt;
    const auto seat = SlotNumber(packet, 0, 1, kPlayers);
    const auto card = SlotNumber(packet, 1, 1, kHighestCard);
    if (!seat || !card) return std::nullopt;
    return Move{*seat, *card};
}

GamePacket Encode(const TrickResult& message) {
    GamePacket packet = PacketOf(TrickResult::kCommand);
    PutSlot(packet, 0, message.Winner);
    PutPictures(packet, message.Cards);
    PutSlot(packet, 5, LabelText(message.Label));
    PutSlot(packet, 6, message.WinningCard);
    return packet;
}

template <>
std::optional<TrickResult> Decode(const GamePacket& packet) {
    if (packet.Command != TrickResult::kCommand) return std::nullopt;
    TrickResult result;
    const auto winner = SlotNumber(packet, 0, 1, kPlayers);
    // The label travels as text from LabelText and is parsed back here; a label that does not
    // parse refuses the whole result.
    const auto label = ParseBidLabel(SlotText(packet, 5));
    const auto card = SlotNumber(packet, 6, 1, kHighestCard);
    if (!winner || !label || !card) return std::nullopt;
    for (int seat = 1; seat <= kPlayers; ++seat) {
        // Not read through ReadPictures, because a finished trick needs a real card from each
        // seat: the range starts at 1, so an empty slot, read as 0, is refused.
        const auto played = SlotNumber(packet, seat, 1, kHighestCard);
        if (!played) return std::nullopt;
        result.Cards[static_cast<std::size_t>(seat - 1)] = *played;
    }
    result.Winner = *winner;
    result.Label = *label;
    result.WinningCard = *card;
    return result;
}

}  // namespace trumbello::protocol
