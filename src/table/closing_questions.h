#pragma once

namespace trumbello {

struct GameState;
class Prompts;

// Asks whether the program may close, when closing would end a hosted table,
// leave a joined one or leave the lobby; true when it may.
bool ConfirmClose(const GameState& state, bool inLobby, Prompts& prompts);

}  // namespace trumbello
