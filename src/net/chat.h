#pragma once

#include <string>
#include <string_view>

namespace trumbello {

struct Table;

// Sends one line, escaped (EscapeChatText), to the whole table's chat. The
// host shows it in its own window and sends "PCHAT" to every human; a client connected to a host
// sends it to the host, which relays it to everybody (the sender included). Without a table nothing
// happens.
void SendChatLine(Table& table, std::string_view text);

// A line the player sent from the chat entry with Enter. "/PORTCHANGE N"
// (N above 0 and a port number) sets the table port for the next table; the
// host's "/HIDE" and "/NOWATCH" toggle hiding hands from spectators and
// closing the table to newcomers; anything else goes out as a chat line signed
// with the first 8 characters of `nickname`. Without a table only
// "/PORTCHANGE" does anything.
void HandleChatInput(Table& table, std::string text, std::string_view nickname);

// A chat text made safe for the wire: every "~" (the field separator) becomes
// "+", and so does the "^" of every "^96" (the packet end), so a chat text can
// never end a packet or shift its fields.
std::string EscapeChatText(std::string_view text);

// The chat line a person sends: "<nickname>text", the nickname cut to 8
// characters and escaped as EscapeChatText does.
std::string SignedChatLine(std::string_view nickname, std::string_view text);

}  // namespace trumbello
