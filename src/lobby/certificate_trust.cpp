/*
 * Keeps the certificate fingerprints accepted for lobby servers in one setting. TrustFingerprint
 * puts the newest pair last and lets the oldest go when the list grows too long;
 * TrustedFingerprint looks a server up again. Both build the same lower-case key, so a host
 * matches however its name was typed.
 */
#include "lobby/certificate_trust.h"

#include <sstream>
#include <vector>

#include "settings/settings_store.h"
#include "settings/text_case.h"

namespace trumbello {
namespace {

constexpr std::size_t kDigestBytes = 32;
constexpr std::string_view kKey = "LobbyTrustedCertificates";

// Host names are compared without case.
std::string Key(const LobbyServer& server) {
    return AsciiLower(LobbyServerName(server));
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool IsFingerprint(std::string_view text) {
    // 32 bytes at two digits each, with 31 colons between them, make 95 characters; each third one
    // must be a colon.
    if (text.size() != kDigestBytes * 3 - 1) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 3 == 2 ? text[i] != ':' : !IsHexDigit(text[i])) return false;
    }
    return true;
}

std::string TrustedFingerprint(const SettingsStore& store, const LobbyServer& server) {
    std::istringstream pairs(store.Read("Grovane", "Internet", kKey));
    const std::string wanted = Key(server) + "=";
    for (std::string pair; pairs >> pair;) {
        if (!pair.starts_with(wanted)) continue;
        const std::string fingerprint = pair.substr(wanted.size());
        if (IsFingerprint(fingerprint)) return fingerprint;
    }
    return {};
}

void TrustFingerprint(SettingsStore& store, const LobbyServer& server,
                      std::string_view fingerprint) {
    std::istringstream pairs(store.Read("Grovane", "Internet", kKey));
    const std::string own = Key(server) + "=";
    std::string text = own + std::string(fingerprint);
    std::vector<std::string> others;
    for (std::string pair; pairs >> pair;) {
        if (!pair.starts_with(own)) others.push_back(pair);
    }
    for (auto pair = others.rbegin(); pair != others.rend(); ++pair) {
        // Runs from the newest pair back and stops at the first that does not fit. Each kept pair
        // goes in front, so the stored order stays oldest to newest.
        if (text.size() + 1 + pair->size() > kMostTrustedBytes) break;
        text = *pair + " " + text;
    }
    store.Write("Grovane", "Internet", kKey, text);
}

}  // namespace trumbello
