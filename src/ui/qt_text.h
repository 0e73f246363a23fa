#pragma once

#include <QString>
#include <string_view>

namespace trumbello {

// The engine's UTF-8 texts as the windows show them.
inline QString QText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text the core marked with USER_TEXT in `context`, translated; a composed
// one (below) in its own context.
QString Translated(const char* context, std::string_view text);

// A text of the core as the windows show it: a composed one
// (engine/user_text.h) translated, with its parts filled in; any other, such
// as one received from another program, as it stands.
QString ShownText(std::string_view text);

}  // namespace trumbello
