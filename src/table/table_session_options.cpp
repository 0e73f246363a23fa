/*
 * Puts preferences into force across the table, the computer player, port mapping and the window.
 * The start-up values, the Options dialog and a change of port mapping permission all end in
 * ApplyPreferences, which can therefore run many times and lays this run's own speed over the
 * stored one.
 */
#include "engine/spectators.h"
#include "settings/qt/options_dialog.h"
#include "table/form_main.h"
#include "table/table_session.h"

namespace trumbello {
namespace {

constexpr int kAutoDismissMilliseconds = 3000;

}  // namespace

// A stored table port is put in force when it changed, so that a port this
// run chose (--port, "/PORTCHANGE", a port that gave way) stays otherwise.
void TableSession::ApplyPreferences(const PlayerPreferences& preferences) {
    if (preferences.TablePort != preferences_.TablePort) {
        table_.State.TablePort = preferences.TablePort;
    }
    preferences_ = preferences;
    // Only this copy carries the run's speed. preferences_ keeps the stored one, which EditOptions
    // hands to the dialog and compares with the choice.
    PlayerPreferences inForce = preferences;
    inForce.Speed = speedOfRun_.value_or(preferences.Speed);
    computerPause_ = PaceOf(inForce.Speed).ComputerPauseMilliseconds;
    computer_.SetKind(preferences.ExpertComputers == 1 ? ComputerKind::Expert
                                                       : ComputerKind::Classic);
    GameState& state = table_.State;
    state.CardBackImage = preferences.CardBackImage;
    state.HideFromSpectators = preferences.HideFromSpectators == 1;
    state.WatchingClosed = preferences.WatchingClosed == 1;
    table_.VerifyBids = preferences.VerifyBids;
    nickname_ = preferences.Nickname;
    reachability_.SetPortMapping(portMappingAllowed_ && preferences.PortMapping == 1,
                                 leaseSeconds_);
    window_.ApplyPreferences(inForce);
}

void TableSession::AllowPortMapping(bool allowed, int leaseSeconds) {
    portMappingAllowed_ = allowed;
    leaseSeconds_ = leaseSeconds;
    // Both fields must be set before this call, which reads them. The port is compared with itself
    // here, so a port chosen for this run survives.
    ApplyPreferences(preferences_);
}

void TableSession::EditOptions() {
    const bool connected =
        table_.State.Hosting || table_.State.ClientConnected() || (lobbyJoined_ && lobbyJoined_());
    const PlayerPreferences chosen = SpadesOptions::Edit(
        settings_,
        {preferences_, connected, &window_, nullptr, [this](int topic) { window_.ShowHelp(topic); },
         server_.Address().Port},
        &window_);
    // This must come before ApplyPreferences, which would otherwise put the run's speed over the
    // one just chosen. Leaving the speed alone in the dialog keeps the run's speed.
    if (chosen.Speed != preferences_.Speed) speedOfRun_.reset();
    ApplyPreferences(chosen);
    if (chosen.HideFromSpectators == 1) BlankSpectatorHands(table_);
}

void TableSession::SetAutoPlayOption(bool on) {
    autoPlay_ = on;
    window_.SetAutoDismiss(on ? kAutoDismissMilliseconds : 0);
    // Without this, a decision already open would wait for the next driver pass or packet.
    if (on) ScheduleAutoPlay();
}

}  // namespace trumbello
