#pragma once

#include <QString>

#include <optional>
#include <string>

namespace trumbello {

// The file that keeps a game in progress against the computers:
// $XDG_DATA_HOME/trumbello/saved-game.txt (normally ~/.local/share/...).
QString SavedGamePath();

// Replaces the file's text as one step (a new file, then renamed over the
// old one), so that a program killed meanwhile leaves the old game or the
// new one, never a mixture; false when it could not be written.
bool WriteSavedGameFile(const QString& path, const std::string& text);

// The file's text, none when there is no file. A file larger than any saved
// game is read up to one byte past the limit, so that its reading fails.
std::optional<std::string> ReadSavedGameFile(const QString& path);

// A file that is no saved game is kept as "<path>.bad" (".bad-2", ...): the
// notice for the user says why and where it went.
QString SetSavedGameAside(const QString& path, const std::string& problem);

void RemoveSavedGameFile(const QString& path);

}  // namespace trumbello
