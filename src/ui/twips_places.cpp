/*
 * Keeps each widget's designed place and font as properties on the widget itself, and the scale as
 * a property on the root. Pixel geometry is always worked out from the designed values, so
 * repeated scaling gathers no rounding error.
 */
#include "ui/twips_places.h"

#include <QVariant>
#include <QWidget>

namespace trumbello {
namespace {

constexpr const char* kPlaceProperty = "trumbelloTwipsPlace";
constexpr const char* kFontProperty = "trumbelloDesignedFont";
constexpr const char* kScaleProperty = "trumbelloScale";

// A place without a size moves the widget only: it sizes itself.
void Show(QWidget* widget, const QRect& twips, TableScale scale) {
    if (twips.isEmpty()) {
        widget->move(scale.Point(twips.left(), twips.top()));
    } else {
        widget->setGeometry(scale.Rect(twips));
    }
}

void ShowAtScale(QWidget* widget, TableScale scale) {
    const QVariant place = widget->property(kPlaceProperty);
    // A widget with neither property is left as it is.
    if (place.isValid()) Show(widget, place.toRect(), scale);
    const QVariant font = widget->property(kFontProperty);
    if (font.isValid()) widget->setFont(scale.Font(font.value<QFont>()));
}

}  // namespace

void PlaceInTwips(QWidget* widget, const QRect& twips) {
    widget->setProperty(kPlaceProperty, twips);
    Show(widget, twips, ScaleOf(widget));
}

void MoveInTwips(QWidget* widget, QPoint twips) {
    // The stored size is carried over; with no place stored it is empty, so the widget is only
    // moved.
    PlaceInTwips(widget, QRect(twips, TwipsPlaceOf(widget).size()));
}

QRect TwipsPlaceOf(const QWidget* widget) {
    return widget->property(kPlaceProperty).toRect();
}

void ReturnToPlace(QWidget* widget) {
    ShowAtScale(widget, ScaleOf(widget));
}

void SetDesignedFont(QWidget* widget, const QFont& font) {
    widget->setProperty(kFontProperty, font);
    widget->setFont(ScaleOf(widget).Font(font));
}

TableScale ScaleOf(const QWidget* widget) {
    // The nearest ancestor with a scale wins, and with none the scale is 1. A widget placed before
    // it has its parent is therefore laid out at scale 1 until the next ApplyScale.
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant factor = w->property(kScaleProperty);
        if (factor.isValid()) return TableScale(factor.toDouble());
    }
    return {};
}

void ApplyScale(QWidget* root, TableScale scale) {
    // Storing the scale lets widgets placed later pick it up through ScaleOf; the loop then
    // reaches descendants at every depth.
    root->setProperty(kScaleProperty, scale.Factor());
    ShowAtScale(root, scale);
    for (QWidget* widget : root->findChildren<QWidget*>()) ShowAtScale(widget, scale);
}

}  // namespace trumbello
