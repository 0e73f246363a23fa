// The box that asks where to connect: it says a port may follow the address,
// and it offers the last answer again, even one that reached no table.

#include <gtest/gtest.h>

#include <QInputDialog>

#include <string>

#include "joined_window.h"
#include "qt/modal_answer.h"

namespace trumbello {
namespace {

using testing_support::JoinedWindow;
using testing_support::ModalAnswer;
using testing_support::Waited;

struct ConnectBox : JoinedWindow {
    ConnectBox() : JoinedWindow(17) {}

    // Opens the box, keeps what it offered, and answers `address`.
    std::string Answer(const QString& address) {
        ModalAnswer<QInputDialog> answer([&](QInputDialog& box) {
            label = box.labelText();
            offered = box.textValue();
            box.setTextValue(address);
            box.accept();
        });
        session.OpenConnectDialog();
        return answer.Failure();
    }
    std::string Remembered() { return settings.Read("Grovane", "Options", "LastIp"); }

    QString label;
    QString offered;
};

TEST_F(ConnectBox, OffersTheLastAnswerAgainAndJoinsWithAPort) {
    const QString address = QString("127.0.0.1:%1").arg(port);
    ASSERT_EQ(Answer(address), "");  // nobody hosts there yet
    EXPECT_EQ(label, "Address (and :port if not 702)");
    EXPECT_EQ(Remembered(), address.toStdString());

    auto host = Host(1, testing_support::TestRules().Target(100));
    // The box opens again once the failed attempt is over.
    bool answered = false;
    ASSERT_TRUE(Waited([&] { return answered = answered || Answer(offered).empty(); }));
    EXPECT_EQ(offered, address);
    EXPECT_TRUE(Waited([&] { return session.GetTable().State.MySeat == 2; }));  // greeted
}

}  // namespace
}  // namespace trumbello
