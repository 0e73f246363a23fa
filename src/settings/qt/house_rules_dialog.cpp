/*
 * Builds the House Rules window from fixed places in twips and keeps its widgets in step with a
 * HouseRulesForm, which holds the values. A toggled box is passed to the form and then the whole
 * form is shown again, so that whatever the form changed or disabled in return appears too. A
 * choice in a list goes to the form without such a refresh. Confirm turns the form into the rules,
 * and until then Rules() gives those the dialog opened with.
 */
#include "settings/qt/house_rules_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <initializer_list>
#include <utility>

#include "settings/house_rules_store.h"
#include "settings/qt/house_rules_layout.h"
#include "ui/twips.h"

namespace trumbello {
namespace {

namespace layout = house_rules_layout;

// Pairs of a `Check3` number and its caption; 10 has no entry. The captions are only marked for
// translation here and looked up in MakeBox. The context string must stay the class's full name,
// or HouseRulesDialog::tr would not find the translations.
constexpr std::array<std::pair<int, const char*>, 12> kCheck3Captions{{
    {0, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow Blind Nil")},
    {1, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow Blind 6")},
    {2, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow Blind 5")},
    {3, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow 1 Bids")},
    {4, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Play with Partners")},
    {5, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow Blind Moon")},
    {6, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow Shoot Moon")},
    {7, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow 10 for 200")},
    {8, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "High Bidder Leads")},
    {9, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Count Bags Won by NIL")},
    {11, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Add Jokers to Deck")},
    {12, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow Zero Bids (Non-Nil)")},
}};

// White bold text on dark blue; a disabled caption turns grey.
constexpr const char* kStyle =
    "QDialog, QGroupBox { background-color: #000080; }"
    "QCheckBox, QLabel { color: white; font-weight: bold; }"
    "QCheckBox:disabled, QLabel:disabled { color: #808080; }";

QRect Rect(const layout::Place& place) {
    return TwipsRect(place.left, place.top, place.width, place.height);
}

// Gives the untranslated caption, or an empty text, not null, for a number without an entry such
// as 10.
const char* Check3Caption(int n) {
    for (const auto& [box, caption] : kCheck3Captions) {
        if (box == n) return caption;
    }
    return "";
}

// `place` counts from the top left corner of `owner`, so a rule box must get the frame as its
// owner and the other boxes the dialog. The owner also deletes the box.
QCheckBox* MakeBox(QWidget* owner, const char* caption, const layout::Place& place) {
    auto* box = new QCheckBox(HouseRulesDialog::tr(caption), owner);
    box->setGeometry(Rect(place));
    return box;
}

QLabel* MakeLabel(QWidget* owner, const char* caption, const layout::Place& place) {
    auto* label = new QLabel(HouseRulesDialog::tr(caption), owner);
    label->setGeometry(Rect(place));
    return label;
}

void SetEnabled(std::initializer_list<QWidget*> widgets, bool enabled) {
    for (QWidget* widget : widgets) widget->setEnabled(enabled);
}

// The items come from the form, so that the texts offered are the ones the form knows; Connect and
// ShowForm exchange these texts, not indices.
QComboBox* MakeList(QWidget* owner, RulesList list, const layout::Place& place) {
    auto* combo = new QComboBox(owner);
    for (const std::string& item : HouseRulesForm::Items(list)) {
        combo->addItem(QString::fromStdString(item));
    }
    combo->setGeometry(Rect(place));
    return combo;
}

}  // namespace

// rules_ is computed from form_, so form_ has to stay declared before it in the class. The window
// flags ask for a title bar without the usual buttons.
HouseRulesDialog::HouseRulesDialog(SettingsStore& store, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      store_(store),
      form_(LoadHouseRulesForm(store)),
      rules_(form_.Rules()) {
    setWindowTitle(tr(" House Rules"));
    setFixedSize(TwipsSize(layout::kClientWidth, layout::kClientHeight));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setStyleSheet(QString::fromLatin1(kStyle));
    BuildRuleBoxes();
    BuildOptions();
    BuildButtons();
    // Every box and list must exist by now, as ShowForm uses their pointers without a null check.
    ShowForm();
    Connect();
    // Without a parent there is no corner to measure from, and the window system picks the place.
    if (parent != nullptr)
        move(parent->pos() + TwipsPoint(layout::kOffsetLeft, layout::kOffsetTop));
}

// The call blocks in exec() until Confirm accepts the dialog, as reject() does not end it. The
// result is copied out before the local dialog is destroyed.
HouseRules HouseRulesDialog::Choose(SettingsStore& store, QWidget* parent,
                                    const std::function<void(int)>& showHelp) {
    HouseRulesDialog dialog(store, parent);
    if (showHelp) connect(&dialog, &HouseRulesDialog::HelpRequested, &dialog, showHelp);
    dialog.exec();
    return dialog.Rules();
}

// QDialog sends both Escape and a close request through reject(). With an empty body the dialog
// stays visible and accept() is left to end it.
void HouseRulesDialog::reject() {}

void HouseRulesDialog::BuildRuleBoxes() {
    auto* frame = new QGroupBox(this);
    frame->setGeometry(Rect(layout::kFrame));
    const auto column = [&](const std::array<int, 6>& boxes, int left) {
        for (std::size_t row = 0; row < boxes.size(); ++row) {
            // Row 0 starts at 240 twips and each further row 345 lower, so row 2 starts at 240 + 2
            // * 345 = 930.
            const int top = layout::kFirstRow + static_cast<int>(row) * layout::kRowStep;
            const int n = boxes[row];
            check3_.at(n) = MakeBox(frame, Check3Caption(n),
                                    {left, top, layout::kBoxWidth, layout::kBoxHeight});
        }
    };
    column(layout::kLeftBoxes, layout::kLeftColumn);
    column(layout::kRightBoxes, layout::kRightColumn);
}

void HouseRulesDialog::BuildOptions() {
    check1_[0] = MakeBox(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Sandbagging On"),
                         layout::kSandbagging);
    // Files each list under the numeric value of its RulesList entry. Connect and ShowForm cast
    // the index back, so the six entries must fill slots 0 to 5; a slot left null would break
    // both.
    const auto list = [this](RulesList which, const layout::Place& place) {
        lists_.at(static_cast<std::size_t>(which)) = MakeList(this, which, place);
    };
    list(RulesList::Combobags0, layout::kBagLimit);
    labels_[1] = MakeLabel(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "bags cost"),
                           layout::kBagsCost);
    list(RulesList::Combobags1, layout::kBagPenalty);
    check1_[1] = MakeBox(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Minimum Team Bid"),
                         layout::kMinimumTeamBid);
    list(RulesList::Combominbid, layout::kMinimumBid);
    labels_[2] = MakeLabel(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Minimum Bid"),
                           layout::kMinimumBidLabel);
    labels_[3] =
        MakeLabel(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Overtrick value"),
                  layout::kOvertrickLabel);
    list(RulesList::Combotrick, layout::kOvertrick);
    labels_[4] = MakeLabel(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Play to "),
                           layout::kPlayTo);
    list(RulesList::Comboscore, layout::kTargetScore);
    labels_[5] = MakeLabel(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Points"),
                           layout::kPoints);
    check2_ = MakeBox(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Allow Passing Cards"),
                      layout::kPassing);
    labels_[11] = MakeLabel(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "Pass"),
                            layout::kPassLabel);
    list(RulesList::Combo1, layout::kPassCount);
    labels_[12] = MakeLabel(this, QT_TRANSLATE_NOOP("trumbello::HouseRulesDialog", "to Partner"),
                            layout::kToPartner);
}

void HouseRulesDialog::BuildButtons() {
    command1_ = new QPushButton(tr("OK"), this);
    command1_->setGeometry(Rect(layout::kOk));
    command1_->setDefault(true);
    command2_ = new QPushButton(tr("Help"), this);
    command2_->setGeometry(Rect(layout::kHelp));
    // Otherwise Help would become the default button on getting the focus, and Enter would open
    // the help instead of confirming.
    command2_->setAutoDefault(false);
}

void HouseRulesDialog::Connect() {
    // Goes by the form's numbers instead of the array's indices, because slot 10 of check3_ stays
    // null.
    for (const int n : HouseRulesForm::kCheck3Numbers) {
        connect(check3_.at(n), &QCheckBox::toggled, this, [this, n](bool on) {
            form_.SetCheck3(n, on);
            ShowForm();
        });
    }
    for (const int n : {0, 1}) {
        connect(check1_.at(n), &QCheckBox::toggled, this, [this, n](bool on) {
            form_.SetCheck1(n, on);
            ShowForm();
        });
    }
    connect(check2_, &QCheckBox::toggled, this, [this](bool on) {
        form_.SetCheck2(on);
        ShowForm();
    });
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const auto which = static_cast<RulesList>(i);
        // The form gets the item's text. No ShowForm follows, so a choice in a list does not
        // refresh the other controls.
        connect(lists_[i], &QComboBox::currentTextChanged, this,
                [this, which](const QString& text) { form_.SetText(which, text.toStdString()); });
    }
    connect(command1_, &QPushButton::clicked, this, &HouseRulesDialog::Confirm);
    connect(command2_, &QPushButton::clicked, this, [this] { emit HelpRequested(kHelpTopic); });
}

// Puts the form's values and enabled states on the widgets without echoing them back.
void HouseRulesDialog::ShowForm() {
    ShowBoxes();
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        const QSignalBlocker blocker(lists_[i]);
        // The list is not editable, so a text that is not among its items would leave the current
        // item as it is.
        lists_[i]->setCurrentText(QString::fromStdString(form_.Text(static_cast<RulesList>(i))));
    }
    // The labels beside a list are switched together with it, so that the style sheet's disabled
    // colour greys the whole phrase.
    SetEnabled({List(RulesList::Combobags0), List(RulesList::Combobags1), labels_[1]},
               form_.BagListsEnabled());
    SetEnabled({List(RulesList::Combominbid), labels_[2]}, form_.MinimumBidEnabled());
    SetEnabled({check2_}, form_.Check2Enabled());
    SetEnabled({List(RulesList::Combo1), labels_[11], labels_[12]}, form_.PassCountEnabled());
}

void HouseRulesDialog::ShowBoxes() {
    const auto show = [](QCheckBox* box, bool checked) {
        // Without the blocker setChecked() would emit toggled, and its handler would write to the
        // form and call ShowForm again in the middle of this one.
        const QSignalBlocker blocker(box);
        box->setChecked(checked);
    };
    for (const int n : HouseRulesForm::kCheck3Numbers) show(check3_.at(n), form_.Check3(n));
    show(check1_[0], form_.Check1(0));
    show(check1_[1], form_.Check1(1));
    show(check2_, form_.Check2());
}

// rules_ is set before accept(), so that Choose reads the confirmed rules as soon as exec()
// returns.
void HouseRulesDialog::Confirm() {
    rules_ = ConfirmHouseRulesForm(form_, store_);
    accept();
}

}  // namespace trumbello
