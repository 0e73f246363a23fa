/*
 * Puts the chat log, the entry line and the list of people on the table and keeps them fitted to
 * its height. It does so by filtering events: a resize of the table triggers LayOut, and certain
 * mouse events on the list become whoListGesture. Lines typed in the entry are passed on as
 * lineEntered.
 */
#include "table/chat_area.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "table/chat_entry.h"
#include "table/chat_log.h"
#include "table/table_layout.h"
#include "ui/twips_places.h"

namespace trumbello {

ChatArea::ChatArea(QWidget* table)
    : QObject(table),
      log_(new ChatLog(table)),
      entry_(new ChatEntry(table)),
      whoList_(new QListWidget(table)) {
    log_->setAccessibleName(tr("Table chat"));
    entry_->setAccessibleName(tr("Chat message"));
    whoList_->setObjectName(QStringLiteral("ListWhosOn"));
    whoList_->setAccessibleName(tr("People at the table"));
    connect(entry_, &ChatEntry::LineEntered, this, &ChatArea::lineEntered);
    whoList_->setSortingEnabled(true);
    // An item view gets its mouse events on its viewport, so a filter on the list itself would
    // miss them.
    whoList_->viewport()->installEventFilter(this);
    table->installEventFilter(this);
    LayOut(table->height());
}

void ChatArea::ClearEntry() {
    entry_->clear();
}

QString ChatArea::SelectedWho(bool selectFirst) const {
    // An item can be current without being selected, so both are checked.
    if (whoList_->currentItem() == nullptr || !whoList_->currentItem()->isSelected()) {
        if (!selectFirst || whoList_->count() == 0) return {};
        // This changes the visible selection as well, and it makes currentItem valid for the line
        // below.
        whoList_->setCurrentRow(0);
    }
    return whoList_->currentItem()->text();
}

bool ChatArea::HasFocus() const {
    return log_->hasFocus() || entry_->hasFocus() || whoList_->hasFocus();
}

bool ChatArea::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == parent() && type == QEvent::Resize) {
        LayOut(static_cast<const QResizeEvent*>(event)->size().height());
    }
    if (watched == whoList_->viewport() &&
        (type == QEvent::MouseButtonRelease || type == QEvent::MouseButtonDblClick)) {
        const Qt::MouseButton button = static_cast<const QMouseEvent*>(event)->button();
        const bool rightRelease = type == QEvent::MouseButtonRelease && button == Qt::RightButton;
        const bool leftDouble = type == QEvent::MouseButtonDblClick && button == Qt::LeftButton;
        // The filter runs before the list handles the event, and the event is still passed on to
        // it afterwards.
        if (rightRelease || leftDouble) emit whoListGesture();
    }
    return QObject::eventFilter(watched, event);
}

// The entry keeps to the bottom; the log and the who list take the height above it.
void ChatArea::LayOut(int clientHeight) {
    using namespace layout;
    // With a client 6000 twips high and a button of 300 the entry starts at 5700. In a window too
    // low for that it stays at kChatEntry.top, which also keeps the height of the log and the list
    // from shrinking further.
    const int entryTop =
        std::max(kChatEntry.top, ScaleOf(entry_).Twips(clientHeight) - kButtonHeight);
    PlaceInTwips(entry_, {kChatEntry.left, entryTop, kChatEntryWidth, kButtonHeight});
    const int logHeight = entryTop - kChatTopGap;
    PlaceInTwips(log_, {kChatLog.left, kChatLog.top, kChatLogWidth, logHeight});
    PlaceInTwips(whoList_, {kWhoList.left, kWhoList.top, kWhoListWidth, logHeight});
}

}  // namespace trumbello
