/*
 * Runs the openssl command line to write a new key and certificate into dir and returns both
 * paths, or empty ones on a nonzero status. The key is stored without a passphrase, and the
 * certificate lasts two days.
 */
#include "platform/net/test_certificates.h"

#include "platform/net/local_http_server.h"

namespace hf::test {

TestCertificate MakeSelfSignedCertificate(const std::filesystem::path& dir, const std::string& name,
                                          const std::string& commonName, const std::string& altNames) {
  std::string cert = (dir / (name + "-cert.pem")).string();
  std::string key = (dir / (name + "-key.pem")).string();
  int status = RunProgram({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                           "/CN=" + commonName, "-addext", "subjectAltName=" + altNames, "-keyout", key, "-out", cert});
  if (status != 0) return {};
  return {cert, key};
}

}  // namespace hf::test
