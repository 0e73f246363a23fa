/*
 * Creates four pairs of coloured boxes on the table, one for the score and one for the bags, and
 * keeps each box's text and its accessible name in step. Prepare picks the boxes a game needs and
 * sets them to zero, SetScore and SetBags then change single boxes, and Reset returns to the empty
 * look.
 */
#include "table/score_boxes.h"

#include <QFont>
#include <QString>
#include <array>

#include "table/table_colours.h"
#include "table/table_layout.h"
#include "table/table_shape.h"
#include "ui/twips_places.h"

namespace trumbello {
namespace {

// The boxes' colours, as a screen reader names them.
constexpr std::array<const char*, 4> kColourNames{
    QT_TRANSLATE_NOOP("trumbello::ScoreBoxes", "Blue"),
    QT_TRANSLATE_NOOP("trumbello::ScoreBoxes", "Red"),
    QT_TRANSLATE_NOOP("trumbello::ScoreBoxes", "Purple"),
    QT_TRANSLATE_NOOP("trumbello::ScoreBoxes", "Green")};

void SetBoxText(TableShape* box, const QString& text) {
    box->SetText(text, QFont("Sans", 9), Qt::white);
}

void SetScoreText(TableShape* box, std::size_t colour, const QString& text) {
    // The number alone does not say whose it is, so a screen reader gets "Blue score: 120".
    SetBoxText(box, text);
    box->setAccessibleName(
        ScoreBoxes::tr("%1 score: %2").arg(ScoreBoxes::tr(kColourNames[colour]), text));
}

void SetBagText(TableShape* box, std::size_t colour, const QString& text) {
    SetBoxText(box, text);
    // The text already ends in the word for bags, so the name needs only the colour: "Blue: 3
    // Bags".
    box->setAccessibleName(
        QStringLiteral("%1: %2").arg(ScoreBoxes::tr(kColourNames[colour]), text));
}

}  // namespace

ScoreBoxes::ScoreBoxes(QWidget* table) : QObject(table) {
    using namespace layout;
    // The order must match the box numbers and the colour names above.
    const std::array<QColor, 4> fills{kBlue, kRed, kPurple, kGreen};
    for (std::size_t i = 0; i < 4; ++i) {
        scores_[i] = new TableShape(TableShape::Kind::Rectangle, table);
        PlaceInTwips(scores_[i],
                     {kScoreBoxes[i].left, kScoreBoxes[i].top, kScoreBoxWidth, kScoreBoxHeight});
        scores_[i]->SetFill(fills[i]);
        bags_[i] = new TableShape(TableShape::Kind::Rectangle, table);
        PlaceInTwips(bags_[i],
                     {kBagBoxes[i].left, kBagBoxes[i].top, kScoreBoxWidth, kScoreBoxHeight});
        bags_[i]->SetFill(fills[i]);
    }
}

void ScoreBoxes::SetScore(int box, int score) {
    SetScoreText(Score(box), static_cast<std::size_t>(box), QString::number(score));
}

void ScoreBoxes::SetBags(int box, int bags) {
    SetBagText(Bags(box), static_cast<std::size_t>(box), tr("%1 Bags").arg(bags));
}

// Without partners and without bags, purple and green move left into the bag column.
void ScoreBoxes::Prepare(bool partners, bool sandbagging) {
    using namespace layout;
    // One left edge serves both purple and green, which stand in the same column.
    const int purpleLeft = !partners && !sandbagging ? kPurpleGreenBlockLeft : kScoreBoxes[2].left;
    for (std::size_t i = 0; i < 4; ++i) {
        // With partners only boxes 0 and 1 are used; without them all four are.
        const bool used = i < 2 || !partners;
        scores_[i]->setVisible(used);
        bags_[i]->setVisible(used && sandbagging);
        // Moved in every game, so that the two return to their own column after a game that had
        // shifted them.
        if (i >= 2) MoveInTwips(scores_[i], {purpleLeft, kScoreBoxes[i].top});
        SetScoreText(scores_[i], i, "0");
        SetBagText(bags_[i], i, tr("%1 Bags").arg(0));
    }
}

void ScoreBoxes::Reset() {
    for (std::size_t i = 0; i < 4; ++i) {
        // Purple and green are hidden where they stand; the next Prepare places them.
        scores_[i]->setVisible(i < 2);
        SetScoreText(scores_[i], i, "");
        bags_[i]->hide();
    }
}

}  // namespace trumbello
