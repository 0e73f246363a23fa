/*
 * Builds both candidate folders from paths set at build time and tidies them, without checking
 * that either exists, so trying them in order is the caller's part.
 */
#include "ui/data_folders.h"

#include <QCoreApplication>
#include <QDir>

namespace trumbello {

QStringList DataFolders(const QString& kind) {
    const QDir installed(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                         QStringLiteral(TRUMBELLO_DATA_FROM_PROGRAM));
    const QDir source(QStringLiteral(TRUMBELLO_SOURCE_DATA));
    return {QDir::cleanPath(installed.filePath(kind)), QDir::cleanPath(source.filePath(kind))};
}

}  // namespace trumbello
