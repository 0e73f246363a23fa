#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <functional>

#include "table/table_session.h"

namespace trumbello::testing_support {

// Runs the event loop until the table waits for the local player (no driver
// pass pending and no Expert thinking), calling `eachTurn` on every turn of
// the loop; a failure of the test when that takes over 20 seconds.
inline void Settle(const TableSession& session, const std::function<void()>& eachTurn = {}) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 20000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (eachTurn) eachTurn();
        if (session.Idle()) return;
    }
    ADD_FAILURE() << "the table never came to rest";
}

}  // namespace trumbello::testing_support
