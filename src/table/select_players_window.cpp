/*
 * Runs the modal choice of teams before a game and returns it as names. `Choose` opens the window
 * on a proposal, waits for "OK" and reads the result back through `Choice`. The three lists are
 * the only record of who plays where: `BuildLists` fills them and the arrows move whole items
 * between them, so an entry is in one list at a time. The host's item goes first into Blue, and
 * `Choice` counts on it staying in row 0.
 */
#include "table/select_players_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <array>

#include "table/fitting_label.h"
#include "ui/qt_text.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

// Places in twips, from the window's inner top left corner.
namespace layout {
struct Place {
    int left, top, width, height;
};
constexpr int kOffsetLeft = 2100;  // from the main window's top left corner
constexpr int kOffsetTop = 1100;
constexpr int kClientWidth = 5760;
constexpr int kClientHeight = 4080;
constexpr Place kExplanation{120, 120, 5520, 720};
constexpr Place kCandidates{120, 960, 2160, 2520};
constexpr Place kBlueLabel{3480, 960, 2160, 255};
constexpr Place kBlue{3480, 1215, 2160, 660};
constexpr Place kRedLabel{3480, 2100, 2160, 255};
constexpr Place kRed{3480, 2355, 2160, 660};
// The index is the number `Arrow` receives. Even entries lead to a team and odd ones back; the
// first pair starts level with the Blue list, the second with the Red.
constexpr std::array<Place, 4> kArrows{{
    {2520, 1215, 720, 300},
    {2520, 1575, 720, 300},
    {2520, 2355, 720, 300},
    {2520, 2715, 720, 300},
}};
constexpr Place kOk{2280, 3600, 1200, 375};
}  // namespace layout

constexpr const char* kExplanation = QT_TRANSLATE_NOOP(
    "trumbello::SelectPlayersWindow",
    "Please select the players you wish to play in this game and which team they will be "
    "playing on.  Highlight the name and click the appropriate arrow to move them to or from "
    "a team.");

// Marks the host's own entry, which stays on the Blue Team.
constexpr int kHostRole = Qt::UserRole;

QRect Rect(const layout::Place& place) {
    return TwipsRect(place.left, place.top, place.width, place.height);
}

// A filled arrow, a shaft and a head, pointing right or left.
QIcon ArrowIcon(bool right, QSize size) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    const int w = size.width();
    const int h = size.height();
    // The head takes a third of the width. An icon of 40 by 14 gets a head of 13, a shaft from x 2
    // to 25 between y 5 and 8, and its tip at 38, 7.
    const int head = w / 3;
    const QPolygon pointingRight({QPoint(2, h * 3 / 8), QPoint(w - 2 - head, h * 3 / 8),
                                  QPoint(w - 2 - head, 2), QPoint(w - 2, h / 2),
                                  QPoint(w - 2 - head, h - 2), QPoint(w - 2 - head, h * 5 / 8),
                                  QPoint(2, h * 5 / 8)});
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 128));
    // Mirrors x to w - x, so the tip at w - 2 lands at 2 and one polygon serves both directions.
    if (!right) painter.setTransform(QTransform(-1, 0, 0, 1, w, 0));
    painter.drawPolygon(pointingRight);
    return QIcon(picture);
}

QListWidget* MakeList(QWidget* owner, const char* name, const layout::Place& place) {
    auto* list = new QListWidget(owner);
    list->setObjectName(QString::fromLatin1(name));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setGeometry(Rect(place));
    return list;
}

void MakeLabel(QWidget* owner, const QString& caption, const layout::Place& place) {
    auto* label = new QLabel(caption, owner);
    label->setGeometry(Rect(place));
}

QListWidgetItem* Selected(const QListWidget* list) {
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? nullptr : items.first();
}

}  // namespace

