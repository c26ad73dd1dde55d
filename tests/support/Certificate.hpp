#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace korvane::test {

/// PEM files.
struct Certificate {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// A fresh self-signed certificate for a name such as "IP:127.0.0.1" or "DNS:localhost".
inline Certificate makeCertificate(const std::filesystem::path& folder, const std::string& name) {
    Certificate made{folder / "certificate.pem", folder / "key.pem"};
    const std::string command =
        "openssl req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=" + name + " -out '" +
        made.certificate.string() + "' -keyout '" + made.key.string() + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl could not make a certificate");
    return made;
}

} // namespace korvane::test
