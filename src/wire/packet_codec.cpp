/*
 * Turns a GamePacket into its "~"-separated wire text and back. Both directions take the slot
 * count from the command through ParamCount, because no field states it, and the sender's seat and
 * connection sit right behind the slots. ParsePacket cuts the text into views in one pass, checks
 * the numbers and only then copies into the packet. ResetPacket prepares the header, but the
 * command and its slots must be set as well before SerializePacket.
 */
#include "wire/packet_codec.h"

#include <array>
#include <charconv>
#include <optional>

namespace trumbello {
namespace {

constexpr std::array<std::string_view, 13> kNoSlotCommands{
    "WATCHOFF", "HISTORY", "PCHAT",  "MYBID",  "TI",     "SOUND",  "SREQ",
    "PING",     "PREP",    "MYMOVE", "YOUARE", "MSGBOX", "YOUJOIN"};

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // substr throws when its start is npos, so an all-blank text has to leave here.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// An integer field: empty reads 0, anything that is not a whole number fails.
std::optional<int> IntegerField(std::string_view field) {
    if (field.empty()) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // from_chars stops at the first character that is no digit, so "12x" gives 12 without an error
    // and only the end check refuses it; an overflow sets the error.
    if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
    return value;
}

// The value of the leading digits of the first five characters, 0 if none.
int LeadingMagic(std::string_view buffer) {
    const std::string_view head = buffer.substr(0, 5);
    int value = 0;
    std::from_chars(head.data(), head.data() + head.size(), value);
    return value;
}

std::string_view WithoutLineEnd(std::string_view text) {
    // The newline goes first so that a CR LF pair is removed whole; an earlier line end stays.
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    return text;
}

// The "~"-separated field of the text that begins at `start`; moves `start`
// to the field after it, or to npos when it was the last.
std::string_view NextField(std::string_view text, std::size_t& start) {
    // `start` must not be npos here. With "a~b" the first call gives "a" and moves to 2, the
    // second gives "b" and npos.
    const auto end = text.find('~', start);
    const std::string_view field =
        text.substr(start, end == std::string_view::npos ? end : end - start);
    start = end == std::string_view::npos ? end : end + 1;
    return field;
}

// A packet's fields up to its connection number behind the widest command.
constexpr int kPacketFields = kPacketSlots + 7;

// The text's first kPacketFields fields in one pass; those the text lacks are
// empty.
std::array<std::string_view, kPacketFields> SplitFields(std::string_view text) {
    std::array<std::string_view, kPacketFields> fields{};
    std::size_t start = 0;
    for (auto& field : fields) {
        if (start == std::string_view::npos) break;
        field = NextField(text, start);
    }
    return fields;
}

}  // namespace

int ParamCount(std::string_view command) {
    for (const std::string_view word : kNoSlotCommands) {
        if (command == word) return 0;
    }
    return command == "STARTINFO" ? kPacketSlots : 16;
}

std::string FieldOf(std::string_view text, int n) {
    std::size_t start = 0;
    std::string_view field;
    // Runs n + 1 times, so n = 1 in "a~b~c" gives "b".
    for (int i = 0; i <= n; ++i) {
        if (start == std::string_view::npos) return {};
        field = NextField(text, start);
    }
    return std::string(field);
}

// Leaves the command and the slots as they were; ClearParams empties slots.
void ResetPacket(GamePacket& packet, int mySeat, int myConnection) {
    packet.Magic = kPacketMagic;
    packet.Version = kPacketVersion;
    packet.Reserved.clear();
    packet.Text.clear();
    packet.SenderSeat = mySeat;
    packet.SenderConnection = myConnection;
}

void ClearParams(GamePacket& packet, int count) {
    for (int i = 0; i < count && i < kPacketSlots; ++i) packet.Params[i].clear();
}

std::string SerializePacket(const GamePacket& packet) {
    std::string wire;
    wire.reserve(96);
    wire += std::to_string(packet.Magic) + '~';
    wire += std::to_string(packet.Version) + '~';
    wire.append(Trim(packet.Reserved)).push_back('~');
    wire.append(Trim(packet.Command)).push_back('~');
    wire.append(WithoutLineEnd(packet.Text)).push_back('~');
    // Counted from the trimmed command, as that is what goes out and what ParsePacket counts by.
    const int slots = ParamCount(Trim(packet.Command));
    for (int i = 0; i < slots; ++i) wire.append(packet.Params[i]).push_back('~');
    wire += std::to_string(packet.SenderSeat) + '~';
    wire += std::to_string(packet.SenderConnection);
    wire += kPacketTerminator;
    return wire;
}

ParseResult ParsePacket(std::string_view buffer, GamePacket& packet) {
    if (buffer.empty()) return {};  // no text is no packet
    const auto fields = SplitFields(buffer);
    const std::string_view command = fields[3];
    const int slots = ParamCount(command);
    const auto version = IntegerField(fields[1]);
    // The trailer moves with the command: fields 5 and 6 without slots, 21 and 22 with 16 slots,
    // 26 and 27 with 21, the last two of the array.
    const auto seat = IntegerField(fields[5 + slots]);
    const auto connection = IntegerField(fields[6 + slots]);
    // Leaving before the first assignment keeps `packet` unchanged on failure. A missing field is
    // empty and reads 0, so it does not fail.
    if (!version || !seat || !connection) return {};

    packet.Magic = LeadingMagic(buffer);
    packet.Version = *version;
    packet.Reserved = fields[2];
    packet.Command = command;
    packet.Text = fields[4];
    for (int i = 0; i < slots; ++i) packet.Params[i] = fields[5 + i];
    packet.SenderSeat = *seat;
    packet.SenderConnection = *connection;

    ParseResult result{.Ok = true, .Leftover = {}};
    if (buffer.size() > 9) {
        // Starts past the packet's own marker at the front. The rest is handed over whole and may
        // hold several packets.
        const auto next = buffer.find(kPacketStart, 9);
        if (next != std::string_view::npos) result.Leftover = std::string(buffer.substr(next));
    }
    return result;
}

}  // namespace trumbello
