/*
 * Checks how a player's public IPv4 address is read from two server texts, the welcome line and
 * the WHOIS host line, with nullopt whenever none is found.
 */
#include "lobby/public_address.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

TEST(AddressInWelcome, IsThePublicHostAfterTheLastAt) {
    EXPECT_EQ(AddressInWelcome("Welcome to the Internet Relay Network ann!~ann@203.0.113.1"),
              "203.0.113.1");
    EXPECT_EQ(AddressInWelcome("Welcome ann!ann@192.168.1.10"), std::nullopt);
    EXPECT_EQ(AddressInWelcome("Welcome ann!ann@dsl-5.example.net"), std::nullopt);
    EXPECT_EQ(AddressInWelcome("Welcome to the network"), std::nullopt);
}

TEST(AddressConnectingFrom, IsThePublicLastWordOfTheWhoisHostLine) {
    EXPECT_EQ(AddressConnectingFrom("is connecting from *@dsl-5.example.net 203.0.113.1"),
              "203.0.113.1");
    EXPECT_EQ(AddressConnectingFrom("is connecting from ~ann@203.0.113.1"), "203.0.113.1");
    EXPECT_EQ(AddressConnectingFrom("is connecting from *@host 100.64.0.9"), std::nullopt);
    EXPECT_EQ(AddressConnectingFrom("is connecting from *@host 2001:db8::5"), std::nullopt);
    EXPECT_EQ(AddressConnectingFrom(""), std::nullopt);
}

}  // namespace
}  // namespace trumbello
