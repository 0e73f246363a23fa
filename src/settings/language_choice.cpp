/*
 * Reads and writes the code of the chosen window language, accepting on reading just the codes of
 * the choice list; writing stores the code as given.
 */
#include "settings/language_choice.h"

#include <algorithm>
#include <string>

#include "settings/player_preferences.h"
#include "settings/settings_store.h"

namespace trumbello {

std::string_view StoredLanguage(const SettingsStore& store) {
    const std::string stored = store.Read(kPreferencesApplication, kOptionsSection, kLanguageKey);
    const auto* found =
        std::find_if(kLanguageChoices.begin(), kLanguageChoices.end(),
                     [&stored](const LanguageChoice& c) { return c.Stored == stored; });
    // Returns the list's view, because `stored` is a local string that is gone after the return.
    return found == kLanguageChoices.end() ? kSystemLanguage : found->Stored;
}

void StoreLanguage(SettingsStore& store, std::string_view code) {
    store.Write(kPreferencesApplication, kOptionsSection, kLanguageKey, code);
}

}  // namespace trumbello
