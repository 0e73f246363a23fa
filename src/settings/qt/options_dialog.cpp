/*
 * Builds the modal Options window, fills it from the stored choices and stores what it shows when
 * it closes. The constructor creates all widgets first and then calls Show, which spreads an
 * OptionsChoices over them; Choices gathers the same struct back from them. Both OK and Escape end
 * in done(), which stores the choices and keeps the resulting preferences for Edit to return. Most
 * drop-down lists are tied to their values by position alone, so the order in which items are
 * added must match the array or enum that Show and Choices use.
 */
#include "settings/qt/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <utility>

#include "settings/qt/deck_preview.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

constexpr int kWidth = 5310;
constexpr int kHeight = 4515;
// Where the dialog opens, right of and below the window it opens beside.
constexpr int kBesideMainLeft = 2800;
constexpr int kBesideMainTop = 1200;
constexpr int kBesideLobbyLeft = 1950;
constexpr int kBesideLobbyTop = 950;
constexpr int kHelpTopic = 80;
const QColor kDarkBlue{0, 0, 128};
// One card of the deck preview, in twips.
constexpr int kPreviewCardWidth = 900;
constexpr int kPreviewCardHeight = 1300;

// Option buttons 0..2 choose animation modes 3 "Off", 1 "Regular", 2 "Very Fast".
constexpr std::array<int, 3> kAnimationByButton = {3, 1, 2};

// Whether the window can serve as an anchor for the dialog. Null is allowed and counts as not
// shown; a minimised or maximised window does not qualify either.
bool ShownNormal(const QWidget* window) {
    return window != nullptr && window->isVisible() &&
           (window->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) == 0;
}

// The main window is tried first, then the lobby, and with neither the dialog goes to a corner of
// its screen.
QPoint OpeningPlace(const OptionsOpening& opening, const QWidget& dialog) {
    if (ShownNormal(opening.MainWindow)) {
        return opening.MainWindow->pos() + TwipsPoint(kBesideMainLeft, kBesideMainTop);
    }
    if (ShownNormal(opening.LobbyWindow)) {
        return opening.LobbyWindow->pos() + TwipsPoint(kBesideLobbyLeft, kBesideLobbyTop);
    }
    // A screen's geometry lies in the coordinates of the whole desktop: on a screen to the right
    // of one 1920 wide the corner is (1920, 0), not (0, 0).
    return dialog.screen()->geometry().topLeft();
}

// The list's names as the dialog shows them, translated.
template <std::size_t N, typename Entry>
QStringList Names(const std::array<Entry, N>& list) {
    QStringList names;
    for (const Entry& entry : list) {
        // The std::string copy supplies the terminating zero that translate() needs.
        names << QCoreApplication::translate("Options", std::string(entry.Name).c_str());
    }
    return names;
}

// The listed name shown in `box`, as the list's own (stored) text.
template <std::size_t N, typename Entry>
std::string_view Chosen(const QComboBox& box, const std::array<Entry, N>& list) {
    // Goes by position, because the box shows translated names. The box must have been filled from
    // the same list and have an item selected; an index of -1 would make at() throw.
    return list.at(static_cast<std::size_t>(box.currentIndex())).Name;
}

// The place of the entry stored as `name` in `list`.
template <std::size_t N, typename Entry>
int IndexOf(std::string_view name, const std::array<Entry, N>& list) {
    const auto found = std::find_if(list.begin(), list.end(),
                                    [name](const Entry& entry) { return entry.Name == name; });
    // An unknown name falls back to the first entry, so the box still has a selection for Chosen
    // to read.
    return found == list.end() ? 0 : static_cast<int>(found - list.begin());
}

QComboBox* DropDownList(const QStringList& items, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->addItems(items);
    return box;
}

// The stretch of 1 gives the spare width to the list. The row has no parent yet; the layout it is
// added to takes it over.
QHBoxLayout* LabelledList(QLabel* label, QComboBox* list) {
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(list, 1);
    return row;
}

}  // namespace

