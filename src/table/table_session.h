#pragma once

#include <QObject>
#include <cstdint>
#include <string>

#include "ai/spades_computer.h"
#include "engine/table.h"

namespace trumbello {

class FormMain;

// The table the local player sits at: its game state, the computer players
// and the game driver, run on the event loop whenever there is work and never
// while the table waits for the player.
class TableSession : public QObject {
    Q_OBJECT
  public:
    TableSession(FormMain& window, Prompts& prompts, PacketSink& sink, std::uint64_t seed);

    Table& GetTable() { return table_; }
    void SetNickname(std::string nickname) { nickname_ = std::move(nickname); }

    void StartGame();
    void PlayCard(int slot);
    void Bid(int button, const QString& listText);
    void Pass(const QList<int>& selectedSlots);
    void ToggleAutoPlay();

    // Runs driver passes until the table waits; for tests and the event loop.
    void RunDriver();

  signals:
    void hostingNeeded();

  private:
    void ScheduleDriver();

    Random rng_;
    SpadesComputer computer_;
    Table table_;
    std::string nickname_ = "player";
    bool scheduled_ = false;
    bool running_ = false;
};

}  // namespace trumbello
