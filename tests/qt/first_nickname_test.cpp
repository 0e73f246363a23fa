/*
 * Runs the question for the first nickname against settings held in memory. Each test sets up a
 * ModalAnswer before it calls AskFirstNickname, because the call doesn't return until the dialog
 * is answered. The return value, the stored name and the answerer's Failure text then show whether
 * the question came and what became of the reply.
 */
#include "settings/qt/first_nickname.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>

#include "qt/modal_answer.h"
#include "settings/memory_settings_store.h"

namespace trumbello {
namespace {

using testing_support::ModalAnswer;

std::string Stored(const SettingsStore& store) {
    return store.Read("Grovane", "Internet", "NickName");
}

// The login name "Ann~Smithson" is lowered, its tilde becomes a plus and it is cut to 8
// characters: "ann+smit". The answer loses its outer spaces and capital before it is stored as
// "zed".
TEST(FirstNickname, ProposesTheLoginNameAsANicknameAndStoresTheAnswerLowered) {
    MemorySettingsStore store;
    QString proposed;
    int maxLength = 0;
    ModalAnswer<QInputDialog> answer([&](QInputDialog& question) {
        proposed = question.textValue();
        maxLength = question.findChild<QLineEdit*>()->maxLength();
        question.setTextValue("  Zed  ");
        question.accept();
    });
    EXPECT_TRUE(AskFirstNickname(store, "Ann~Smithson", nullptr));
    EXPECT_EQ(answer.Failure(), "");
    EXPECT_EQ(proposed, "ann+smit");
    EXPECT_EQ(maxLength, 8);
    EXPECT_EQ(Stored(store), "zed");
}

TEST(FirstNickname, WithoutAnAnswerNothingIsStoredAndTheQuestionComesAgain) {
    MemorySettingsStore store;
    // Both rounds share one store: first a good name is cancelled, then a blank one accepted. The
    // second question appears only because the first round stored nothing.
    for (const bool cancel : {true, false}) {
        ModalAnswer<QInputDialog> answer([&](QInputDialog& question) {
            question.setTextValue(cancel ? "ann" : " ");
            if (cancel) {
                question.reject();
            } else {
                question.accept();
            }
        });
        EXPECT_FALSE(AskFirstNickname(store, "", nullptr)) << cancel;
        EXPECT_EQ(answer.Failure(), "") << cancel;
        EXPECT_EQ(Stored(store), "") << cancel;
    }
}

TEST(FirstNickname, AStoredNicknameIsNotAskedFor) {
    MemorySettingsStore store;
    store.Write("Grovane", "Internet", "NickName", "bob");
    ModalAnswer<QInputDialog> answer([](QInputDialog& question) { question.reject(); });
    EXPECT_FALSE(AskFirstNickname(store, "ann", nullptr));
    EXPECT_NE(answer.Failure(), "");  // no question was shown
    EXPECT_EQ(Stored(store), "bob");
}

}  // namespace
}  // namespace trumbello
