/*
 * Makes the fonts, buttons and labels that share one look; each widget belongs to the parent
 * passed in.
 */
#include "table/table_controls.h"

#include <QLabel>
#include <QPushButton>

#include "ui/twips_places.h"

namespace trumbello {

// Takes fractional points, since sizes such as 8.25 would be lost in an integer size.
QFont TableFont(const char* family, qreal points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QPushButton* TableButton(const QString& caption, layout::Place place, int width, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    PlaceInTwips(button, {place.left, place.top, width, layout::kButtonHeight});
    SetDesignedFont(button, TableFont("Arial", 8.25, true));
    // The button can be reached with Tab, but a click doesn't take the keyboard focus from another
    // widget.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

QPushButton* PanelButton(const QString& caption, layout::Place place, int width, QWidget* parent) {
    QPushButton* button = TableButton(caption, place, width, parent);
    // Replaces the font TableButton has just set, so it has to come second.
    SetDesignedFont(button, TableFont("Sans", 9.75, true));
    return button;
}

QLabel* WhiteLabel(const QString& text, const QFont& font, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet("color: white; background: transparent;");
    // Clicks on the label go through to the widget beneath it.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace trumbello
