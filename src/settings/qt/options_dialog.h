#pragma once

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "settings/options_choices.h"
#include "settings/player_preferences.h"
#include "settings/qt/card_decks.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QVBoxLayout;

namespace trumbello {

class SettingsStore;

// What the running program tells the Options dialog when it opens it.
struct OptionsOpening {
    // The preferences in force; the dialog shows their host options.
    PlayerPreferences InForce;
    // Hosting, joined to a host or in the lobby: the nickname cannot change,
    // and the dialog says why.
    bool Connected = false;
    // The windows the dialog opens beside: the main window when it is shown in
    // its normal state, else the lobby window, else the screen's top left.
    const QWidget* MainWindow = nullptr;
    const QWidget* LobbyWindow = nullptr;
    // Opens the help at a topic; "Help" does nothing without it.
    std::function<void(int topic)> ShowHelp;
    // The port this run hosts on (or would host on): the dialog names it when
    // it is not the stored one (a --port run, "/PORTCHANGE", or a port that
    // needed rights and gave way to another). 0 names none.
    int PortInUse = 0;
    // Where the card decks offered are installed.
    QString CardDecksFolder = QString::fromLatin1(kCardDecksFolder.data());
};

// The Options dialog: the player's nickname, sounds, bid verification, card
// shifting, animation, game speed, table colour, card back, card deck (with a
// preview), computer players, port mapping and table port, the language, and the host's spectator
// options. It
// opens with the stored values and, however it closes, stores the choices and puts the preferences
// in force (`Preferences`).
class SpadesOptions : public QDialog {
    Q_OBJECT

  public:
    SpadesOptions(SettingsStore& store, OptionsOpening opening, QWidget* parent = nullptr);

    // Runs the dialog modally and returns the preferences in force after it
    // closed.
    static PlayerPreferences Edit(SettingsStore& store, OptionsOpening opening,
                                  QWidget* parent = nullptr);

    // The preferences in force once the dialog has closed; before, those it
    // was opened with.
    const PlayerPreferences& Preferences() const { return preferences_; }

    QLabel* Label3() const { return label3_; }
    // Says why the nickname cannot change; shown only then.
    QLabel* NicknameLocked() const { return nicknameLocked_; }
    QLineEdit* Text1() const { return text1_; }
    // Check boxes 0 "Play Sounds", 1 "Allow Watching", 3 "Verify Bids",
    // 4 "Hide Cards from Spectators", 5 "Disable Card Shifting"; 2 is none.
    QCheckBox* Check1(int index) const { return check1_.at(static_cast<std::size_t>(index)); }
    // Animation buttons 0 "Off", 1 "Regular", 2 "Very Fast".
    QRadioButton* Option1(int index) const { return option1_.at(static_cast<std::size_t>(index)); }
    QComboBox* Combo1() const { return combo1_; }
    QComboBox* Combo2() const { return combo2_; }
    // "Computer players": 0 "Classic", 1 "Expert".
    QComboBox* ComputerPlayers() const { return computers_; }
    QCheckBox* PortMapping() const { return portMapping_; }
    // "Table port": 1..65535; a change is used from the next table on.
    QSpinBox* TablePort() const { return tablePort_; }
    // "In use now: port N", shown when that port is not the stored one.
    QLabel* PortInUse() const { return portInUse_; }
    // "Game Speed": the speeds in the order of kGameSpeedNames.
    QComboBox* Speed() const { return speed_; }
    // "Card Deck": the installed decks by name, each with its folder as data;
    // the preview shows a few cards of the one chosen and its back.
    QComboBox* CardDeck() const { return deck_; }
    QLabel* DeckPreview() const { return deckPreview_; }
    // Says the stored deck is no longer installed; shown only then.
    QLabel* DeckMissing() const { return deckMissing_; }
    // "Language": System, then each language by its own name.
    QComboBox* Language() const { return language_; }
    QPushButton* cmdexit() const { return cmdexit_; }
    QPushButton* cmdHelp() const { return cmdHelp_; }

    void done(int result) override;

  private:
    QWidget* BuildLeftColumn();
    QWidget* BuildRightColumn();
    void AddTablePort(QWidget* column, QVBoxLayout* layout);
    QWidget* BuildDeckRow();
    void ShowDeck(const std::string& stored);
    void ShowPreview();
    std::string ChosenDeck() const;
    QWidget* BuildLanguageRow();
    QWidget* BuildButtonRow();
    void Show(const OptionsChoices& choices);
    OptionsChoices Choices() const;

    SettingsStore& store_;
    OptionsOpening opening_;
    PlayerPreferences preferences_;

    QLabel* label3_ = nullptr;
    QLabel* nicknameLocked_ = nullptr;
    QLineEdit* text1_ = nullptr;
    std::array<QCheckBox*, 6> check1_{};
    std::array<QRadioButton*, 3> option1_{};
    QComboBox* combo1_ = nullptr;
    QComboBox* combo2_ = nullptr;
    QComboBox* computers_ = nullptr;
    QCheckBox* portMapping_ = nullptr;
    QSpinBox* tablePort_ = nullptr;
    QLabel* portInUse_ = nullptr;
    QComboBox* speed_ = nullptr;
    std::vector<trumbello::CardDeck> decks_;
    std::string openedDeck_;  // the stored deck, kept when no deck is installed
    QComboBox* deck_ = nullptr;
    QLabel* deckPreview_ = nullptr;
    QLabel* deckMissing_ = nullptr;
    QComboBox* language_ = nullptr;
    QPushButton* cmdexit_ = nullptr;
    QPushButton* cmdHelp_ = nullptr;
};

}  // namespace trumbello
