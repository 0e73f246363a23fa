#pragma once

#include <bitset>
#include <string>

#include "engine/cards.h"

namespace trumbello {

// Where a client stands with its host. Idle: no connection. Connecting: a
// connection attempt runs. Connected: the socket is up, the host has not yet
// given a seat. Seated: a player seat 2..4. Watching: a spectator seat 5..20.
enum class ClientState { Idle, Connecting, Connected, Seated, Watching };

// The decision of the own seat that a host packet opened and that the client
// has not sent yet (a card turn is `LocalTurn`).
enum class ClientDecision { None, Bid, Pass };

// A client's connection to its host: the state machine and what the handshake
// tells the host about this program.
struct ClientLink {
    ClientState Phase = ClientState::Idle;
    ClientDecision Open = ClientDecision::None;
    std::string HostAddress;
    std::string LocalAddress;
    std::string Nickname;
    // The cards seen played in the hand in progress (a mirror holds no other
    // seat's hand, so only this record tells which cards are still out).
    std::bitset<kHighJoker + 1> PlayedCards;
    // A "TURN" came since the hand's "RESET": a seat is to act.
    bool TurnHeard = false;
};

}  // namespace trumbello