// preferences_ is read from the member opening_, since the parameter `opening` has been moved from
// by then. Until done() runs, Preferences() therefore gives the preferences in force at the
// opening.
SpadesOptions::SpadesOptions(SettingsStore& store, OptionsOpening opening, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      store_(store),
      opening_(std::move(opening)),
      preferences_(opening_.InForce) {
    setWindowTitle(tr("Options"));
    setModal(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kDarkBlue);
    colours.setColor(QPalette::WindowText, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);

    auto* columns = new QHBoxLayout;
    columns->addWidget(BuildLeftColumn());
    columns->addWidget(BuildRightColumn());
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addWidget(BuildDeckRow());
    page->addWidget(BuildLanguageRow());
    page->addWidget(BuildButtonRow());
    // Only a starting size: the layouts can make the window larger when the captions need more
    // room.
    resize(TwipsSize(kWidth, kHeight));

    // Has to follow the Build calls, as Show writes to every control they create.
    Show(OpeningChoices(store_, opening_.InForce));
    // While connected the nickname can be read but not edited. Choices still collects it from the
    // disabled field, so closing the dialog stores the name shown there.
    label3_->setEnabled(!opening_.Connected);
    text1_->setEnabled(!opening_.Connected);
    nicknameLocked_->setVisible(opening_.Connected);
    move(OpeningPlace(opening_, *this));
}

// Returns the preferences as stored at closing, whichever way the dialog was closed.
PlayerPreferences SpadesOptions::Edit(SettingsStore& store, OptionsOpening opening,
                                      QWidget* parent) {
    SpadesOptions dialog(store, std::move(opening), parent);
    dialog.exec();
    return dialog.Preferences();
}

// accept() and reject() both come through here, so Escape stores the choices just as OK does.
// Storing comes before QDialog::done(), so that preferences_ is already current when the finished
// signal goes out.
void SpadesOptions::done(int result) {
    preferences_ = StoreChoices(store_, Choices());
    QDialog::done(result);
}

QWidget* SpadesOptions::BuildLeftColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    label3_ = new QLabel(tr("Nickname to be Known As"), column);
    text1_ = new QLineEdit(column);
    text1_->setMaxLength(kNicknameLength);
    label3_->setBuddy(text1_);
    nicknameLocked_ = new QLabel(tr("Leave the table and the lobby to change it."), column);
    nicknameLocked_->setWordWrap(true);
    nicknameLocked_->hide();
    layout->addWidget(label3_);
    layout->addWidget(text1_);
    layout->addWidget(nicknameLocked_);
    // Each pair is a slot in check1_ and its caption, in the order shown on the page. The order
    // here is free, but the slots are fixed by Show and Choices; slot 2 gets no box and both pass
    // over it.
    const std::array<std::pair<std::size_t, const char*>, 5> boxes = {{
        {0, QT_TR_NOOP("Play Sounds")},
        {3, QT_TR_NOOP("Verify Bids")},
        {4, QT_TR_NOOP("Hide Cards from Spectators")},
        {5, QT_TR_NOOP("Disable Card Shifting")},
        {1, QT_TR_NOOP("Allow Watching")},
    }};
    for (const auto& [index, caption] : boxes) {
        check1_.at(index) = new QCheckBox(tr(caption), column);
        layout->addWidget(check1_.at(index));
    }
    layout->addStretch();
    return column;
}

QWidget* SpadesOptions::BuildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    auto* frame = new QGroupBox(tr("Card Animation"), column);
    auto* buttons = new QVBoxLayout(frame);
    const std::array<const char*, 3> captions = {QT_TR_NOOP("Off"), QT_TR_NOOP("Regular"),
                                                 QT_TR_NOOP("Very Fast")};
    for (std::size_t i = 0; i < option1_.size(); ++i) {
        // Radio buttons with the same parent exclude each other, so the shared frame is what keeps
        // at most one of them checked.
        option1_.at(i) = new QRadioButton(tr(captions.at(i)), frame);
        buttons->addWidget(option1_.at(i));
    }
    layout->addWidget(frame);
    // Items keep the order of the arrays, which lets IndexOf and Chosen convert between a stored
    // name and a position.
    combo1_ = DropDownList(Names(kTableColours), column);
    combo2_ = DropDownList(Names(kCardBacks), column);
    layout->addLayout(LabelledList(new QLabel(tr("Table Color"), column), combo1_));
    layout->addLayout(LabelledList(new QLabel(tr("CardBack"), column), combo2_));
    // The order matters: Show and Choices take index 1 as the expert players and index 0 as the
    // classic ones.
    computers_ = DropDownList({tr("Classic"), tr("Expert")}, column);
    layout->addLayout(LabelledList(new QLabel(tr("Computer players:"), column), computers_));
    portMapping_ = new QCheckBox(tr("Open the table port on my router"), column);
    portMapping_->setObjectName(QStringLiteral("portMapping"));
    layout->addWidget(portMapping_);
    AddTablePort(column, layout);
    QStringList speeds;
    // Names must come in the order of the GameSpeed values, because Show and Choices cast straight
    // between the index and the enum.
    for (const std::string_view name : kGameSpeedNames) {
        speeds << QCoreApplication::translate("Options", std::string(name).c_str());
    }
    speed_ = DropDownList(speeds, column);
    layout->addLayout(LabelledList(new QLabel(tr("Game Speed"), column), speed_));
    layout->addStretch();
    return column;
}

