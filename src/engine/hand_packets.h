#pragma once

namespace trumbello {

struct Table;

// "HERE" with its own hand to each human seat 2..4: a fresh deal, or the
// hand after the passing exchange.
void SendHands(Table& table, bool afterExchange);

}  // namespace trumbello
