#pragma once

#include <QString>

#include <string>

namespace trumbello::testing_support {

// Reads one value of a settings file in a separate process, as the program's
// next run would.
std::string ReadInNextRun(const QString& path, const QString& application, const QString& section,
                          const QString& key);

}  // namespace trumbello::testing_support
