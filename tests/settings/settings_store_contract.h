/*
 * Runs one set of read and write checks on whatever store a maker type builds. GoogleTest
 * constructs the fixture afresh for each test, so every test asks the maker for its own store and
 * no values should carry over. The tests use only Read and Write through the SettingsStore
 * interface, so they hold for any way of keeping the values.
 */
#pragma once

// What every SettingsStore promises, as a typed test suite. A test program
// instantiates it with a maker type for its store:
//
//   struct Maker { std::unique_ptr<SettingsStore> Make(); };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, SettingsStoreContract, testing::Types<Maker>);

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "settings/settings_store.h"

namespace trumbello {

// Values that text formats tend to mangle: blanks at the ends, list and
// comment characters, quotes, escapes, line breaks, non-ASCII letters.
inline const std::vector<std::string>& AwkwardValues() {
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // calls.
    static const std::vector<std::string> values{
        "",
        " ",
        "  padded  ",
        "Green Grass",
        "a~b~^96",
        "1,2,3",
        ",",
        "semi;colon # hash",
        "key=value",
        "\"quoted\"",
        "'single'",
        "back\\slash\\",
        "@Variant(1)",
        "@@",
        "line\r\nbreak\ttab",
        "[section]",
        "na\xC3\xAFve \xE2\x99\xA0",
        "%41%2F",
    };
    return values;
}

template <typename Maker>
class SettingsStoreContract : public testing::Test {
  protected:
    // Must stay declared before store_: members are initialised in this order, and store_ calls
    // the maker. Destruction runs in reverse, so the store goes first.
    Maker maker_;
    std::unique_ptr<SettingsStore> store_ = maker_.Make();
};

TYPED_TEST_SUITE_P(SettingsStoreContract);

TYPED_TEST_P(SettingsStoreContract, NothingStoredReadsEmpty) {
    // The base class depends on the template parameter, so its members are found only through
    // this->.
    EXPECT_EQ(this->store_->Read("Grovane", "Options", "Sound"), "");
    this->store_->Write("Grovane", "Options", "Sound", "1");
    // Each of these three reads changes one part of the written address: the key, the section,
    // then the application.
    EXPECT_EQ(this->store_->Read("Grovane", "Options", "Verify"), "");
    EXPECT_EQ(this->store_->Read("Grovane", "Internet", "Sound"), "");
    EXPECT_EQ(this->store_->Read("Other", "Options", "Sound"), "");
}

TYPED_TEST_P(SettingsStoreContract, AddressIgnoresCase) {
    this->store_->Write("Grovane", "Internet", "NickName", "bob");
    EXPECT_EQ(this->store_->Read("GROVANE", "INTERNET", "NICKNAME"), "bob");
    EXPECT_EQ(this->store_->Read("grovane", "internet", "nickname"), "bob");
    this->store_->Write("GROVANE", "PREFERENCES", "FLAG", "1");
    EXPECT_EQ(this->store_->Read("Grovane", "Preferences", "flag"), "1");
}

TYPED_TEST_P(SettingsStoreContract, KeysThatAreNumbersAreDistinct) {
    for (int n = 0; n <= 12; ++n) {
        // Alternating values expose mixed-up keys: key 1 holds "1" but key 10 holds "0".
        this->store_->Write("GROVANE", "PREFERENCES", std::to_string(n), std::to_string(n % 2));
    }
    for (int n = 0; n <= 12; ++n) {
        EXPECT_EQ(this->store_->Read("grovane", "preferences", std::to_string(n)),
                  std::to_string(n % 2))
            << "key " << n;
    }
}

TYPED_TEST_P(SettingsStoreContract, WriteReplacesEarlierValue) {
    this->store_->Write("Grovane", "Options", "TableColor", "Lavender");
    this->store_->Write("grovane", "options", "tablecolor", "Red");
    EXPECT_EQ(this->store_->Read("Grovane", "Options", "TableColor"), "Red");
    // Writing an empty text must replace the old value, not be skipped.
    this->store_->Write("Grovane", "Options", "TableColor", "");
    EXPECT_EQ(this->store_->Read("Grovane", "Options", "TableColor"), "");
}

TYPED_TEST_P(SettingsStoreContract, ValuesComeBackExactly) {
    const auto& values = AwkwardValues();
    // Everything is written before anything is read, so a value that damages a neighbour's entry
    // is noticed.
    for (std::size_t i = 0; i < values.size(); ++i) {
        this->store_->Write("Grovane", "Options", "v" + std::to_string(i), values[i]);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(this->store_->Read("Grovane", "Options", "v" + std::to_string(i)), values[i]);
    }
}

// A test added above must be listed here too, or it does not become part of the suite.
REGISTER_TYPED_TEST_SUITE_P(SettingsStoreContract, NothingStoredReadsEmpty, AddressIgnoresCase,
                            KeysThatAreNumbersAreDistinct, WriteReplacesEarlierValue,
                            ValuesComeBackExactly);

}  // namespace trumbello
