/*
 * Turns picture numbers into pixmaps, from an SVG deck where it has the element and from the
 * program's own drawings otherwise. Picture answers from the cache or calls Render, which asks
 * Deck for the renderer; Deck takes the result of a Preload or reads the file on the spot. The
 * deck, its future and the loaded_ flag change even in const methods and have no lock, so one
 * thread must make all calls. The worker thread runs only LoadDeck, which touches nothing but its
 * arguments.
 */
#include "table/card_pictures.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <array>
#include <cmath>

#include "table/card_drawings.h"
#include "ui/qt_text.h"

namespace trumbello {
namespace {

constexpr int kRanksPerSuit = 13;
constexpr int kLowerJoker = 53;
constexpr int kHigherJoker = 54;
constexpr int kBackCount = 3;

// The default deck: the one of the package with jokers and many backs.
constexpr const char* kDefaultDeckFile = "/usr/share/carddecks/svg-nicu-white/white.svgz";

// Deck elements of the backs "Colorful", "Trumbello" and "Velmora".
const std::array<const char*, kBackCount> kBackElements = {"back_c1", "back_c5", "back_c9"};

// The deck element of card number 1..54, or of back 57..59.
QString ElementId(int number) {
    if (number >= CardPictures::kFirstBack) {
        return QString::fromLatin1(
            kBackElements[static_cast<std::size_t>(number - CardPictures::kFirstBack)]);
    }
    if (number == kLowerJoker) return QStringLiteral("black_joker");
    if (number == kHigherJoker) return QStringLiteral("red_joker");
    // The markers must not get this far: 55 would give suit index 54 / 13 = 4, past the end of the
    // array. Render deals with them beforehand.
    static const std::array<const char*, 4> suits = {"club", "spade", "diamond", "heart"};
    static const std::array<const char*, 4> courts = {"jack", "queen", "king", "1"};
    const int rank = (number - 1) % kRanksPerSuit + 1;  // 1 = deuce .. 13 = ace
    // Card 1 becomes "2_club", card 23 "jack_spade" and card 52 "1_heart", since the deck names
    // the ace "1".
    const QString rankName = rank <= 9
                                 ? QString::number(rank + 1)
                                 : QString::fromLatin1(courts[static_cast<std::size_t>(rank - 10)]);
    return rankName + QLatin1Char('_') +
           QString::fromLatin1(suits[static_cast<std::size_t>((number - 1) / kRanksPerSuit)]);
}

// The deck's element for picture `number`, empty when the deck has none: a
// deck with one back shows it for every back.
QString ElementIn(const QSvgRenderer& deck, int number) {
    const QString id = ElementId(number);
    if (deck.elementExists(id)) return id;
    if (number >= CardPictures::kFirstBack && deck.elementExists(QStringLiteral("back"))) {
        return QStringLiteral("back");
    }
    return {};
}

// Every face and a back; jokers are drawn when missing.
bool HasEveryFace(const QSvgRenderer& deck) {
    for (int number = CardPictures::kFirstPicture; number < kLowerJoker; ++number) {
        if (!deck.elementExists(ElementId(number))) return false;
    }
    // Asked through ElementIn, so a deck whose only back is called "back" passes too.
    return !ElementIn(deck, CardPictures::kFirstBack).isEmpty();
}

// Runs on a worker thread; the deck is handed to `user`, the thread that draws.
std::unique_ptr<QSvgRenderer> LoadDeck(const QString& deckFile, QThread* user) {
    if (!QFileInfo(deckFile).isFile()) return nullptr;
    auto deck = std::make_unique<QSvgRenderer>(deckFile);
    if (!deck->isValid() || !HasEveryFace(*deck)) return nullptr;
    // A QObject can only be moved away by the thread it lives in, so the worker has to do this
    // before it ends. When Deck calls directly, both threads are the same and nothing moves.
    deck->moveToThread(user);
    return deck;
}

QSize DevicePixels(QSize size, qreal devicePixelRatio) {
    return {static_cast<int>(std::lround(size.width() * devicePixelRatio)),
            static_cast<int>(std::lround(size.height() * devicePixelRatio))};
}

}  // namespace

QString CardPictures::DefaultDeckFile() {
    return QString::fromLatin1(kDefaultDeckFile);
}

CardPictures::CardPictures(const QString& deckFile) : deckFile_(deckFile) {}

void CardPictures::UseDeck(const QString& deckFile) {
    if (deckFile == deckFile_) return;
    if (loading_.valid()) loading_.get();  // a deck being read is read to the end, then dropped
    deck_.reset();
    loaded_ = false;
    cache_.clear();
    sizes_.clear();
    deckFile_ = deckFile;
}

void CardPictures::Preload() {
    if (loaded_ || loading_.valid()) return;
    // The arguments are evaluated here and copied, so currentThread is the caller's thread:
    // Preload has to be called from the thread that will draw.
    loading_ = std::async(std::launch::async, LoadDeck, deckFile_, QThread::currentThread());
}

QSvgRenderer* CardPictures::Deck() const {
    if (loaded_) return deck_.get();
    deck_ = loading_.valid() ? loading_.get() : LoadDeck(deckFile_, QThread::currentThread());
    // Set even when no deck was found, so that a missing file is not tried again for every
    // picture. Only UseDeck with another file clears it.
    loaded_ = true;
    return deck_.get();
}

bool CardPictures::Available() const {
    return Deck() != nullptr;
}

QString CardPictures::MissingMessage() const {
    if (Available()) return {};
    return QCoreApplication::translate(
        "CardPictures",
        "No card deck was found, so the cards are drawn plainly. Install the package "
        "\"kdegames-card-data-kf5\" for the card pictures.");
}

QPixmap CardPictures::Picture(int number, QSize size, qreal devicePixelRatio) {
    if (number < kFirstPicture || number > kLastPicture || size.isEmpty() ||
        devicePixelRatio <= 0) {
        return {};
    }
    const Key key{number, Size{size.width(), size.height(), devicePixelRatio}};
    // Done before the lookup, so that a picture found in the cache also marks its size as recently
    // used, and the size is already listed when a new picture is stored.
    KeepSize(std::get<1>(key));
    const auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    // A picture of 100 by 150 at ratio 2 is rendered 200 by 300; setting the ratio afterwards
    // makes it draw at 100 by 150 again.
    QPixmap picture = Render(number, DevicePixels(size, devicePixelRatio));
    picture.setDevicePixelRatio(devicePixelRatio);
    cache_.emplace(key, picture);
    return picture;
}

// The size moves to the back; past the kept number of sizes, the pictures of
// the one asked for longest ago go.
void CardPictures::KeepSize(const Size& size) {
    const auto found = std::find(sizes_.begin(), sizes_.end(), size);
    if (found != sizes_.end()) sizes_.erase(found);
    sizes_.push_back(size);
    if (sizes_.size() <= kKeptSizes) return;
    // Copied, because pop_front destroys the entry that the erase below still compares with. With
    // four sizes kept, asking for a fifth drops the first, unless it was asked for again
    // meanwhile.
    const Size oldest = sizes_.front();
    sizes_.pop_front();
    std::erase_if(cache_,
                  [&oldest](const auto& entry) { return std::get<1>(entry.first) == oldest; });
}

QPixmap CardPictures::Render(int number, QSize pixels) const {
    if (number == kBiddingMarker) return DrawBiddingMarker(pixels);
    if (number == kPassingMarker) return DrawPassingMarker(pixels);
    // An element missing from the deck, such as a joker, falls through to the plain drawings, just
    // as all of them do without a deck.
    const QString element = Available() ? ElementIn(*Deck(), number) : QString();
    if (!element.isEmpty()) return RenderDeckElement(element, pixels);
    if (number >= kFirstBack) return DrawPlainBack(number - kFirstBack, pixels);
    return DrawPlainFace(number, pixels);
}

QPixmap CardPictures::RenderDeckElement(const QString& elementId, QSize pixels) const {
    QPixmap picture(pixels);
    // A new pixmap's contents are undefined until filled; transparency also keeps the area around
    // rounded corners clear.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Deck() cannot be null here: Render only gets an element name after Available() said yes.
    Deck()->render(&painter, elementId, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return picture;
}

DeckInUse SystemDeckFor(std::string_view stored) {
    DeckInUse inUse = ChooseCardDeck(InstalledCardDecks(QText(kCardDecksFolder)), stored);
    // The default file may be missing as well; LoadDeck then returns null and the cards are drawn
    // plainly.
    if (inUse.Deck.File.isEmpty()) inUse.Deck.File = CardPictures::DefaultDeckFile();
    return inUse;
}

}  // namespace trumbello
