// trumbello-shots: plays the opening of a game in a real table window and
// saves pictures of it in bidding, passing and trick play. Run it under a
// display (scripts/screenshots.sh uses Xvfb); the folder is its argument.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "engine/game_state.h"
#include "engine/packet_sink.h"
#include "engine/trick_play.h"
#include "settings/memory_settings_store.h"
#include "table/card_image.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "table/table_session.h"

namespace {

using namespace trumbello;

class ShotPrompts : public Prompts {
  public:
    bool AskYesNo(std::string_view, int) override { return true; }
    HouseRules ChooseHouseRules(const HouseRules& last) override {
        HouseRules rules = last;
        rules.PassingOn = 1;
        rules.PassCount = 3;
        return rules;
    }
};

QPushButton* ButtonCalled(const QWidget& window, const QString& text) {
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->text() == text && button->isVisible()) return button;
    }
    return nullptr;
}

void Settle(const TableSession& session) {
    do {
        QTest::qWait(50);
    } while (!session.Idle());
}

bool Save(QWidget& window, const QDir& folder, const QString& name) {
    QTest::qWait(200);
    return window.grab().save(folder.filePath(name));
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const QDir folder(argc > 1 ? argv[1] : ".");
    CardPictures pictures;
    SoundPlayer sounds;
    sounds.SetEnabled(false);
    FormMain window(pictures, sounds);
    ShotPrompts prompts;
    PacketSink nobody;
    MemorySettingsStore settings;
    TableSession session(window, prompts, nobody, settings, 20261213);
    session.SetNickname("you");
    session.GetTable().State.TablePort = 0;  // any free port: nobody joins
    const GameState& state = session.GetTable().State;
    window.show();
    QTest::qWait(300);

    QTest::mouseClick(ButtonCalled(window, "Start"), Qt::LeftButton);
    Settle(session);
    bool saved = Save(window, folder, "bidding.png");

    QTest::mouseClick(ButtonCalled(window, "Show Cards"), Qt::LeftButton);
    window.findChild<QComboBox*>()->setCurrentText("4");
    QTest::mouseClick(ButtonCalled(window, "&Bid"), Qt::LeftButton);
    Settle(session);
    for (const int slot : {0, 4, 8}) QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
    saved = Save(window, folder, "passing.png") && saved;

    QTest::mouseClick(ButtonCalled(window, "Pass 3 Across"), Qt::LeftButton);
    Settle(session);
    if (QPushButton* ok = ButtonCalled(window, "OK")) QTest::mouseClick(ok, Qt::LeftButton);
    Settle(session);
    for (int played = 0; played < 3 && state.LocalTurn == 1; ++played) {
        const HandArray& hand = state.Hands[1];
        for (int slot = 0; slot < 13; ++slot) {
            if (hand[slot] <= 0 || IsLegalCard(state, hand[slot]) == 0) continue;
            QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
            QTest::mouseDClick(window.HandImage(slot), Qt::LeftButton);
            break;
        }
        Settle(session);
    }
    const HandArray& hand = state.Hands[1];
    for (int slot = 12; slot >= 0; --slot) {
        if (hand[slot] > 0 && IsLegalCard(state, hand[slot]) == 1) {
            QTest::mouseClick(window.HandImage(slot), Qt::LeftButton);
            break;
        }
    }
    saved = Save(window, folder, "trick-play.png") && saved;
    return saved ? 0 : 1;
}
