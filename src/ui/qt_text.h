#pragma once

#include <QString>
#include <string_view>

namespace trumbello {

// The engine's UTF-8 texts as the windows show them.
inline QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace trumbello
