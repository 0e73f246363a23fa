// An invitation copied at a hosted table brings a friend to it: the host's
// window runs here, the friend is a copy of the program started with the link.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <memory>

#include "hosted_window.h"

namespace trumbello {
namespace {

using testing_support::Copy;
using testing_support::HostedWindow;
using testing_support::Waited;

struct Invitation : HostedWindow {
    Invitation() : HostedWindow(25, FormMain::Animation::Off) {}

    QAction* MenuAction(const QString& name) const {
        return window.menuBar()->findChild<QAction*>(name);
    }
    bool Seated(const std::string& name) const {
        return std::any_of(state.Seats.begin(), state.Seats.end(),
                           [&](const SeatInfo& seat) { return seat.Name == name; });
    }
};

TEST_F(Invitation, ACopiedLinkNamesTheTableAndAProgramStartedWithItJoins) {
    QAction* invite = MenuAction("invitationAction");
    ASSERT_NE(invite, nullptr);
    ASSERT_TRUE(invite->isEnabled());
    QGuiApplication::clipboard()->clear();

    invite->trigger();

    const QString link = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(link.startsWith("trumbello://")) << link.toStdString();
    EXPECT_TRUE(link.endsWith(":" + QString::number(port))) << link.toStdString();
    // Host Options offers the same link.
    QGuiApplication::clipboard()->clear();
    session.HostOptions().Open("@host");
    session.HostOptions().CopyInvitation()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    EXPECT_FALSE(session.HostOptions().isVisible());

    const auto friendCopy = std::make_unique<Copy>(QStringList{link, "--nickname", "friend"});
    EXPECT_TRUE(Waited([&] { return Seated("friend"); }));

    session.ExitHostMode();
    EXPECT_FALSE(invite->isEnabled());
}

}  // namespace
}  // namespace trumbello
