#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "engine/house_rules.h"
#include "settings/house_rules_form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace trumbello {

class SettingsStore;

// The House Rules dialog of a game start. It opens with the last confirmed
// choices of the settings store (the defaults on first use); "OK" stores what
// the controls show and closes it with the rules the game is played by. There
// is no Cancel: Escape and the window's close do nothing. The widgets show a
// HouseRulesForm, which holds the values and the rules between the boxes.
class HouseRulesDialog : public QDialog {
    Q_OBJECT

  public:
    static constexpr int kHelpTopic = 100;

    HouseRulesDialog(SettingsStore& store, QWidget* parent);

    // Shows the dialog modally and gives the rules confirmed with "OK".
    // "Help" calls showHelp with the help topic, when there is one.
    static HouseRules Choose(SettingsStore& store, QWidget* parent,
                             const std::function<void(int)>& showHelp = {});

    // The rules "OK" gave; the rules the dialog opened with before that.
    const HouseRules& Rules() const { return rules_; }

    // The controls, by their numbers: `Check3` 0..9, 11, 12; `Check1` 0, 1;
    // labels 1..5, 11, 12.
    QCheckBox* Check3(int n) const { return check3_.at(n); }
    QCheckBox* Check1(int n) const { return check1_.at(n); }
    QCheckBox* Check2() const { return check2_; }
    QComboBox* List(RulesList list) const { return lists_.at(static_cast<std::size_t>(list)); }
    QLabel* Label(int n) const { return labels_.at(n); }
    QPushButton* OkButton() const { return command1_; }
    QPushButton* HelpButton() const { return command2_; }

  signals:
    void HelpRequested(int topic);

  public slots:
    void reject() override;

  private:
    void BuildRuleBoxes();
    void BuildOptions();
    void BuildButtons();
    void Connect();
    void ShowForm();
    void ShowBoxes();
    void Confirm();

    SettingsStore& store_;
    HouseRulesForm form_;
    HouseRules rules_;
    std::array<QCheckBox*, 13> check3_{};  // index 10 unused
    std::array<QCheckBox*, 2> check1_{};
    QCheckBox* check2_ = nullptr;
    std::array<QComboBox*, 6> lists_{};
    std::array<QLabel*, 13> labels_{};  // labels 1..5, 11, 12
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

}  // namespace trumbello
