#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/cards.h"

namespace trumbello {

struct Table;

// The cards `seat` passes go to its partner's ReceivedCards in the given order,
// their first hand slots become -1, then NextSeat and TurnDone.
void CommitPass(Table& table, int seat, std::span<const Card> cards);

// A "MYPASS" at the host: taken only while passing, from the seat to act, and
// only PassCount distinct cards that the seat holds. Returns whether taken.
bool HandleClientPass(Table& table, int seat, std::span<const Card> cards);

// The pass button: passes the cards in the selected slots (ascending), or is
// the "OK" of the received cards. Nothing happens unless PassCount are selected.
void PressPassButton(Table& table, const std::vector<int>& selectedSlots);

// Run by the driver once every seat has passed.
void ExchangePassedCards(Table& table);

// The pass button's caption while cards are chosen: "Pass 3 Across", composed
// for the window to translate (engine/user_text.h).
std::string PassButtonCaption(int passCount);
void ShowReceivedCards(Table& table);

}  // namespace trumbello
