#pragma once

#include <QString>

#include <string_view>
#include <vector>

namespace trumbello {

// Where the system's SVG card decks are installed, one folder "svg-NAME" each
// with an "index.desktop" naming the deck and its SVG file.
inline constexpr std::string_view kCardDecksFolder = "/usr/share/carddecks";

// One installed deck: its folder's name (what is stored), the name it is
// shown by and its SVG file's full path.
struct CardDeck {
    QString Folder;
    QString Name;
    QString File;

    bool operator==(const CardDeck&) const = default;
};

// The decks below `root`, by shown name (case aside). A folder without an index, without
// "SVG=" in it or whose SVG file is missing is left out; a deck without a
// "Name=" is shown by its folder's name.
std::vector<CardDeck> InstalledCardDecks(const QString& root);

// The deck to use for the stored folder name: that deck when installed, else
// the default deck with a message saying so (Message is empty when the stored
// deck is found). Deck is empty when neither is installed.
struct DeckInUse {
    CardDeck Deck;
    QString Message;
};
DeckInUse ChooseCardDeck(const std::vector<CardDeck>& decks, std::string_view stored);

}  // namespace trumbello
