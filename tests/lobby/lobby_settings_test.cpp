/*
 * Checks how the lobby's servers, password and room key are read from a settings store, in which
 * order servers are tried, and how certificate fingerprints are remembered for each server.
 * MemorySettingsStore takes the place of the lasting store, so each test starts empty and writes
 * just the values it needs. Values that cannot be used never stop the reading: a default applies,
 * or the entry is left out.
 */
#include "lobby/lobby_settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "lobby/certificate_trust.h"
#include "settings/memory_settings_store.h"

namespace trumbello {
namespace {

TEST(LobbySettings, DefaultsWhenNothingIsStored) {
    const LobbySettings settings = ReadLobbySettings(MemorySettingsStore());
    EXPECT_EQ(settings.PrimaryServer, (LobbyServer{"127.0.0.1", 6667, false}));
    EXPECT_TRUE(settings.AlternateServers.empty());
    EXPECT_EQ(settings.ServerPassword, "letmedealz");
    EXPECT_EQ(settings.ChannelKey, "QZX4821");
}

TEST(LobbySettings, StoredValuesAndTheOrderOfServersTried) {
    MemorySettingsStore store;
    store.Write("Grovane", "Internet", "LobbyPrimaryServer", "irc.main.example");
    // Section and key are found in any case, and commas and blanks both separate servers. "bad:0"
    // is left out because of its port, while an ircs server without a port takes 6697 and not
    // LobbyPort.
    store.Write("GROVANE", "internet", "LobbyAlternateServers",
                "a.example, ircs://b.example bad:0 c.example:7100 d.example");
    store.Write("Grovane", "Internet", "LobbyPort", "7000");
    store.Write("Grovane", "Internet", "LobbyServerPassword", "s3cret");
    const LobbySettings settings = ReadLobbySettings(store);
    EXPECT_EQ(settings.ServerPassword, "s3cret");
    std::vector<std::string> tried;
    // Attempts 0 to 2 go to the primary server and each later one to the next alternate. Six
    // attempts therefore end at c.example, before d.example has its turn.
    for (int attempt = 0; attempt < 6; ++attempt) {
        const auto server = LobbyServerForAttempt(settings, attempt);
        tried.push_back(server ? LobbyServerText(*server) : "");
    }
    // A server that cannot be read is left out; the plain ones take LobbyPort.
    EXPECT_THAT(tried, testing::ElementsAre("irc.main.example:7000", "irc.main.example:7000",
                                            "irc.main.example:7000", "a.example:7000",
                                            "ircs://b.example:6697", "c.example:7100"));
}

TEST(LobbySettings, AnUnusablePortOrServerKeepsTheDefault) {
    MemorySettingsStore store;
    store.Write("Grovane", "Internet", "LobbyPort", "70000");
    store.Write("Grovane", "Internet", "LobbyPrimaryServer", "ircs://");
    EXPECT_EQ(ReadLobbySettings(store).PrimaryServer, (LobbyServer{"127.0.0.1", 6667, false}));
}

TEST(LobbySettings, TheServerBoxsServersAreReadBackAsWritten) {
    MemorySettingsStore store;
    LobbySettings servers;
    servers.PrimaryServer = {"irc.example.org", 6697, true};
    servers.AlternateServers = {{"::1", 7000, false}, {"irc2.example.org", 6697, true}};
    WriteLobbyServers(store, servers);
    const LobbySettings read = ReadLobbySettings(store);
    EXPECT_EQ(read.PrimaryServer, servers.PrimaryServer);
    EXPECT_EQ(read.AlternateServers, servers.AlternateServers);
    // The port is written out even where it is the usual one for ircs, so what is read back does
    // not depend on LobbyPort.
    EXPECT_EQ(store.Read("Grovane", "Internet", "LobbyPrimaryServer"),
              "ircs://irc.example.org:6697");
}

TEST(LobbyServerText, NamesTheServerAsTheStatusLineShowsIt) {
    EXPECT_EQ(LobbyServerName({"irc.example.org", 6697, true}), "irc.example.org:6697");
    EXPECT_EQ(LobbyServerName({"::1", 6667, false}), "[::1]:6667");
    EXPECT_EQ(ParseLobbyServer("  irc://irc.example.org", 6667),
              (LobbyServer{"irc.example.org", 6667, false}));
    // A user name before the host makes the text unreadable as a server; it is not stripped.
    EXPECT_FALSE(ParseLobbyServer("ircs://user@irc.example.org", 6667));
    EXPECT_FALSE(ParseLobbyServer("", 6667));
}

// A fingerprint is 32 bytes in upper case hex with colons between them, 95 characters in all.
constexpr const char* kFirst =
    "AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:89:AB:CD:EF:01:23:45:67:"
    "89";
constexpr const char* kSecond =
    "00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:FF:00:11:22:33:44:55:66:77:88:99:AA:BB:CC:DD:EE:"
    "FF";

TEST(CertificateTrust, OneFingerprintPerServerKeptAcrossRuns) {
    MemorySettingsStore store;
    const LobbyServer main{"Irc.Example.org", 6697, true};
    const LobbyServer other{"irc.example.org", 7000, true};
    EXPECT_EQ(TrustedFingerprint(store, main), "");
    TrustFingerprint(store, main, kFirst);
    TrustFingerprint(store, other, kSecond);
    // The host is found in any case, but the port is part of the key, so two ports of one host
    // keep separate fingerprints.
    EXPECT_EQ(TrustedFingerprint(store, {"irc.example.org", 6697, true}), kFirst);
    EXPECT_EQ(TrustedFingerprint(store, other), kSecond);
    // Trusting again replaces the fingerprint of that server and leaves the other alone.
    TrustFingerprint(store, main, kSecond);
    EXPECT_EQ(TrustedFingerprint(store, main), kSecond);
    EXPECT_EQ(TrustedFingerprint(store, other), kSecond);
}

TEST(CertificateTrust, TheNewestServersAreKeptWithinWhatASettingHolds) {
    MemorySettingsStore store;
    const auto server = [](int n) {
        return LobbyServer{"irc" + std::to_string(n) + ".a-rather-long-network-name.example.org",
                           6697, true};
    };
    // A pair takes about 146 characters: some 50 for host, port and equals sign, 95 for the
    // fingerprint and one separator. Forty need over 5800, so only about 21 fit in 3072 and the
    // oldest go first.
    for (int n = 0; n < 40; ++n) TrustFingerprint(store, server(n), kFirst);
    EXPECT_EQ(TrustedFingerprint(store, server(0)), "");
    for (int n = 25; n < 40; ++n) EXPECT_EQ(TrustedFingerprint(store, server(n)), kFirst) << n;
    EXPECT_LE(store.Read("Grovane", "Internet", "LobbyTrustedCertificates").size(), 3072U);
}

TEST(CertificateTrust, AStoredPairThatIsNoFingerprintTrustsNothing) {
    MemorySettingsStore store;
    // The first pair is too short. The second has the right length, but losing its first character
    // shifts every colon by one place. "junk" has no equals sign.
    store.Write("Grovane", "Internet", "LobbyTrustedCertificates",
                "irc.example.org:6697=AB:CD irc.example.org:6697=" + std::string(kFirst).substr(1) +
                    "x junk");
    EXPECT_EQ(TrustedFingerprint(store, {"irc.example.org", 6697, true}), "");
    // Position 2 holds the first colon, so one wrong separator is enough to fail.
    EXPECT_FALSE(IsFingerprint(std::string(kFirst).replace(2, 1, "-")));
    EXPECT_TRUE(IsFingerprint(kFirst));
}

}  // namespace
}  // namespace trumbello
