/*
 * Puts an eye icon on the table and, while it is pressed, a label naming the human spectators. The
 * icon's pressed and released signals drive OpenList and CloseList. The text is built from the
 * attached state at each press, so an open list does not follow later changes; until Attach has
 * been called a press shows nothing.
 */
#include "table/spectator_eye.h"

#include <QLabel>

#include "engine/game_state.h"
#include "table/icon_image.h"
#include "table/table_layout.h"
#include "ui/qt_text.h"
#include "ui/twips_places.h"

namespace trumbello {

SpectatorEye::SpectatorEye(QWidget* table)
    : QObject(table), eye_(new IconImage(table)), list_(new QLabel(table)) {
    using namespace layout;
    eye_->setObjectName("Kibitz");
    eye_->SetIcon(TableIcon::Eye);
    eye_->SetPressable(true);
    PlaceInTwips(eye_, {kEye.left, kEye.top, kEyeSize, kEyeSize});
    eye_->hide();
    list_->setObjectName("EyeClick");
    MoveInTwips(list_, {kEyeList.left, kEyeList.top});
    list_->setStyleSheet("background: white; color: black; border: 1px solid gray; padding: 2px;");
    list_->hide();
    connect(eye_, &IconImage::pressed, this, &SpectatorEye::OpenList);
    connect(eye_, &IconImage::released, this, &SpectatorEye::CloseList);
}

void SpectatorEye::Show(bool shown) {
    eye_->setVisible(shown);
    // The list is a separate child of the table, so hiding the eye alone would leave an open list
    // on the screen.
    if (!shown) CloseList();
}

QString SpectatorEye::SpectatorList(const GameState& state) {
    QString names;
    if (state.GameStarted || state.ClientConnected()) {
        for (int seat = kPlayerSeats + 1; seat <= kMaxSeats; ++seat) {
            const SeatInfo& info = state.Seats[static_cast<std::size_t>(seat)];
            if (IsHuman(info)) names += QText(info.Name) + "\n";
        }
    }
    return names.isEmpty() ? tr("No spectators.") : names;
}

void SpectatorEye::OpenList() {
    if (state_ == nullptr) return;
    QString text = SpectatorList(*state_);
    if (text.endsWith('\n')) text.chop(1);  // the last line break would show as an empty line
    list_->setText(text);
    list_->adjustSize();
    // The label shares its parent with the table's other controls, so it must be raised to lie
    // over them.
    list_->raise();
    list_->show();
}

void SpectatorEye::CloseList() {
    list_->hide();
    list_->clear();
}

}  // namespace trumbello
