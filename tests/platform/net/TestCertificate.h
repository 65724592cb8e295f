#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, written as PEM files into a folder,
// so TLS tests can run a local server that the clients verify against an explicit CA file.
#include <filesystem>
#include <string>

namespace nettest {

struct TestCertificate {
    std::string certFile;  // also the CA file the client trusts
    std::string keyFile;

    // Files <name>-cert.pem and <name>-key.pem; altNames in OpenSSL's form. Throws
    // std::runtime_error when OpenSSL refuses.
    static TestCertificate Create(const std::filesystem::path& folder, const std::string& name = "server",
                                  const std::string& altNames = "IP:127.0.0.1,DNS:localhost");
};

}  // namespace nettest
