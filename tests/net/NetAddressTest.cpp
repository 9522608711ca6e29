// NetAddressTest.cpp -- which names are this machine's loopback address
// without a resolver.
#include <gtest/gtest.h>

#include <string>

#include "NetAddress.h"

// A name counts as loopback when its last label is localhost, in any case and with at most one
// trailing dot; empty labels, look-alikes and numeric addresses are refused.
TEST(NetAddressTest, LocalhostAndTheNamesUnderItAreTheLoopback)
{
    const struct {
        std::string host;
        bool loopback;
    } cases[] = {
        {"localhost", true},
        {"LocalHost", true},
        {"localhost.", true},
        {"game.localhost", true},
        {"a.b.LOCALHOST.", true},
        {"", false},
        {".", false},
        {".localhost", false},
        {"localhost..", false},
        {"notlocalhost", false},
        {"localhostx", false},
        {"localhost.example.org", false},
        {"127.0.0.1", false},
        {"example.org", false},
    };
    // The host is printed in quotes so that an empty or dotted failing case is readable.
    for (const auto& c : cases) EXPECT_EQ(isLoopbackName(c.host), c.loopback) << "'" << c.host << "'";
}
