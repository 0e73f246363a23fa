/*
 * Checks the way of a card deck from a folder on disk to the table: listing the usable decks,
 * resolving a stored name to one of them, previewing it, choosing it in the options dialog and
 * drawing with it. Most tests build a temporary folder of tiny decks with DeckFolder; DeckOptions
 * adds a settings store in memory that outlasts each dialog, so a test can reopen the dialog and
 * see what was kept. The remaining tests read the decks installed on the system and need
 * svg-nicu-white and svg-standard there.
 */
#include "settings/qt/card_decks.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "settings/memory_settings_store.h"
#include "settings/qt/deck_preview.h"
#include "settings/qt/options_dialog.h"
#include "table/card_pictures.h"
#include "table/form_main.h"
#include "table/sound_player.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

// A deck as small as a real one can be drawn from: the previewed cards and a
// back, each a coloured rectangle.
constexpr const char* kTinySvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="10">)"
    R"(<rect id="1_spade" x="0" y="0" width="10" height="10" fill="black"/>)"
    R"(<rect id="queen_heart" x="10" y="0" width="10" height="10" fill="red"/>)"
    R"(<rect id="10_diamond" x="20" y="0" width="10" height="10" fill="red"/>)"
    R"(<rect id="back" x="30" y="0" width="10" height="10" fill="blue"/></svg>)";

// The folder must exist already, as opening a file does not create it. A failed ASSERT leaves only
// this function, so the caller goes on with the failure recorded. The file is flushed and closed
// when it goes out of scope, before anyone reads it.
void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A card decks folder laid out as the system's: "svg-NAME/index.desktop"
// naming the deck (with translated names, as the real ones have) and its SVG.
struct DeckFolder {
    // Three of the six folders are usable. The other three each break one condition: no SVG entry,
    // an SVG entry whose file is absent, and a folder name without the "svg-" prefix.
    DeckFolder() {
        AddDeck("svg-nicu-white", "Name=Nicu White\nName[de]=Nicu (weiß)\n", "white.svg");
        // Here the translated name comes before the plain one, in the first deck after it, so
        // taking simply the first or the last name line would fail for one of them.
        AddDeck("svg-zebra", "Name[fr]=Zèbre\nName=Zebra\n", "zebra.svgz.svg");
        // Without any name line the deck is expected to be listed under its folder name.
        AddDeck("svg-anonymous", "", "plain.svg");
        AddIndex("svg-no-file-named", "[KDE Backdeck]\nName=Nothing\n");
        AddIndex("svg-file-gone", "[KDE Backdeck]\nName=Gone\nSVG=gone.svg\n");
        AddDeck("cards-not-svg", "Name=Other\n", "other.svg");
    }
    void AddIndex(const QString& folder, const QByteArray& index) {
        ASSERT_TRUE(QDir(root.path()).mkpath(folder));
        WriteFile(root.filePath(folder + "/index.desktop"), index);
    }
    void AddDeck(const QString& folder, const QByteArray& names, const QString& svg) {
        // The names are pasted in directly before "Preview=", so a text that is not empty must end
        // with a line break. AddIndex also creates the folder that the SVG is then written to.
        AddIndex(folder, "[KDE Backdeck]\n" + names + "Preview=11.png\nSVG=" + svg.toUtf8() + "\n");
        WriteFile(root.filePath(folder + "/" + svg), kTinySvg);
    }
    // Builds the entry expected from the listing, with the full path of the SVG file.
    CardDeck Deck(const QString& folder, const QString& name, const QString& svg) const {
        return {folder, name, QDir(root.filePath(folder)).filePath(svg)};
    }

    // The folder is deleted with this object, so paths taken from it hold only while the
    // DeckFolder lives.
    QTemporaryDir root;
};

TEST(CardDecks, TheListHoldsEveryUsableDeckByItsUntranslatedName) {
    const DeckFolder decks;
    // The order follows the names without regard to case: Nicu White, svg-anonymous, Zebra.
    // Sorting by folder would put svg-anonymous first, and a case-sensitive sort would put Zebra
    // before it.
    const std::vector<CardDeck> expected = {
        decks.Deck("svg-nicu-white", "Nicu White", "white.svg"),
        decks.Deck("svg-anonymous", "svg-anonymous", "plain.svg"),
        decks.Deck("svg-zebra", "Zebra", "zebra.svgz.svg"),
    };
    EXPECT_EQ(InstalledCardDecks(decks.root.path()), expected);
    EXPECT_TRUE(InstalledCardDecks(decks.root.filePath("nowhere")).empty());
}

