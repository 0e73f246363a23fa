#include "joined_window.h"

#include <QString>

namespace trumbello::testing_support {

JoinedWindow::JoinedWindow(std::uint64_t seed) : SoloTable(seed) {
    session.SetNickname("here");
}

JoinedWindow::~JoinedWindow() {
    session.CloseAll();
}

void JoinedWindow::JoinHost() {
    session.Join(QString("127.0.0.1:%1").arg(port).toStdString());
}

}  // namespace trumbello::testing_support
