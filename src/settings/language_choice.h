#pragma once

#include <array>
#include <string_view>

namespace trumbello {

class SettingsStore;

// The language the program's windows speak, chosen in Options and read once
// at the start. Stored as "Language" in the Options section by its code:
// "System" (the system's locale decides), "en", "de" or "fr". Name is how the
// list shows it: each language by its own name, "System" translated.
struct LanguageChoice {
    std::string_view Stored;
    std::string_view Name;
};

inline constexpr std::string_view kLanguageKey = "Language";
inline constexpr std::string_view kSystemLanguage = "System";

// In the order the Options dialog lists them.
inline constexpr std::array<LanguageChoice, 4> kLanguageChoices{{
    {kSystemLanguage, "System"},
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
}};

// The stored choice's code; "System" for none or a code not in the list.
std::string_view StoredLanguage(const SettingsStore& store);
void StoreLanguage(SettingsStore& store, std::string_view code);

}  // namespace trumbello
