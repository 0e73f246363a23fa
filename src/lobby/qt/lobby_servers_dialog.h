#pragma once

#include <QDialog>

#include <array>

#include "lobby/lobby_settings.h"

class QCheckBox;
class QLineEdit;

namespace trumbello {

// The lobby's server box: the main server and three alternates, each a
// "HOST[:PORT]" and a "Secure (TLS)" mark. OK keeps the box open while a
// server cannot be read or the main server is empty, and says which.
class LobbyServersDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr std::size_t kRows = 1 + kMostAlternateServers;

    LobbyServersDialog(const LobbySettings& current, QWidget* parent = nullptr);

    // The settings it opened with, the servers as the box sets them.
    LobbySettings Servers() const { return servers_; }

  private:
    void Accept();

    LobbySettings servers_;
    std::array<QLineEdit*, kRows> hosts_{};
    std::array<QCheckBox*, kRows> secure_{};
};

}  // namespace trumbello
