#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// USER_TEXT(context, text) marks an English text of the core that a window
// shows to the user: the windows translate it in that context (lupdate reads
// the mark as QT_TRANSLATE_NOOP). The core itself keeps and compares the
// English text; texts that travel on the wire or into the settings file are
// never marked.
#define USER_TEXT(context, text) text

namespace trumbello {

// A text of the core with parts that vary (a name, an address, a number) is
// composed from its marked source with %1, %2 ... and the parts, into one
// string that passes through the TableView as any text does. A window
// translates the source in its context and fills in the parts; EnglishText
// fills them into the source as written (the standard error, tests).
//
// A composed text starts with kComposedMark; context, source and parts follow,
// each after kPartMark; a kPartMark inside a part (IRC's underline code, say)
// becomes a space, so that a part never splits into two. A text without the mark (one received from
// another program, or a plain one) is shown as it stands.
inline constexpr char kComposedMark = '\x02';
inline constexpr char kPartMark = '\x1f';

std::string ComposeText(std::string_view context, std::string_view source,
                        std::initializer_list<std::string_view> parts = {});

// The pieces of a composed text; for any other text, Source is the text itself
// and Context is empty.
struct ComposedText {
    std::string_view Context;
    std::string_view Source;
    std::vector<std::string_view> Parts;
};
ComposedText SplitComposed(std::string_view text);

// The text as English readers see it: the source with %N replaced by part N.
std::string EnglishText(std::string_view text);

}  // namespace trumbello
