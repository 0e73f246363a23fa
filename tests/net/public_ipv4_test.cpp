/*
 * Checks which texts count as a public IPv4 address, down to the edges of the reserved ranges.
 */
#include "net/public_ipv4.h"

#include <gtest/gtest.h>

namespace trumbello {
namespace {

TEST(IsPublicIPv4, RefusesSharedPrivateAndLocalNetworksAndAnyOtherText) {
    for (const char* address : {"203.0.113.1", "8.8.8.8", "100.63.255.255", "100.128.0.1",
                                "172.15.0.1", "172.32.0.1", "192.167.1.1", "1.0.0.0"}) {
        EXPECT_TRUE(IsPublicIPv4(address)) << address;
    }
    for (const char* text :
         {"10.1.2.3", "100.64.3.7", "100.127.255.255", "127.0.0.1", "169.254.1.1", "172.16.0.1",
          "172.31.255.255", "192.168.1.10", "0.1.2.3", "", "example.org", "1.2.3", "1.2.3.4.5",
          "1.2.3.256", "1.2.3.-4", "1..2.3", "01234.1.1.1", "1.2.3.4 ", "2001:db8::5"}) {
        EXPECT_FALSE(IsPublicIPv4(text)) << text;
    }
}

}  // namespace
}  // namespace trumbello
