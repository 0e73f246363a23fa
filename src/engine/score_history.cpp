#include "engine/score_history.h"

#include "engine/table.h"

namespace trumbello {

void AddHistoryLine(Table& table, std::string_view line) {
    GameState& state = table.State;
    state.ScoreLine = std::string(line) + std::string(kLineEnd);
    std::string& history = state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    history += state.ScoreLine;
    table.View.HistoryChanged(state.Partners());
}

}  // namespace trumbello
