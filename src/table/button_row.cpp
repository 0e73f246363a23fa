/*
 * Creates the table's six side buttons and passes each click on as a signal, leaving the response
 * to whoever is connected. Only the start and AutoPlay buttons are kept as members, because their
 * captions or state change later.
 */
#include "table/button_row.h"

#include <QPushButton>

#include "table/table_controls.h"
#include "table/table_layout.h"
#include "ui/qt_text.h"

namespace trumbello {

ButtonRow::ButtonRow(QWidget* table) : QObject(table) {
    using namespace layout;
    auto* score = TableButton(tr("&Score"), kScoreButton, kSideButtonWidth, table);
    auto* help = TableButton(tr("&Help"), kHelpButton, kSideButtonWidth, table);
    start_ = TableButton(tr("Start"), kStartButton, kSideButtonWidth, table);
    auto* play = TableButton(tr("Play"), kPlayButton, kSideButtonWidth, table);
    auto* sound = TableButton(tr("Sound"), kSoundButton, kSideButtonWidth, table);
    autoPlay_ = TableButton(tr("AutoPlay"), kAutoPlayButton, kSideButtonWidth, table);
    score->setObjectName(QStringLiteral("scoreButton"));
    help->setObjectName(QStringLiteral("helpButton"));
    start_->setObjectName(QStringLiteral("startButton"));
    play->setObjectName(QStringLiteral("playButton"));
    sound->setObjectName(QStringLiteral("soundButton"));
    autoPlay_->setObjectName(QStringLiteral("autoPlayButton"));
    // Signals are connected to signals here: no slot of this class runs in between, the click is
    // simply emitted again.
    connect(score, &QPushButton::clicked, this, &ButtonRow::scorePressed);
    connect(help, &QPushButton::clicked, this, &ButtonRow::helpPressed);
    connect(start_, &QPushButton::clicked, this, &ButtonRow::startPressed);
    connect(play, &QPushButton::clicked, this, &ButtonRow::playPressed);
    connect(sound, &QPushButton::clicked, this, &ButtonRow::soundPressed);
    connect(autoPlay_, &QPushButton::clicked, this, &ButtonRow::autoPlayPressed);
}

// This always enables the button, so a caller that wants it visible but disabled has to call
// EnableStart(false) afterwards.
void ButtonRow::ShowStart(std::string_view caption) {
    if (!caption.empty()) SetStartCaption(caption);
    start_->setEnabled(true);
    start_->show();
}

// The caption goes through the context "Table", not through this class's own tr as in the
// constructor.
void ButtonRow::SetStartCaption(std::string_view caption) {
    start_->setText(Translated("Table", caption));
}

void ButtonRow::SetAutoPlayCaption(std::string_view caption) {
    autoPlay_->setText(Translated("Table", caption));
}

void ButtonRow::EnableStart(bool enabled) {
    start_->setEnabled(enabled);
}

}  // namespace trumbello
