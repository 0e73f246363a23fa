/*
 * Tests texts that are stored as a translation context, a source with placeholders and the parts
 * to fill in, packed into one string. Composing and splitting must agree, and the English form is
 * built from the same string.
 */
#include "engine/user_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace trumbello {
namespace {

using testing::ElementsAre;

TEST(UserText, AComposedTextSplitsIntoItsContextSourceAndParts) {
    const std::string text = ComposeText("Lobby", "*** %1 is now known as %2", {"cy", "cyrus"});
    const ComposedText composed = SplitComposed(text);
    EXPECT_EQ(composed.Context, "Lobby");
    EXPECT_EQ(composed.Source, "*** %1 is now known as %2");
    EXPECT_THAT(composed.Parts, ElementsAre("cy", "cyrus"));
    EXPECT_EQ(EnglishText(text), "*** cy is now known as cyrus");
}

TEST(UserText, APartHoldingThePartMarkStaysOnePart) {
    // The part mark \x1f inside a part is replaced by a space, or one part would split into
    // several. The %2 typed by the user stays as it is and is not filled in again.
    const std::string text =
        ComposeText("Lobby", "*** NOTICE (%1) %2", {"ann", "\x1fheads\x1f up %2"});
    EXPECT_THAT(SplitComposed(text).Parts, ElementsAre("ann", " heads  up %2"));
    EXPECT_EQ(EnglishText(text), "*** NOTICE (ann)  heads  up %2");
}

TEST(UserText, APlainTextIsItsOwnSource) {
    const ComposedText composed = SplitComposed("Sorry, the table is full.");
    EXPECT_TRUE(composed.Context.empty());
    EXPECT_EQ(composed.Source, "Sorry, the table is full.");
    EXPECT_EQ(EnglishText("Sorry, the table is full."), "Sorry, the table is full.");
}

}  // namespace
}  // namespace trumbello
