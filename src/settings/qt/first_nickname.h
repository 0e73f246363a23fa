#pragma once

#include <QString>

class QWidget;

namespace trumbello {

class SettingsStore;

// At a start with no nickname stored, asks the player for one, proposing
// `loginName` as the nickname would use it, and stores the answer as the
// Options dialog does. Without an answer nothing is stored and the question
// comes again at the next start. Returns whether it stored a nickname.
bool AskFirstNickname(SettingsStore& store, const QString& loginName, QWidget* parent);

// The name the player logged in with, from the environment; empty when unknown.
QString LoginName();

}  // namespace trumbello
