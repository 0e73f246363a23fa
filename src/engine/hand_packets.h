#pragma once

#include <string_view>

namespace trumbello {

struct Table;

// "HERE" with its own hand to each human seat 2..4. The marker goes in slot 0:
// empty for a fresh deal, "9999" for the hand after the passing exchange.
void SendHands(Table& table, std::string_view marker);

}  // namespace trumbello
