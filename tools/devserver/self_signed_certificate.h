// Makes the devserver's TLS identity: a key and a self-signed certificate for "localhost" and
// 127.0.0.1 that is also its own CA file, so clients trust it by that file alone.
// Stateless; any thread.
#pragma once

#include <filesystem>
#include <string>

namespace devserver {

struct SelfSignedCertificate {
    // Writes "<folder>/devserver-key.pem" and "<folder>/devserver-ca.pem" (the certificate),
    // keeping files that are already there. False with `error` set when it cannot.
    static bool Ensure(const std::filesystem::path& folder, std::filesystem::path& certificate,
                       std::filesystem::path& key, std::string& error);
};

}  // namespace devserver