TEST(CardDecks, TheRealFolderListsTheDefaultDeck) {
    const std::vector<CardDeck> decks = InstalledCardDecks(QText(kCardDecksFolder));
    ASSERT_GE(decks.size(), 2U);
    EXPECT_TRUE(std::any_of(decks.begin(), decks.end(), [](const CardDeck& deck) {
        return deck.Folder == "svg-nicu-white" && deck.Name == "Nicu White";
    }));
}

TEST(CardDecks, AStoredDeckThatIsGoneGivesWayToTheDefaultWithAMessage) {
    const DeckFolder folder;
    const std::vector<CardDeck> decks = InstalledCardDecks(folder.root.path());
    // Dropping the first entry removes the default only because Nicu White sorts first in this
    // folder.
    const std::vector<CardDeck> withoutDefault(decks.begin() + 1, decks.end());
    struct Case {
        // A reference is enough, as both lists outlive the loop.
        const std::vector<CardDeck>& decks;
        std::string stored;
        QString folder;
        bool message;
    };
    // A stored name must match a listed folder exactly, so "../svg-zebra" is not followed as a
    // path and gives the default with a message. Without the default in the list, "svg-gone" gives
    // no deck but still a message, while the stored default itself gives no deck and no message.
    for (const Case& c : std::vector<Case>{
             {decks, "svg-zebra", "svg-zebra", false},
             {decks, "svg-nicu-white", "svg-nicu-white", false},
             {decks, "svg-file-gone", "svg-nicu-white", true},
             {decks, "../svg-zebra", "svg-nicu-white", true},
             {withoutDefault, "svg-zebra", "svg-zebra", false},
             {withoutDefault, "svg-gone", "", true},
             {withoutDefault, "svg-nicu-white", "", false},
         }) {
        const DeckInUse inUse = ChooseCardDeck(c.decks, c.stored);
        EXPECT_EQ(inUse.Deck.Folder, c.folder) << c.stored;
        EXPECT_EQ(!inUse.Message.isEmpty(), c.message) << c.stored;
        if (c.message) {
            EXPECT_TRUE(inUse.Message.contains(QText(c.stored))) << c.stored;
        }
    }
}

TEST(CardDecks, ThePreviewShowsTheCardsAndTheBack) {
    const DeckFolder decks;
    const QImage preview =
        DeckPreview(decks.root.filePath("svg-zebra/zebra.svgz.svg"), QSize(10, 10)).toImage();
    ASSERT_FALSE(preview.isNull());
    // Four pictures of 10 pixels make 40, so a greater width means there is space besides them.
    // The points checked next lie in the middle of the first picture, the black spade, and of the
    // last, the blue back.
    ASSERT_GT(preview.width(), 40);
    EXPECT_EQ(preview.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(preview.pixelColor(preview.width() - 5, 5), QColor(Qt::blue));
    EXPECT_TRUE(DeckPreview(decks.root.filePath("svg-file-gone/gone.svg"), QSize(10, 10)).isNull());
}

// The dialog is declared last and so destroyed first, before the store it writes to and the folder
// it lists.
struct DeckOptions {
    // Each call builds a new dialog from the same store and destroys the previous one, so a
    // reference from an earlier call must not be used afterwards. The dialog is shown because the
    // tests check the visibility of its labels.
    SpadesOptions& Open() {
        OptionsOpening opening;
        opening.CardDecksFolder = decks.root.path();
        dialog = std::make_unique<SpadesOptions>(store, std::move(opening));
        dialog->show();
        return *dialog;
    }
    std::string Stored() const { return store.Read("Grovane", "Options", "CardDeck"); }

    DeckFolder decks;
    MemorySettingsStore store;
    std::unique_ptr<SpadesOptions> dialog;
};

TEST(CardDecks, OptionsListsTheDecksAndStoresTheChoiceWithItsPreview) {
    DeckOptions t;
    SpadesOptions& d = t.Open();
    auto* list = d.findChild<QComboBox*>("cardDeck");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 3);
    // Nothing is stored yet, so the default is selected. The entry's data holds the folder name,
    // which is what gets stored, not the displayed name.
    EXPECT_EQ(list->currentData().toString(), "svg-nicu-white");
    EXPECT_FALSE(d.findChild<QLabel*>("deckPreview")->pixmap().isNull());
    EXPECT_FALSE(d.findChild<QLabel*>("deckMissing")->isVisible());
    list->setCurrentIndex(list->findData("svg-zebra"));
    QTest::mouseClick(d.cmdexit(), Qt::LeftButton);
    EXPECT_EQ(t.Stored(), "svg-zebra");
    EXPECT_EQ(d.Preferences().CardDeck, "svg-zebra");

    SpadesOptions& again = t.Open();
    EXPECT_EQ(again.findChild<QComboBox*>("cardDeck")->currentData().toString(), "svg-zebra");
}

