#include "settings/memory_settings_store.h"

#include <algorithm>

namespace trumbello {
namespace {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return lower;
}

}  // namespace

MemorySettingsStore::Address MemorySettingsStore::AddressOf(std::string_view application,
                                                            std::string_view section,
                                                            std::string_view key) {
    return {LowerCase(application), LowerCase(section), LowerCase(key)};
}

std::string MemorySettingsStore::Read(std::string_view application, std::string_view section,
                                      std::string_view key) const {
    const auto found = values_.find(AddressOf(application, section, key));
    return found == values_.end() ? std::string() : found->second;
}

void MemorySettingsStore::Write(std::string_view application, std::string_view section,
                                std::string_view key, std::string_view value) {
    values_[AddressOf(application, section, key)] = value;
}

}  // namespace trumbello
