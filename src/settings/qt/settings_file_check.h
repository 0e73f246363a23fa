#pragma once

#include <QString>

#include <cstdint>

namespace trumbello {

// A settings file larger than this is not read: the program's own file holds
// a few kilobytes.
inline constexpr std::int64_t kMaxSettingsFileBytes = 1024 * 1024;

// What became of a settings file that could not be read.
struct DamagedSettings {
    // For the user, once: what was wrong, that the defaults are used, and
    // where the file was kept. Empty when the file was fine or absent.
    QString Notice;
    // The file could not be moved aside: nothing may be written over it.
    bool KeepOff = false;
};

// Looks at the settings file at `path` before the program opens it. A file
// that cannot be opened, is empty, is larger than kMaxSettingsFileBytes, holds
// bytes no settings file holds (control characters, text that is not UTF-8) or
// a line that is neither a section, a comment nor "key=value" (a file cut
// off) is renamed to "<path>.bad" (or ".bad-2", ".bad-3", ... when that name
// is taken), so that nothing of it is lost and the program starts with its
// default settings.
DamagedSettings SetDamagedSettingsAside(const QString& path);

// The first free name of "<path>.bad", "<path>.bad-2", ...; empty if none is free.
QString BadCopyName(const QString& path);

}  // namespace trumbello
