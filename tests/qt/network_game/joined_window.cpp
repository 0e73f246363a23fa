/*
 * Connects this process's own table window to a hosted table on the loopback address, and notes a
 * passing table state at the moment the client reports a change.
 */
#include "joined_window.h"

#include <QString>

#include <utility>

#include "net/qt/table_client.h"

namespace trumbello::testing_support {

ReachedAfterAPacket::ReachedAfterAPacket(TableClient& client, std::function<bool()> reached)
    : reachedNow_(std::move(reached)) {
    QObject::connect(&client, &TableClient::TableChanged, &receiver_,
                     [this] { reached_ = reached_ || reachedNow_(); });
}

JoinedWindow::JoinedWindow(std::uint64_t seed) : SoloTable(seed) {
    session.SetNickname("here");
}

JoinedWindow::~JoinedWindow() {
    // Runs while the base classes and their members still exist.
    session.CloseAll();
}

void JoinedWindow::JoinHost() {
    session.Join(QString("127.0.0.1:%1").arg(port).toStdString());
}

}  // namespace trumbello::testing_support
