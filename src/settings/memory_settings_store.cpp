/*
 * Keeps settings in a map whose key is the lowered application, section and key name. Reading and
 * writing both go through AddressOf, so names that differ only in the case of A to Z reach the
 * same value.
 */
#include "settings/memory_settings_store.h"

#include "settings/text_case.h"

namespace trumbello {

MemorySettingsStore::Address MemorySettingsStore::AddressOf(std::string_view application,
                                                            std::string_view section,
                                                            std::string_view key) {
    return {AsciiLower(application), AsciiLower(section), AsciiLower(key)};
}

std::string MemorySettingsStore::Read(std::string_view application, std::string_view section,
                                      std::string_view key) const {
    const auto found = values_.find(AddressOf(application, section, key));
    // A value never written reads the same as one stored empty.
    return found == values_.end() ? std::string() : found->second;
}

void MemorySettingsStore::Write(std::string_view application, std::string_view section,
                                std::string_view key, std::string_view value) {
    values_[AddressOf(application, section, key)] = value;
}

}  // namespace trumbello