SelectPlayersWindow::SelectPlayersWindow(const std::vector<std::string>& candidates,
                                         std::string_view hostName,
                                         const SelectPlayersChoice& proposal, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      candidates_(MakeList(this, "List1", layout::kCandidates)),
      blue_(MakeList(this, "List2", layout::kBlue)),
      red_(MakeList(this, "List3", layout::kRed)),
      ok_(new QPushButton(tr("OK"), this)) {
    setObjectName(QStringLiteral("fmSelect"));
    setWindowTitle(tr("Select Players"));
    setFixedSize(TwipsSize(layout::kClientWidth, layout::kClientHeight));
    auto* explanation = new FittingParagraph(tr(kExplanation), this);
    explanation->setObjectName(QStringLiteral("Label1"));
    explanation->setGeometry(Rect(layout::kExplanation));
    MakeLabel(this, tr("Blue Team"), layout::kBlueLabel);
    MakeLabel(this, tr("Red Team"), layout::kRedLabel);
    BuildLists(candidates, hostName, proposal);
    BuildArrows();
    ok_->setGeometry(Rect(layout::kOk));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    if (mainWindow != nullptr)
        move(mainWindow->pos() + TwipsPoint(layout::kOffsetLeft, layout::kOffsetTop));
}

SelectPlayersChoice SelectPlayersWindow::Choose(const std::vector<std::string>& candidates,
                                                std::string_view hostName, QWidget* mainWindow) {
    SelectPlayersWindow window(candidates, hostName, ProposedChoice(candidates), mainWindow);
    // The result code needs no check: `reject` is empty, so it is "OK" that ends the dialog. The
    // lists are read while the window still exists.
    window.exec();
    return window.Choice();
}

SelectPlayersChoice SelectPlayersWindow::Choice() const {
    SelectPlayersChoice choice;
    // Row 0 is the host, who is not returned, so there is a partner only from two entries up. Blue
    // with the host and Ann, and Red with Bob, give Ann as partner and Bob in Red.
    if (blue_->count() > 1) choice.BluePartner = blue_->item(1)->text().toStdString();
    for (int row = 0; row < red_->count(); ++row)
        choice.Red.push_back(red_->item(row)->text().toStdString());
    return choice;
}

// QDialog sends Escape here; the empty body keeps the window open.
void SelectPlayersWindow::reject() {}

void SelectPlayersWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}

// Takes the candidates by value because proposed names are erased from the copy; what is left
// fills the candidate list.
void SelectPlayersWindow::BuildLists(std::vector<std::string> candidates, std::string_view hostName,
                                     const SelectPlayersChoice& proposal) {
    // Added before any partner so that the host gets row 0; Blue is not sorted, which keeps it
    // there.
    auto* host = new QListWidgetItem(QText(hostName), blue_);
    host->setData(kHostRole, true);
    // Each proposed name takes one candidate of that name off the list.
    const auto propose = [&candidates](const std::string& name, QListWidget* team) {
        // Only the first match is taken: with two candidates called Ann and one proposed, the
        // other Ann can still be chosen. A proposed name that is not a candidate is skipped.
        const auto found = std::find(candidates.begin(), candidates.end(), name);
        if (found == candidates.end()) return;
        candidates.erase(found);
        team->addItem(QText(name));
    };
    if (proposal.BluePartner) propose(*proposal.BluePartner, blue_);
    for (const std::string& name : proposal.Red) propose(name, red_);
    // Stays on after the filling, so a player sent back by an arrow also lands in order.
    candidates_->setSortingEnabled(true);
    for (const std::string& name : candidates) candidates_->addItem(QText(name));
}

void SelectPlayersWindow::BuildArrows() {
    for (int n = 0; n < static_cast<int>(layout::kArrows.size()); ++n) {
        const layout::Place& place = layout::kArrows[static_cast<std::size_t>(n)];
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(QStringLiteral("Image1_%1").arg(n));
        arrow->setGeometry(Rect(place));
        arrow->setIconSize(TwipsSize(place.width, place.height) - QSize(8, 6));
        arrow->setIcon(ArrowIcon(n % 2 == 0, arrow->iconSize()));
        arrow->setAutoRaise(true);
        connect(arrow, &QToolButton::clicked, this, [this, n] { Arrow(n); });
    }
}

void SelectPlayersWindow::MoveSelected(QListWidget* from, QListWidget* to) {
    QListWidgetItem* item = Selected(from);
    if (item == nullptr) return;
    // `takeItem` gives up the old list's ownership and `addItem` passes it to the new one, so the
    // item is neither copied nor deleted and keeps its data.
    to->addItem(from->takeItem(from->row(item)));
    from->clearSelection();
    to->clearSelection();
}

void SelectPlayersWindow::Arrow(int n) {
    switch (n) {
        case 0:
            // The host counts as one, so there is room for a single partner; further clicks do
            // nothing until that partner is moved back.
            if (blue_->count() <= 1) MoveSelected(candidates_, blue_);
            break;
        case 1: {
            const QListWidgetItem* item = Selected(blue_);
            // The mark decides, not the name, so a partner called the same as the host can still
            // be moved back.
            if (blue_->count() > 1 && item != nullptr && !item->data(kHostRole).toBool())
                MoveSelected(blue_, candidates_);
            break;
        }
        case 2:
            if (red_->count() <= 1) MoveSelected(candidates_, red_);
            break;
        default:
            MoveSelected(red_, candidates_);
            break;
    }
}

}  // namespace trumbello
