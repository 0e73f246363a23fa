#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace trumbello {

// A settings store that lives only as long as the object: for tests and for a
// run that must leave the user's stored settings alone.
class MemorySettingsStore : public SettingsStore {
  public:
    std::string Read(std::string_view application, std::string_view section,
                     std::string_view key) const override;
    void Write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override;

  private:
    // Application, section and key, each in lower case.
    using Address = std::array<std::string, 3>;
    static Address AddressOf(std::string_view application, std::string_view section,
                             std::string_view key);

    std::map<Address, std::string> values_;
};

}  // namespace trumbello
