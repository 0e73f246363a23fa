#pragma once

// This program's own table window, offscreen, with the session behind it, for
// tests that join a real host's table as a person would: the solo table the
// program opens with (no animation, no sound, the instant game speed, every
// question answered yes), which joins the host.

#include <QObject>

#include <cstdint>
#include <functional>

#include "program_copy.h"
#include "qt/solo_table.h"

namespace trumbello {
class TableClient;
}

namespace trumbello::testing_support {

// Looks at the table after each packet of the host that the window handles,
// from now on, and notes whether `reached` ever held. A stage that comes and
// goes within one read of the socket (the computers' bids of a hand, a few
// milliseconds apart) falls between two looks of a waiting test, but not
// between two packets. `reached` is not asked again once it held.
class ReachedAfterAPacket {
  public:
    ReachedAfterAPacket(TableClient& client, std::function<bool()> reached);
    bool Reached() const { return reached_; }

  private:
    std::function<bool()> reachedNow_;
    bool reached_ = false;
    QObject receiver_;  // the looks end with it
};

struct JoinedWindow : NetworkGame, SoloTable {
    explicit JoinedWindow(std::uint64_t seed);
    ~JoinedWindow() override;

    // Joins the table hosted on `port`, under the nickname "here".
    void JoinHost();
};

}  // namespace trumbello::testing_support
