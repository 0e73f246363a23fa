/*
 * Lays out a small fixed-size box from places given in twips and opens it near the program's other
 * windows. The constructor builds the controls once; ShowBeside then asks AboutBoxPlace for a
 * position each time it is called, so the box follows windows that have moved. Showing it returns
 * at once, without waiting for the user to close it.
 */
#include "extras/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "extras/program_icon.h"
#include "ui/qt_text.h"
#include "ui/twips.h"
#include "wire/program_version.h"

namespace trumbello {
namespace {

constexpr int kWidthTwips = 5460;
constexpr int kHeightTwips = 2730;

// Control places, in twips: left, top, width, height.
constexpr int kIcon[] = {240, 240, 480, 480};
// The title's right edge is 960 + 4260 = 5220, which leaves 240 of the 5460 width, the same margin
// as left of the icon. The notes and the OK button end at 5220 too.
constexpr int kTitle[] = {960, 240, 4260, 600};
constexpr int kRule[] = {120, 1020, 5220, 30};
constexpr int kNotes[] = {960, 1170, 4260, 600};
constexpr int kOk[] = {4080, 2160, 1140, 375};

constexpr int kRightTwips = 2200;
constexpr int kDownTwips = 1700;
// The position on the screen when neither window is in its normal state.
constexpr int kDesignLeftTwips = 2445;
constexpr int kDesignTopTwips = 3960;

const QColor kLightGrey(192, 192, 192);

QRect Place(const int (&twips)[4]) {
    return TwipsRect(twips[0], twips[1], twips[2], twips[3]);
}

// A null, hidden, minimized, maximized or full-screen window does not count, as its position is no
// useful anchor for the box.
bool InNormalState(const QWidget* window) {
    constexpr auto kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;
    return window != nullptr && window->isVisible() && !(window->windowState() & kNotNormal);
}

template <typename Control>
Control* AddControl(QWidget* box, const int (&twips)[4]) {
    // The box is the control's parent and deletes it.
    auto* control = new Control(box);
    control->setGeometry(Place(twips));
    return control;
}

}  // namespace

QPoint AboutBoxPlace(const QWidget* main, const QWidget* lobby, QSize box) {
    if (InNormalState(main)) return main->pos() + TwipsPoint(kRightTwips, kDownTwips);
    if (InNormalState(lobby)) {
        const QSize room = lobby->frameGeometry().size();
        // Half the spare room goes on each side: a lobby 800 wide and a box 360 wide give an
        // offset of 220. A box larger than the lobby gives a negative offset and sticks out
        // evenly.
        return lobby->pos() +
               QPoint((room.width() - box.width()) / 2, (room.height() - box.height()) / 2);
    }
    return TwipsPoint(kDesignLeftTwips, kDesignTopTwips);
}

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    // The window flags ask for a title bar but no system menu or close button, which leaves the OK
    // button as the visible way to close.
    setWindowTitle(QStringLiteral(" About Trumbello"));
    setFixedSize(TwipsSize(kWidthTwips, kHeightTwips));
    setAutoFillBackground(true);
    QPalette grey = palette();
    grey.setColor(QPalette::Window, kLightGrey);
    // The controls inherit this palette from the box.
    setPalette(grey);

    auto* icon = AddControl<QLabel>(this, kIcon);
    icon->setPixmap(ProgramIcon(icon->height()));
    auto* title = AddControl<QLabel>(this, kTitle);
    title->setObjectName(QStringLiteral("AboutText"));
    title->setText(tr("Trumbello Version %1\nFour-handed Spades for the Linux desktop")
                       .arg(QText(kProgramVersion)));
    auto* rule = AddControl<QFrame>(this, kRule);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setLineWidth(1);
    auto* notes = AddControl<QLabel>(this, kNotes);
    notes->setText(
        tr("Help: press F1 at the table\n"
           "News: File > Trumbello News (Ctrl+W)"));
    auto* ok = AddControl<QPushButton>(this, kOk);
    ok->setText(QStringLiteral("OK"));
    ok->setDefault(true);
    // Accepting only hides the dialog, so the same box can be shown again.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutBox::ShowBeside(const QWidget* main, const QWidget* lobby) {
    move(AboutBoxPlace(main, lobby, frameGeometry().size()));
    show();
    // A box that is already open but covered comes to the front.
    raise();
    activateWindow();
}

}  // namespace trumbello
