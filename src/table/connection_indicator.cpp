/*
 * Creates both pictures once, at their places on the table, and from then on only switches their
 * visibility.
 */
#include "table/connection_indicator.h"

#include "table/icon_image.h"
#include "table/table_layout.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

IconImage* Picture(QWidget* table, const layout::Place& place, TableIcon icon,
                   const QString& name) {
    auto* picture = new IconImage(table);
    picture->setObjectName(name);
    picture->SetIcon(icon);
    // Only the corner of the place is used; the size is that of a small icon.
    PlaceInTwips(picture, {place.left, place.top, layout::kSmallIconSize, layout::kSmallIconSize});
    return picture;
}

}  // namespace

ConnectionIndicator::ConnectionIndicator(QWidget* table)
    : QObject(table),
      notConnected_(Picture(table, layout::kNotConnectedPicture, TableIcon::NotConnected,
                            "NotConnectedPicture")),
      connectedPicture_(
          Picture(table, layout::kConnectedPicture, TableIcon::Connected, "ConnectedPicture")) {
    // New child widgets would both appear with the table, so the pair is put in a definite state
    // at once.
    Show(false);
}

void ConnectionIndicator::Show(bool connected) {
    connectedPicture_->setVisible(connected);
    notConnected_->setVisible(!connected);
}

}  // namespace trumbello
