#pragma once

#include <QSettings>
#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace trumbello {

// The user's settings in one INI file, by default
// $XDG_CONFIG_HOME/trumbello/trumbello.ini. Application, section and key are
// folded to lower case and become the file's group and key names, so that
// addresses differing only in case meet. Every write is saved to the file at
// once. A file that cannot be read, or that is damaged, reads as empty values.
// The file is the user's to edit: a value over kMostValueBytes reads as empty
// (a file too large to read at all is set aside before the store opens it).
class IniSettingsStore : public SettingsStore {
  public:
    static constexpr std::size_t kMostValueBytes = 4 * 1024;

    explicit IniSettingsStore(const QString& path = DefaultPath());

    static QString DefaultPath();

    std::string Read(std::string_view application, std::string_view section,
                     std::string_view key) const override;
    void Write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override;

  private:
    QSettings settings_;
};

}  // namespace trumbello
