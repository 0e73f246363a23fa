#pragma once

#include <QObject>
#include <cstdint>
#include <string>

#include "ai/spades_computer.h"
#include "engine/table.h"
#include "net/qt/table_server.h"
#include "settings/player_preferences.h"
#include "table/sounds_window.h"

namespace trumbello {

class FormMain;

// The table the local player sits at: its game state, the computer players
// and the game driver, run on the event loop whenever there is work and never
// while the table waits for the player.
class TableSession : public QObject {
    Q_OBJECT
  public:
    TableSession(FormMain& window, Prompts& prompts, PacketSink& sink, SettingsStore& settings,
                 std::uint64_t seed);

    Table& GetTable() { return table_; }
    void SetNickname(std::string nickname) { nickname_ = std::move(nickname); }
    // The player's stored preferences, read at start-up and after the Options dialog.
    void ApplyPreferences(const PlayerPreferences& preferences);
    void EditOptions();

    void StartGame();
    void PlayCard(int slot);
    void Bid(int button, const QString& listText);
    void Pass(const QList<int>& selectedSlots);
    void ToggleAutoPlay();
    void HostTable();
    void EnterChatLine(const QString& text);

    // One pass of the game driver; another follows from the event loop while
    // there is work.
    void RunDriver();
    // No pass is running or waiting to run: the table waits for the player.
    bool Idle() const { return !scheduled_ && !running_; }

  private:
    void ScheduleDriver();

    FormMain& window_;
    SettingsStore& settings_;
    PlayerPreferences preferences_;
    Random rng_;
    SpadesComputer computer_;
    Table table_;
    TableServer server_;
    SoundsWindow sounds_;
    std::string nickname_ = "player";
    bool scheduled_ = false;
    bool running_ = false;
};

}  // namespace trumbello
