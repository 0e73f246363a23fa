#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QSvgRenderer>

#include <deque>
#include <future>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>

#include "settings/qt/card_decks.h"

namespace trumbello {

// The table's pictures, numbered as the table uses them: 1..52 the card faces
// (card numbers), 53 the lower joker, 54 the higher joker, 55 the bidding
// marker, 56 the passing marker, 57..59 the card backs "Colorful",
// "Trumbello" and "Velmora". Faces, jokers and backs come from an SVG card deck
// of the system's card decks folder; the markers are drawn here, and so are the
// jokers of a deck that has none. A deck with a single back shows it for all
// three. Each picture
// is rendered once per size and device pixel ratio and then kept, for the
// few sizes asked for last: a window being resized asks for many sizes in
// turn, and only the latest are shown. The deck is read when first needed, or
// beforehand on a worker thread (Preload), so that reading it does not hold
// up the program's start.
class CardPictures {
  public:
    static constexpr int kFirstPicture = 1;
    static constexpr int kLastPicture = 59;
    static constexpr int kBiddingMarker = 55;
    static constexpr int kPassingMarker = 56;
    static constexpr int kFirstBack = 57;
    // The table shows cards at two sizes (hand and trick) at each scale.
    static constexpr std::size_t kKeptSizes = 4;

    // The default deck's SVG file.
    static QString DefaultDeckFile();

    explicit CardPictures(const QString& deckFile = DefaultDeckFile());

    // From now on the pictures come from this deck's SVG file; the kept ones go.
    void UseDeck(const QString& deckFile);
    const QString& DeckFile() const { return deckFile_; }

    // Starts reading the deck on a worker thread, unless it is read or being read.
    void Preload();

    // False when no usable deck was found; the faces are then plain drawings.
    bool Available() const;
    // What to install when no deck was found; empty when one was.
    QString MissingMessage() const;

    // The picture with this number, `size` in device-independent pixels,
    // rendered for `devicePixelRatio`. A null pixmap for numbers outside 1..59
    // or an empty size.
    QPixmap Picture(int number, QSize size, qreal devicePixelRatio);

    // How many pictures are kept now.
    std::size_t KeptCount() const { return cache_.size(); }

  private:
    using Size = std::tuple<int, int, qreal>;
    using Key = std::tuple<int, Size>;

    void KeepSize(const Size& size);

    QPixmap Render(int number, QSize pixels) const;
    QPixmap RenderDeckElement(const QString& elementId, QSize pixels) const;
    // The deck, once read; null when there is none.
    QSvgRenderer* Deck() const;

    QString deckFile_;
    mutable std::future<std::unique_ptr<QSvgRenderer>> loading_;
    mutable std::unique_ptr<QSvgRenderer> deck_;
    mutable bool loaded_ = false;
    std::map<Key, QPixmap> cache_;
    std::deque<Size> sizes_;  // the sizes kept, the one asked for last at the back
};

// The deck of the system's card decks folder to draw with for the stored deck
// folder, with the message of a stored deck that is gone; its file is the
// default deck's when no deck is installed at all.
DeckInUse SystemDeckFor(std::string_view stored);

}  // namespace trumbello
