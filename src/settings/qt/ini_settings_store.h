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
// The file is the user's to edit, so its size is limited: a file over
// kMostFileBytes is set aside unread (renamed with ".too-large" appended) and
// the store starts empty; a value over kMostValueBytes reads as empty.
class IniSettingsStore : public SettingsStore {
  public:
    static constexpr qint64 kMostFileBytes = 1024 * 1024;
    static constexpr std::size_t kMostValueBytes = 4 * 1024;

    explicit IniSettingsStore(const QString& path = DefaultPath());

    static QString DefaultPath();

    // What was wrong with the file when the store opened it, for the user;
    // empty when nothing was.
    const QString& Problem() const { return problem_; }

    std::string Read(std::string_view application, std::string_view section,
                     std::string_view key) const override;
    void Write(std::string_view application, std::string_view section, std::string_view key,
               std::string_view value) override;

  private:
    QString problem_;
    QSettings settings_;
};

}  // namespace trumbello
