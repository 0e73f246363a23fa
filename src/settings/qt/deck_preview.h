#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace trumbello {

// A few cards of the SVG deck in `file` side by side (the ace of spades, the
// queen of hearts, the ten of diamonds) and its back, each `card` large, for
// the Options dialog to show the deck by. A null pixmap when the file is no
// readable deck.
QPixmap DeckPreview(const QString& file, QSize card);

}  // namespace trumbello
