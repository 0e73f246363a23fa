#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "lobby/lobby_server.h"

namespace trumbello {

class SettingsStore;

// The lobby servers whose certificate the user trusted although it could not
// be verified, each by the SHA-256 fingerprint of that one certificate
// (upper-case hexadecimal pairs joined by colons, as `openssl x509
// -fingerprint -sha256` prints it). Stored under "Grovane"/"Internet"/
// "LobbyTrustedCertificates" as blank-separated "HOST:PORT=FINGERPRINT"
// pairs; a pair that cannot be read is skipped.
std::string TrustedFingerprint(const SettingsStore& store, const LobbyServer& server);
// Trusts `fingerprint` for `server`, in place of any it trusted before. The
// newest pairs that fit in kMostTrustedBytes are kept, well within what a
// setting may hold (4 KiB).
inline constexpr std::size_t kMostTrustedBytes = 3 * 1024;
void TrustFingerprint(SettingsStore& store, const LobbyServer& server,
                      std::string_view fingerprint);

// Whether `text` is a fingerprint of that form.
bool IsFingerprint(std::string_view text);

}  // namespace trumbello
