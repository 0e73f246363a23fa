/*
 * Offers the table's sounds as buttons, sends the one clicked and then closes. `RequestSound` lets
 * `DecideSoundRequest` judge by the last sound's time, the present time and the seat; a refusal
 * becomes a chat line instead. The last time is kept in the window object, so it outlasts closing
 * and reopening it.
 */
#include "table/sounds_window.h"

#include <QEvent>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>

#include <utility>

#include "engine/table.h"
#include "net/table_sounds.h"

namespace trumbello {
namespace {

// 5700 twips right of and 3100 below the parent's top left; 15 twips a pixel.
constexpr QPoint kOffset{5700 / 15, 3100 / 15};

constexpr std::array<const char*, 6> kCaptions = {
    QT_TRANSLATE_NOOP("trumbello::SoundsWindow", "Cancel"),
    QT_TRANSLATE_NOOP("trumbello::SoundsWindow", "\"Nice Hand!\""),
    QT_TRANSLATE_NOOP("trumbello::SoundsWindow", "\"Nice Nil!\""),
    QT_TRANSLATE_NOOP("trumbello::SoundsWindow", "\"Nice Set\""),
    QT_TRANSLATE_NOOP("trumbello::SoundsWindow", "\"Oh No!\""),
    QT_TRANSLATE_NOOP("trumbello::SoundsWindow", "\"Thank You\"")};

}  // namespace

SoundsWindow::SoundsWindow(Table& table, QWidget* parent, TimeOfDay now)
    : QDialog(parent), table_(table), now_(std::move(now)) {
    setWindowTitle(tr(" Sounds"));
    auto* column = new QVBoxLayout(this);
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        buttons_[i] = new QPushButton(tr(kCaptions[i]), this);
        column->addWidget(buttons_[i]);
    }
    connect(buttons_[0], &QPushButton::clicked, this, &QDialog::close);
    // Button 0 is "Cancel", so button i asks for `kTableSounds[i - 1]`: button 1 sends entry 0.
    for (std::size_t i = 1; i < buttons_.size(); ++i) {
        connect(buttons_[i], &QPushButton::clicked, this,
                [this, i] { RequestSound(kTableSounds[i - 1]); });
    }
}

void SoundsWindow::Open() {
    if (const QWidget* owner = parentWidget(); owner != nullptr) move(owner->pos() + kOffset);
    show();
    raise();
    activateWindow();
}

double SoundsWindow::CurrentTimeOfDay() {
    // Seconds since midnight with fractions: half a second past 01:00 is 3600.5. The count starts
    // again at 0 at midnight.
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

bool SoundsWindow::event(QEvent* event) {
    // Turning to another window closes this one; the event still goes on to QDialog.
    if (event->type() == QEvent::WindowDeactivate) close();
    return QDialog::event(event);
}

void SoundsWindow::RequestSound(std::string_view name) {
    const SoundDecision decision = DecideSoundRequest(lastSoundTime_, now_(), table_.State.MySeat);
    // Stored before the verdict is tested, so a refusal also keeps the time the decision returns.
    lastSoundTime_ = decision.LastSoundTime;
    if (decision.Verdict != SoundVerdict::Send) {
        table_.View.ShowChatLine(SoundRefusalLine(decision.Verdict));
        return;
    }
    SendTableSound(table_, name);
    close();
}

}  // namespace trumbello
