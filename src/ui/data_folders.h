#pragma once

#include <QString>
#include <QStringList>

namespace trumbello {

// Where the program's own data files of one kind ("sounds", "lobby") are,
// most likely first: beside the program as installed (<prefix>/bin/trumbello
// reads <prefix>/share/trumbello/<kind>), then the source tree's share/<kind>
// for a build that was never installed. Both are found from the program's own
// place, so any working directory will do.
QStringList DataFolders(const QString& kind);

}  // namespace trumbello
