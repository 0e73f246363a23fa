/*
 * Picks the locale for the stored language setting and installs the matching translators on the
 * application, Qt's own texts first and the program's after them.
 */
#include "ui/program_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace trumbello {
namespace {

// The program's translations travel inside it (qrc:/translations/trumbello_LL.qm).
constexpr char kOwnFolder[] = ":/translations";

bool Install(QCoreApplication& app, const QLocale& locale, const QString& name,
             const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(locale, name, QStringLiteral("_"), folder)) return false;
    // The application takes ownership before release() gives up the pointer; a failed load returns
    // earlier and frees the translator.
    translator->setParent(&app);
    QCoreApplication::installTranslator(translator.release());
    return true;
}

}  // namespace

QLocale LanguageLocale(const QString& stored) {
    if (stored == QLatin1String("System")) return QLocale::system();
    return QLocale(stored);
}

bool InstallTranslations(QCoreApplication& app, const QLocale& locale) {
    // Done before the English exit, so numbers and dates follow the locale even when no
    // translation is installed.
    QLocale::setDefault(locale);
    if (locale.language() == QLocale::English) return false;
    // The result is ignored: without Qt's texts the program's own are still tried.
    Install(app, locale, QStringLiteral("qtbase"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return Install(app, locale, QStringLiteral("trumbello"), QString::fromLatin1(kOwnFolder));
}

}  // namespace trumbello
