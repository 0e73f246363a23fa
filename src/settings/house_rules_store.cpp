/*
 * Loads the house-rules form from the settings store and saves it again on confirmation. Loading
 * starts from a default form and overlays it through the form's own setters, in a fixed order: the
 * numbered boxes, the lists, then the remaining boxes. The flag gates all of this, and a list text
 * that does not fit turns it off. Keys and lists are paired in one table that both directions
 * share.
 */
#include "settings/house_rules_store.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace trumbello {
namespace {

constexpr std::string_view kApplication = "GROVANE";
constexpr std::string_view kSection = "PREFERENCES";
constexpr std::string_view kFlag = "FLAG";

// The stored lists, in the order they are loaded and stored.
constexpr std::array<std::pair<RulesList, std::string_view>, 5> kListKeys{{
    {RulesList::Combotrick, "TRICKVAL"},
    {RulesList::Comboscore, "SCORE"},
    {RulesList::Combobags0, "BAGS"},
    {RulesList::Combobags1, "BAGPOINTS"},
    {RulesList::Combominbid, "MINBID"},
}};

constexpr std::string_view kBagsOn = "BAGSON";
constexpr std::string_view kCheckBid = "CHECKBID";
constexpr std::string_view kPassTrick = "PASSTRICK";

std::string Read(const SettingsStore& store, std::string_view key) {
    return store.Read(kApplication, kSection, key);
}

void Write(SettingsStore& store, std::string_view key, std::string_view value) {
    store.Write(kApplication, kSection, key, value);
}

// Accepts leading blanks and one sign before a digit, so " +1" and "-3x" pass while "", "-" and
// "x1" do not. This tells an empty value apart from a stored 0.
bool StartsWithNumber(std::string_view text) {
    const auto start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return false;
    text.remove_prefix(start);
    if (text.front() == '-' || text.front() == '+') text.remove_prefix(1);
    return !text.empty() && text.front() >= '0' && text.front() <= '9';
}

// The box state a stored value names: 1 checked, 0 unchecked. An empty value,
// one that is no number and a number no box state has name none.
std::optional<bool> BoxState(std::string_view value) {
    if (!StartsWithNumber(value)) return std::nullopt;
    const int number = ToNumber(value);
    // A 0 gives an optional that holds false, which is not the same as nullopt: callers test
    // whether a state was named, then apply it.
    if (number == 0 || number == 1) return number == 1;
    return std::nullopt;
}

std::string_view BoxValue(bool checked) {
    return checked ? "1" : "0";
}

void LoadCheck3(HouseRulesForm& form, const SettingsStore& store) {
    for (const int n : HouseRulesForm::kCheck3Numbers) {
        if (const auto state = BoxState(Read(store, std::to_string(n)))) form.SetCheck3(n, *state);
    }
}

// False when a stored text is no item of its list.
bool LoadLists(HouseRulesForm& form, const SettingsStore& store) {
    for (const auto& [list, key] : kListKeys) {
        // Lists before the failing one keep their loaded text, and those after it keep the
        // default. An empty text is no item either, since the items are written-out numbers.
        if (!form.SetText(list, Read(store, key))) return false;
    }
    return true;
}

void LoadOtherBoxes(HouseRulesForm& form, const SettingsStore& store) {
    if (const auto state = BoxState(Read(store, kBagsOn))) form.SetCheck1(0, *state);
    if (const auto state = BoxState(Read(store, kCheckBid))) form.SetCheck1(1, *state);
    // Runs after LoadCheck3, where an unchecked partners box clears the passing box. A stored "1"
    // here therefore checks it again, so the form shows what was confirmed.
    if (const auto state = BoxState(Read(store, kPassTrick))) form.SetCheck2(*state);
}

}  // namespace

HouseRulesForm LoadHouseRulesForm(SettingsStore& store) {
    HouseRulesForm form;
    if (Read(store, kFlag) != "1") return form;
    LoadCheck3(form, store);
    if (!LoadLists(form, store)) {
        // With the flag off, the next load stops at the check above and gives plain defaults. The
        // form returned now still has the numbered boxes as loaded.
        Write(store, kFlag, "0");
        return form;
    }
    LoadOtherBoxes(form, store);
    return form;
}

HouseRules ConfirmHouseRulesForm(const HouseRulesForm& form, SettingsStore& store) {
    Write(store, kFlag, "1");
    for (const int n : HouseRulesForm::kCheck3Numbers) {
        Write(store, std::to_string(n), BoxValue(form.Check3(n)));
    }
    for (const auto& [list, key] : kListKeys) Write(store, key, form.Text(list));
    Write(store, kBagsOn, BoxValue(form.Check1(0)));
    Write(store, kCheckBid, BoxValue(form.Check1(1)));
    Write(store, kPassTrick, BoxValue(form.Check2()));
    // The store gets the controls as shown, while the caller gets the rules after the partner
    // adjustment, so the two can differ.
    return form.Rules();
}

}  // namespace trumbello
