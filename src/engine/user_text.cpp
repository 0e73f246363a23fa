/*
 * Packs a translatable text and its varying parts into one marked string, and takes it apart
 * again. ComposeText writes the marks, SplitComposed cuts at them, and EnglishText builds on the
 * split to fill in the parts. Only parts are cleared of kPartMark, so context and source must not
 * contain it.
 */
#include "engine/user_text.h"

namespace trumbello {

std::string ComposeText(std::string_view context, std::string_view source,
                        std::initializer_list<std::string_view> parts) {
    std::string text(1, kComposedMark);
    text.append(context).append(1, kPartMark).append(source);
    for (const std::string_view part : parts) {
        text.append(1, kPartMark);
        for (const char c : part) text.push_back(c == kPartMark ? ' ' : c);
    }
    return text;
}

// The pieces are views into `text`, so the string behind it must outlive them.
ComposedText SplitComposed(std::string_view text) {
    if (text.empty() || text.front() != kComposedMark) return {{}, text, {}};
    std::vector<std::string_view> pieces;
    text.remove_prefix(1);
    for (std::size_t cut = text.find(kPartMark); cut != std::string_view::npos;
         cut = text.find(kPartMark)) {
        pieces.push_back(text.substr(0, cut));
        text.remove_prefix(cut + 1);
    }
    // What follows the last mark is a piece too, even when empty, so `pieces` has at least one
    // entry here.
    pieces.push_back(text);
    if (pieces.size() < 2) return {{}, pieces.front(), {}};
    return {pieces[0], pieces[1], {pieces.begin() + 2, pieces.end()}};
}

std::string EnglishText(std::string_view text) {
    const ComposedText composed = SplitComposed(text);
    std::string english;
    const std::string_view source = composed.Source;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const char next = i + 1 < source.size() ? source[i + 1] : '\0';
        const std::size_t part = static_cast<std::size_t>(next - '1');
        // With two parts, "%2" gives index 1 and is replaced, while "%3" gives index 2 and stays
        // as written. One digit is read, so "%10" is part 1 followed by a 0.
        if (source[i] == '%' && next >= '1' && next <= '9' && part < composed.Parts.size()) {
            english.append(composed.Parts[part]);
            // Steps over the digit; an inserted part is not searched for further % marks.
            ++i;
        } else {
            english.push_back(source[i]);
        }
    }
    return english;
}

}  // namespace trumbello
