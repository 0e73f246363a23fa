/*
 * Builds the text that Control throws when a lookup finds nothing, taking the parent's class from
 * its run-time meta-object.
 */
#include "qt/controls.h"

#include <QMetaObject>

namespace trumbello::testing_support {

std::string ControlNotFound(const std::string& what, const QObject& parent,
                            const std::source_location& where) {
    return std::string(where.file_name()) + ":" + std::to_string(where.line()) + ": no " + what +
           " in " + parent.metaObject()->className();
}

}  // namespace trumbello::testing_support
