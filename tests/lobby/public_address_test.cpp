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

}  // namespace
}  // namespace trumbello
