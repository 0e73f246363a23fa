#pragma once

#include "engine/house_rules.h"
#include "settings/house_rules_form.h"
#include "settings/settings_store.h"

namespace trumbello {

// The last confirmed house rules live under application "GROVANE", section
// "PREFERENCES": "FLAG" is "1" once the dialog was confirmed and "0" after the
// stored choices were found unusable; keys "0".."9", "11", "12" hold the
// `Check3` boxes, "TRICKVAL", "SCORE", "BAGS", "BAGPOINTS", "MINBID" the list
// texts, "BAGSON", "CHECKBID", "PASSTRICK" the other boxes. The pass count is
// never stored: its list shows "1" each time.

// The form as the dialog opens it: the defaults, overlaid with what was stored
// when "FLAG" is "1". A missing or empty value keeps that control as it is; a
// list text that is no item of its list writes "FLAG" "0" and ends the loading,
// leaving what was loaded so far.
HouseRulesForm LoadHouseRulesForm(SettingsStore& store);

// Confirms the form: stores what the controls show, as they show it, and gives
// the rules the game is played by.
HouseRules ConfirmHouseRulesForm(const HouseRulesForm& form, SettingsStore& store);

}  // namespace trumbello
