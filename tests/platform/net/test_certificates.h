#pragma once
// Self-signed certificates made with openssl for the HTTPS tests.
#include <filesystem>
#include <string>

namespace hf::test {

struct TestCertificate {
  std::string certFile;
  std::string keyFile;
};

// A fresh RSA key and a self-signed certificate with the given subject name and subjectAltName.
// Empty files when openssl is missing or fails.
TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& dir, const std::string& name,
                                          const std::string& commonName, const std::string& altNames);

}  // namespace hf::test
