#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>

#include "ui/table_scale.h"

class QWidget;

namespace trumbello {

// Widgets of a scaled window keep their designed place and font, so that the
// window can show them again at another scale.

// Places `widget` at `twips` at the scale of its window and keeps that place;
// a place without a size only moves the widget.
void PlaceInTwips(QWidget* widget, const QRect& twips);
// Moves `widget` to `twips`, keeping its designed size (if it has one).
void MoveInTwips(QWidget* widget, QPoint twips);
// The designed place kept for `widget`; an empty rectangle when it has none.
QRect TwipsPlaceOf(const QWidget* widget);
// Shows `widget` at its kept place again, after a slide moved it elsewhere.
void ReturnToPlace(QWidget* widget);
// Gives `widget` the designed `font`, shown at the scale of its window.
void SetDesignedFont(QWidget* widget, const QFont& font);

// The scale of `widget`, or of its nearest parent that has one; 1 when none has.
TableScale ScaleOf(const QWidget* widget);
// Gives `root` the scale and shows every widget under it that keeps a designed
// place or font at that scale.
void ApplyScale(QWidget* root, TableScale scale);

}  // namespace trumbello