void SpadesOptions::AddTablePort(QWidget* column, QVBoxLayout* layout) {
    constexpr int kHighestPort = 65535;
    tablePort_ = new QSpinBox(column);
    tablePort_->setObjectName(QStringLiteral("tablePort"));
    // The spin box also bounds what Show puts in: a stored 0 would appear, and be stored again, as
    // 1.
    tablePort_->setRange(1, kHighestPort);
    tablePort_->setToolTip(
        tr("The port your tables are hosted on; players outside "
           "your network need it open on your router. A change "
           "is used from the next table on."));
    auto* label = new QLabel(tr("Table port:"), column);
    label->setBuddy(tablePort_);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(tablePort_, 1);
    layout->addLayout(row);
    portInUse_ = new QLabel(column);
    portInUse_->setObjectName(QStringLiteral("portInUse"));
    // Stays hidden until Show has compared the port in use with the chosen one.
    portInUse_->hide();
    layout->addWidget(portInUse_);
}

QWidget* SpadesOptions::BuildDeckRow() {
    auto* frame = new QGroupBox(tr("Card Deck"), this);
    auto* layout = new QVBoxLayout(frame);
    decks_ = InstalledCardDecks(opening_.CardDecksFolder);
    deck_ = new QComboBox(frame);
    deck_->setObjectName(QStringLiteral("cardDeck"));
    // The item's position equals the deck's position in decks_, which ShowPreview relies on. The
    // folder name goes along as item data, for ShowDeck to find and ChosenDeck to read.
    for (const trumbello::CardDeck& deck : decks_) deck_->addItem(deck.Name, deck.Folder);
    deck_->setEnabled(!decks_.empty());
    deckMissing_ = new QLabel(frame);
    deckMissing_->setObjectName(QStringLiteral("deckMissing"));
    deckMissing_->setWordWrap(true);
    deckMissing_->hide();
    deckPreview_ = new QLabel(frame);
    deckPreview_->setObjectName(QStringLiteral("deckPreview"));
    deckPreview_->setAlignment(Qt::AlignCenter);
    layout->addWidget(deck_);
    layout->addWidget(deckMissing_);
    layout->addWidget(deckPreview_);
    // Connected after the items are in, since adding the first one selects it and would already
    // draw a preview.
    connect(deck_, &QComboBox::currentIndexChanged, this, &SpadesOptions::ShowPreview);
    return frame;
}

// A stored deck that is gone shows the default one, and says so.
void SpadesOptions::ShowDeck(const std::string& stored) {
    // Remembered so that ChosenDeck can tell an untouched list from a new choice.
    openedDeck_ = stored;
    const DeckInUse inUse = ChooseCardDeck(decks_, stored);
    // When neither the stored nor the default deck is installed, the folder is empty, findData()
    // gives -1 and nothing is selected.
    deck_->setCurrentIndex(deck_->findData(inUse.Deck.Folder));
    deckMissing_->setText(inUse.Message);
    deckMissing_->setVisible(!inUse.Message.isEmpty());
    // Called directly as well, because setCurrentIndex() emits no signal when the index stays the
    // same.
    ShowPreview();
}

// The stored deck stays while the list shows what stands for it (the default
// in place of a deck that is gone, or nothing when none is installed).
std::string SpadesOptions::ChosenDeck() const {
    const QString shown = deck_->currentData().toString();
    // Say deck `a` was stored but is gone, and the default `b` is shown in its place: leaving the
    // list alone returns `a`, while picking `c` returns `c`. With nothing selected both sides are
    // empty and the stored name is kept too.
    if (shown == ChooseCardDeck(decks_, openedDeck_).Deck.Folder) return openedDeck_;
    return shown.toStdString();
}

void SpadesOptions::ShowPreview() {
    const int index = deck_->currentIndex();
    // No deck is selected, so an earlier picture has to go, and -1 must not be used as an index.
    if (index < 0) {
        deckPreview_->clear();
        return;
    }
    const QSize card = TwipsSize(kPreviewCardWidth, kPreviewCardHeight);
    // Drawn in device pixels to stay sharp: at a ratio of 2 a card 60 wide is rendered 120 wide,
    // and setting the ratio on the pixmap brings it back to 60 on screen.
    QPixmap preview = trumbello::DeckPreview(decks_.at(static_cast<std::size_t>(index)).File,
                                             card * devicePixelRatio());
    preview.setDevicePixelRatio(devicePixelRatio());
    deckPreview_->setPixmap(preview);
}

