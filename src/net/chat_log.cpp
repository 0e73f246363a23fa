/*
 * Appends one line to the chat text and trims the result, so the newest line counts towards the
 * limit too.
 */
#include "net/chat_log.h"

#include "wire/text_cuts.h"

namespace trumbello {

std::string AppendChatLog(std::string_view log, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    std::string text(log);
    text += "\r\n";
    text += line;
    if (CharacterCount(text) > kChatLogLimit)
        return std::string(LastCharacters(text, kChatLogKept));
    return text;
}

}  // namespace trumbello
