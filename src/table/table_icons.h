#pragma once

#include <QRectF>

class QPainter;

namespace trumbello {

// The small pictures of the table that the program draws itself: the
// spectator eye, the two states of the connection, and the kind of player in
// a seat. Each is drawn to fill a square area, in white and greys with dark
// outlines, so it reads on the table colour and on a team's name plate alike.
enum class TableIcon { None, Eye, Connected, NotConnected, Human, Computer };

void PaintTableIcon(QPainter& painter, const QRectF& area, TableIcon icon);

}  // namespace trumbello
