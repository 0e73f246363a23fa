#pragma once

#include <QSettings>
#include <QString>

#include <string>
#include <string_view>

#include "settings/settings_store.h"

namespace trumbello {

// The user's settings in one INI file, by default
// $XDG_CONFIG_HOME/trumbello/trumbello.ini. Application, section and key are
// folded to lower case and become the file's group and key names, so that
// addresses differing only in case meet. Every write is saved to the file at
// once. A file that cannot be read, or that is damaged, reads as empty values.
class IniSettingsStore : public SettingsStore {
  public:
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
