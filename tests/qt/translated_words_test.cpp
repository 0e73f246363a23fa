// The translations compiled into the program reach the windows: each
// language's words in a menu, a dialog, the status line's refusals and the
// names screen readers say, and the composed texts of the core.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMenuBar>
#include <QTranslator>

#include <string>

#include "engine/game_state.h"
#include "engine/passing.h"
#include "engine/random.h"
#include "engine/saved_game.h"
#include "lobby/game_listing.h"
#include "settings/memory_settings_store.h"
#include "settings/qt/options_dialog.h"
#include "table/play_feedback.h"
#include "table/table_menus.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

// Speaks `language` while it lives, and English again after.
class Speaking {
  public:
    explicit Speaking(const QString& language) {
        loaded_ = translator_.load(QStringLiteral(":/translations/trumbello_%1.qm").arg(language));
        QCoreApplication::installTranslator(&translator_);
    }
    ~Speaking() { QCoreApplication::removeTranslator(&translator_); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
    bool Loaded() const { return loaded_; }

  private:
    QTranslator translator_;
    bool loaded_ = false;
};

struct Words {
    const char* language;
    const char* fileMenu;
    const char* options;
    const char* queenOfHearts;
    const char* spadesNotBroken;
    const char* passThree;
    const char* partnersOn;
    const char* emptySavedGame;
};

class TranslatedWords : public ::testing::TestWithParam<Words> {};

TEST_P(TranslatedWords, MenusDialogsRefusalsAndCardNamesSpeakTheLanguage) {
    const Words& w = GetParam();
    const Speaking speaking(QString::fromLatin1(w.language));
    ASSERT_TRUE(speaking.Loaded());
    QMenuBar bar;
    const TableMenus menus(&bar);
    EXPECT_EQ(bar.actions().first()->text(), QString::fromUtf8(w.fileMenu));
    MemorySettingsStore store;
    const SpadesOptions options(store, {});
    EXPECT_EQ(options.windowTitle(), QString::fromUtf8(w.options));
    EXPECT_EQ(CardName(50), QString::fromUtf8(w.queenOfHearts));
    GameState state;
    state.MySeat = state.CurrentSeat = state.TrickLeader = 1;
    state.LocalTurn = true;
    state.Stage = HandStage::Tricks(2);
    state.Hands[1].fill(kGoneCard);
    state.Hands[1][0] = 25;  // a spade, led while spades are not broken
    state.Hands[1][1] = 1;
    EXPECT_EQ(CardRefusal(state, 0), QString::fromUtf8(w.spadesNotBroken));
    EXPECT_EQ(ShownText(PassButtonCaption(3)), QString::fromUtf8(w.passThree));
    EXPECT_EQ(ShownText(GameInfoPopupLines("0001 x")[2]), QString::fromUtf8(w.partnersOn));
    Random rng(1);
    EXPECT_EQ(ShownText(RestoreSavedGame("", state, rng)), QString::fromUtf8(w.emptySavedGame));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslatedWords,
    ::testing::Values(Words{"de", "&Datei", "Optionen", "Herz-Dame", "Pik ist noch nicht gebrochen",
                            "3 schieben", "Partner: AN", "die Datei ist leer"},
                      Words{"fr", "&Fichier", "Options", "dame de cœur",
                            "Le pique n’est pas encore ouvert", "Passer 3", "Équipes : OUI",
                            "le fichier est vide"}),
    [](const ::testing::TestParamInfo<Words>& param) { return std::string(param.param.language); });

// Without a translation the texts stay as written; a received text is never
// taken for one of the core's composed texts.
TEST(TranslatedWords, EnglishIsTheSourceAndAReceivedTextStaysAsItCame) {
    EXPECT_EQ(CardName(50), "queen of hearts");
    EXPECT_EQ(ShownText(PassButtonCaption(3)), "Pass 3 Across");
    const Speaking speaking(QStringLiteral("de"));
    EXPECT_EQ(ShownText("Pass 3 Across"), "Pass 3 Across");
    EXPECT_EQ(ShownText("Start"), "Start");
}

}  // namespace
}  // namespace trumbello
