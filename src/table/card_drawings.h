#pragma once

#include <QPixmap>
#include <QSize>

namespace trumbello {

// Card-sized pictures drawn by the program rather than taken from a deck. Each
// is `pixels` large in device pixels.

// A card with a pencil and "BID": the seat is bidding.
QPixmap DrawBiddingMarker(QSize pixels);
// A card with two opposite arrows and "PASS": the seat is passing cards.
QPixmap DrawPassingMarker(QSize pixels);

// Plain stand-ins for when no card deck is installed: the face of card number
// 1..54 as rank and suit sign, and back `backIndex` 0..2 as a coloured pattern.
QPixmap DrawPlainFace(int cardNumber, QSize pixels);
QPixmap DrawPlainBack(int backIndex, QSize pixels);

}  // namespace trumbello
