#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace trumbello {

// The locale whose language the windows speak: the system's for "System",
// else the one of the code stored ("en", "de", "fr").
QLocale LanguageLocale(const QString& stored);

// Puts the program's own translation for `locale` in force, with Qt's own
// (the standard buttons and dialogs), both owned by `app`. English, or a
// language without a translation, installs none: the texts stay as written.
// Whether the program's translation was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale);

}  // namespace trumbello
