#include "table/form_main.h"
#include "table/statistics_window.h"
#include "table/table_session.h"

namespace trumbello {

// The player's games count; those a script plays with --auto-play do not.
void TableSession::ConnectStatistics() {
    connect(&window_, &FormMain::tableCleared, this, [this] { statistics_.StartOver(); });
    connect(&window_, &FormMain::gameStarted, this, [this] { statistics_.NewGame(); });
    connect(&window_, &FormMain::handReported, this, [this] {
        if (!autoPlay_) statistics_.HandReported(table_.State);
        // The host tells it once the pass is over, after the game is kept: a
        // program killed meanwhile tells no hand again when it goes on with it.
        if (table_.State.Hosting) {
            Later([this] { ReportHandLines(); });
        } else {
            ReportHandLines();
        }
    });
}

void TableSession::OpenStatistics() {
    (new StatisticsWindow(settings_, &window_))->Open();
}

void TableSession::ReportHandLines() {
    const GameState& state = table_.State;
    const std::string& history =
        state.Partners() ? state.PartnershipHistory : state.IndividualHistory;
    if (history.size() < historyReported_) historyReported_ = 0;  // another game's history
    const std::string lines = history.substr(historyReported_);
    historyReported_ = history.size();
    if (!lines.empty()) emit handScored(QString::fromStdString(lines));
}

}  // namespace trumbello