// The default is shown with the message; the stored name stays until another
// deck is chosen, so that a deck installed again is used again.
TEST(CardDecks, OptionsShowsTheDefaultForADeckThatIsGone) {
    DeckOptions t;
    // This folder has an index file but lacks the SVG it names, so the deck is not listed.
    t.store.Write("Grovane", "Options", "CardDeck", "svg-file-gone");
    SpadesOptions& d = t.Open();
    EXPECT_EQ(d.findChild<QComboBox*>("cardDeck")->currentData().toString(), "svg-nicu-white");
    const QLabel* missing = d.findChild<QLabel*>("deckMissing");
    EXPECT_TRUE(missing->isVisible());
    EXPECT_TRUE(missing->text().contains("svg-file-gone"));
    QTest::mouseClick(d.cmdexit(), Qt::LeftButton);
    EXPECT_EQ(t.Stored(), "svg-file-gone");
}

TEST(CardDecks, WithoutAnyDeckOptionsKeepsTheStoredOne) {
    DeckOptions t;
    t.store.Write("Grovane", "Options", "CardDeck", "svg-zebra");
    // The folder goes before the dialog opens, which leaves the list empty and disabled. Leaving
    // the dialog must then not overwrite the stored name with the missing selection.
    QDir(t.decks.root.path()).removeRecursively();
    SpadesOptions& d = t.Open();
    const QComboBox* list = d.findChild<QComboBox*>("cardDeck");
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->isEnabled());
    QTest::mouseClick(d.cmdexit(), Qt::LeftButton);
    EXPECT_EQ(t.Stored(), "svg-zebra");
}

// Most installed decks have one back and no jokers: the back serves for all
// three, the jokers are drawn.
TEST(CardDecks, ADeckWithOneBackAndNoJokersDrawsEveryPicture) {
    CardPictures pictures(CardPictures::DefaultDeckFile());
    pictures.UseDeck(QText(kCardDecksFolder) + "/svg-standard/standard.svgz");
    ASSERT_TRUE(pictures.Available());
    const QSize size(60, 84);
    // The first and the third back are compared at the same size and ratio, so equal images mean
    // the deck's one back was used for both. Numbers 53 and 54 are the jokers.
    const QImage back = pictures.Picture(CardPictures::kFirstBack, size, 1).toImage();
    EXPECT_EQ(pictures.Picture(CardPictures::kFirstBack + 2, size, 1).toImage(), back);
    for (const int joker : {53, 54}) EXPECT_FALSE(pictures.Picture(joker, size, 1).isNull());
}

TEST(CardDecks, ChangingTheDeckDropsTheKeptPictures) {
    const QTemporaryDir empty;
    CardPictures pictures(empty.path());
    // An empty folder is no deck, so this picture is the drawn substitute, and it is now kept
    // under its number and size.
    const QImage plain = pictures.Picture(1, QSize(60, 84), 1).toImage();
    EXPECT_FALSE(pictures.Available());
    pictures.UseDeck(CardPictures::DefaultDeckFile());
    EXPECT_TRUE(pictures.Available());
    // The count is checked before the next request, which would add a picture again. Were the old
    // one still kept, the same request would return the drawn card instead of the deck's.
    EXPECT_EQ(pictures.KeptCount(), 0U);
    EXPECT_NE(pictures.Picture(1, QSize(60, 84), 1).toImage(), plain);
}

// The table draws with the deck chosen in Options from then on.
TEST(CardDecks, TheTableTakesUpTheChosenDeckAndTheDefaultForOneGone) {
    CardPictures pictures;
    SoundPlayer sounds;
    sounds.SetEnabled(false);
    FormMain window(pictures, sounds);
    const GameState state;
    window.Attach(state);
    PlayerPreferences preferences;
    preferences.CardDeck = "svg-standard";
    window.ApplyPreferences(preferences);
    // The window works on the same CardPictures object as the test, so the change made by the
    // preferences can be read here directly.
    EXPECT_EQ(pictures.DeckFile(), QText(kCardDecksFolder) + "/svg-standard/standard.svgz");
    preferences.CardDeck = "svg-taken-away";
    window.ApplyPreferences(preferences);
    EXPECT_EQ(pictures.DeckFile(), CardPictures::DefaultDeckFile());
}

}  // namespace
}  // namespace trumbello
