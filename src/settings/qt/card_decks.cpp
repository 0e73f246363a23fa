/*
 * Finds the card decks installed under a folder and picks the one to draw with. InstalledCardDecks
 * reads each deck folder's index and keeps the decks whose SVG file exists, sorted by shown name.
 * ChooseCardDeck looks up the stored folder name in that list, falls back to the default deck and
 * supplies a message when the player's choice is gone.
 */
#include "settings/qt/card_decks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>

#include "settings/player_preferences.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

// The untranslated "Name=" and the "SVG=" of a deck's index; empty when absent.
struct DeckIndex {
    QString Name;
    QString Svg;
};

DeckIndex ReadIndex(const QString& path) {
    QFile file(path);
    DeckIndex index;
    // An index that can't be opened leaves both fields empty, and the empty `Svg` makes the caller
    // skip the deck.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return index;
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QString line = lines.readLine().trimmed();
        // The "=" in the prefix keeps translated entries such as "Name[de]=" out; 5 is the length
        // of "Name=".
        if (line.startsWith(QLatin1String("Name="))) index.Name = line.mid(5).trimmed();
        if (line.startsWith(QLatin1String("SVG="))) index.Svg = line.mid(4).trimmed();
    }
    return index;
}

// The pointer leads into `decks` and holds as long as that vector is unchanged; ChooseCardDeck
// copies the deck out.
const CardDeck* Find(const std::vector<CardDeck>& decks, const QString& folder) {
    const auto found = std::find_if(decks.begin(), decks.end(), [&folder](const CardDeck& deck) {
        return deck.Folder == folder;
    });
    return found == decks.end() ? nullptr : &*found;
}

}  // namespace

std::vector<CardDeck> InstalledCardDecks(const QString& root) {
    std::vector<CardDeck> decks;
    const QDir folder(root);
    for (const QString& name : folder.entryList({QStringLiteral("svg-*")}, QDir::Dirs)) {
        const QDir deckFolder(folder.filePath(name));
        const DeckIndex index = ReadIndex(deckFolder.filePath(QStringLiteral("index.desktop")));
        const QString file = deckFolder.filePath(index.Svg);
        // The empty test is needed besides the file test: with an empty `Svg` the path is the
        // deck's folder itself, which exists.
        if (index.Svg.isEmpty() || !QFile::exists(file)) continue;
        decks.push_back({name, index.Name.isEmpty() ? name : index.Name, file});
    }
    std::sort(decks.begin(), decks.end(), [](const CardDeck& a, const CardDeck& b) {
        return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
    });
    return decks;
}

DeckInUse ChooseCardDeck(const std::vector<CardDeck>& decks, std::string_view stored) {
    const QString wanted = QText(stored);
    if (const CardDeck* deck = Find(decks, wanted)) return {*deck, {}};
    const CardDeck* fallback = Find(decks, QText(kDefaultCardDeck));
    // With the default deck missing too, the result is an empty CardDeck, so callers must expect
    // one without a file.
    const CardDeck deck = fallback != nullptr ? *fallback : CardDeck{};
    // No message when the default was the wanted deck, as nothing else took the place of a choice.
    if (wanted == QText(kDefaultCardDeck)) return {deck, {}};
    return {deck, QCoreApplication::translate("CardDecks",
                                              "The card deck \"%1\" is no longer installed, so "
                                              "the cards are drawn with the default deck.")
                      .arg(wanted)};
}

}  // namespace trumbello
