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

inline void runOpenSsl(const std::string& arguments) {
    if (std::system(("openssl " + arguments + " 2>/dev/null").c_str()) != 0)
        throw std::runtime_error("openssl could not make a certificate");
}

/// A fresh self-signed certificate for a name such as "IP:127.0.0.1" or "DNS:localhost".
inline Certificate makeCertificate(const std::filesystem::path& folder, const std::string& name) {
    Certificate made{folder / "certificate.pem", folder / "key.pem"};
    runOpenSsl("req -x509 -newkey ed25519 -nodes -subj /CN=test -addext subjectAltName=" + name + " -out '" +
               made.certificate.string() + "' -keyout '" + made.key.string() + "'");
    return made;
}

/// The same certificate, beside it, but one that ran out yesterday.
inline Certificate expiredCopy(const Certificate& sound) {
    Certificate made{sound.certificate.parent_path() / "expired.pem", sound.key};
    runOpenSsl("x509 -days -1 -in '" + sound.certificate.string() + "' -signkey '" + sound.key.string() + "' -out '" +
               made.certificate.string() + "'");
    return made;
}

} // namespace korvane::test