// Each language by its own name; the choice is read at the next start.
QWidget* SpadesOptions::BuildLanguageRow() {
    auto* frame = new QGroupBox(tr("Language"), this);
    auto* layout = new QVBoxLayout(frame);
    language_ = new QComboBox(frame);
    language_->setObjectName(QStringLiteral("language"));
    for (const LanguageChoice& choice : kLanguageChoices) {
        // Only the system entry is translated. Items follow kLanguageChoices, whose positions Show
        // and Choices use.
        language_->addItem(choice.Stored == kSystemLanguage ? tr("System") : QText(choice.Name));
    }
    auto* note = new QLabel(tr("Used from the next start. The help pages and the news page "
                               "stay in English."),
                            frame);
    note->setObjectName(QStringLiteral("languageNote"));
    note->setWordWrap(true);
    layout->addWidget(language_);
    layout->addWidget(note);
    return frame;
}

QWidget* SpadesOptions::BuildButtonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    cmdexit_ = new QPushButton(tr("OK"), row);
    cmdexit_->setDefault(true);
    cmdHelp_ = new QPushButton(tr("&Help"), row);
    layout->addStretch();
    layout->addWidget(cmdexit_);
    layout->addWidget(cmdHelp_);
    layout->addStretch();
    connect(cmdexit_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp_, &QPushButton::clicked, this, [this] {
        // The callback may be empty, in which case the button does nothing. The dialog stays open
        // either way.
        if (opening_.ShowHelp) opening_.ShowHelp(kHelpTopic);
    });
    return row;
}

// Signals are not blocked here; of the controls filled, the deck list alone is connected to a
// slot, and that one merely redraws the preview.
void SpadesOptions::Show(const OptionsChoices& choices) {
    text1_->setText(QText(choices.Nickname));
    check1_[0]->setChecked(choices.PlaySounds);
    check1_[1]->setChecked(choices.AllowWatching);
    check1_[3]->setChecked(choices.VerifyBids);
    check1_[4]->setChecked(choices.HideCards);
    check1_[5]->setChecked(choices.DisableShifting);
    for (std::size_t i = 0; i < option1_.size(); ++i) {
        // Mode 3 checks button 0, mode 1 button 1 and mode 2 button 2. Another mode checks none,
        // and Choices then leaves AnimationMode at the struct's initial value.
        option1_.at(i)->setChecked(kAnimationByButton.at(i) == choices.AnimationMode);
    }
    combo1_->setCurrentIndex(IndexOf(choices.TableColour, kTableColours));
    combo2_->setCurrentIndex(IndexOf(choices.CardBack, kCardBacks));
    computers_->setCurrentIndex(choices.ExpertComputers ? 1 : 0);
    portMapping_->setChecked(choices.PortMapping);
    tablePort_->setValue(choices.TablePort);
    const int inUse = opening_.PortInUse;
    portInUse_->setText(tr("In use now: port %1").arg(inUse));
    // A port of 0 means none is in use. The note appears only when the two differ, for example
    // 5000 in use and 6000 chosen, and it does not follow later changes in the spin box.
    portInUse_->setVisible(inUse != 0 && inUse != choices.TablePort);
    speed_->setCurrentIndex(static_cast<int>(choices.Speed));
    ShowDeck(choices.CardDeck);
    const auto* language = std::find_if(
        kLanguageChoices.begin(), kLanguageChoices.end(),
        [&choices](const LanguageChoice& entry) { return entry.Stored == choices.Language; });
    language_->setCurrentIndex(static_cast<int>(language - kLanguageChoices.begin()));
}

// Reads the controls without changing them. Each control filled in Show needs its counterpart
// here, or closing the dialog would store an initial value over the user's choice.
OptionsChoices SpadesOptions::Choices() const {
    OptionsChoices choices;
    // The nickname is folded to lower case here, whatever case was typed.
    choices.Nickname = text1_->text().toLower().toStdString();
    choices.PlaySounds = check1_[0]->isChecked();
    choices.AllowWatching = check1_[1]->isChecked();
    choices.VerifyBids = check1_[3]->isChecked();
    choices.HideCards = check1_[4]->isChecked();
    choices.DisableShifting = check1_[5]->isChecked();
    for (std::size_t i = 0; i < option1_.size(); ++i) {
        if (option1_.at(i)->isChecked()) choices.AnimationMode = kAnimationByButton.at(i);
    }
    choices.TableColour = Chosen(*combo1_, kTableColours);
    choices.CardBack = Chosen(*combo2_, kCardBacks);
    choices.ExpertComputers = computers_->currentIndex() == 1;
    choices.PortMapping = portMapping_->isChecked();
    choices.TablePort = tablePort_->value();
    choices.Speed = static_cast<GameSpeed>(speed_->currentIndex());
    choices.CardDeck = ChosenDeck();
    // Takes the entry's stored value, not the shown name, which may be translated.
    choices.Language =
        kLanguageChoices.at(static_cast<std::size_t>(language_->currentIndex())).Stored;
    return choices;
}

}  // namespace trumbello
