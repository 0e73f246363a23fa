/*
 * Picks texts and numbers out of one JSON log line by scanning it, without building a tree.
 * ValueOf cuts out the part belonging to a key, and the public functions collect from that slice.
 * A missing key gives an empty result.
 */
#include "log_reader.h"

#include <algorithm>
#include <charconv>

namespace trumbello::sim_test {
namespace {

// The value's text after "key": up to the end of its object member.
std::string_view ValueOf(std::string_view line, std::string_view key) {
    const std::string pattern = "\"" + std::string(key) + "\":";
    const auto start = line.find(pattern);
    if (start == std::string_view::npos) return {};
    std::string_view rest = line.substr(start + pattern.size());
    int depth = 0;
    bool inText = false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (inText) {
            // Steps over the escaped character, so an escaped quote does not end the text.
            if (c == '\\') ++i;
            if (c == '"') inText = false;
            continue;
        }
        if (c == '"') inText = true;
        if (c == '[' || c == '{') ++depth;
        if (c == ']' || c == '}') --depth;
        // A comma ends the value only outside brackets; a depth below zero means the enclosing
        // object closed. In {"a":[1,2],"b":3}, "a" gives [1,2] and "b" gives 3.
        if (depth < 0 || (depth == 0 && c == ',')) return rest.substr(0, i);
    }
    return rest;
}

}  // namespace

std::vector<std::string> TextsOf(std::string_view line, std::string_view key) {
    std::vector<std::string> texts;
    const std::string_view value = ValueOf(line, key);
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '"') continue;
        std::string text;
        for (++i; i < value.size() && value[i] != '"'; ++i) {
            // Drops the backslash and keeps the character after it.
            if (value[i] == '\\') ++i;
            text += value[i];
        }
        texts.push_back(text);
    }
    return texts;
}

std::string TextOf(std::string_view line, std::string_view key) {
    const auto texts = TextsOf(line, key);
    return texts.empty() ? std::string() : texts.front();
}

std::vector<int> NumbersOf(std::string_view line, std::string_view key) {
    std::vector<int> numbers;
    const std::string_view value = ValueOf(line, key);
    const char* at = value.data();
    const char* end = value.data() + value.size();
    while (at < end) {
        if (*at == '"') {  // names and texts hold no numbers of the value
            at = std::find(at + 1, end, '"') + 1;
            continue;
        }
        int number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc()) {
            numbers.push_back(number);
            at = next;
        } else {
            // Brackets, commas and blanks start no number, so the scan moves on by one character.
            ++at;
        }
    }
    return numbers;
}

}  // namespace trumbello::sim_test
