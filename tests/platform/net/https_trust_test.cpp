/*
 * Checks which server certificates HttpClient accepts, using self-signed ones made for the run.
 * The suite creates the certificates and servers once and shares them through static members; each
 * test then picks the trusted files with Trusting and fetches from one of the servers. Results
 * depend on the pairing of trusted file, server and host name.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "platform/net/http_client.h"
#include "platform/net/local_http_server.h"
#include "platform/net/test_certificates.h"
#include "platform/net/wait_for_all.h"

namespace hf::test {
namespace {

// Two HTTPS servers on loopback: one whose certificate names localhost and 127.0.0.1,
// one whose certificate names some other host. Plus an unrelated certificate to trust instead.
class HttpsTrustTest : public ::testing::Test {
 protected:
  // The certificates must exist before the servers that are started with them. Making them and
  // starting the processes is done once because the tests only read from them.
  static void SetUpTestSuite() {
    dir_ = MakeScratchDir("hf-https");
    server_ = MakeSelfSignedCertificate(dir_, "server", "localhost", "IP:127.0.0.1,DNS:localhost");
    stranger_ = MakeSelfSignedCertificate(dir_, "stranger", "Huefire stranger", "DNS:stranger.example");
    wrongHost_ = MakeSelfSignedCertificate(dir_, "wrong-host", "wrong.example", "DNS:wrong.example");
    serverNoNewline_ = (dir_ / "server-no-newline.pem").string();
    WriteWithoutFinalNewline(server_.certFile, serverNoNewline_);
    secure_ = StartServer(server_);
    wrongHostServer_ = StartServer(wrongHost_);
    plain_ = std::make_unique<LocalHttpServer>();
  }
  static void TearDownTestSuite() {
    // The servers are stopped before the folder holding their certificate and key files is
    // deleted.
    secure_.reset();
    wrongHostServer_.reset();
    plain_.reset();
    std::filesystem::remove_all(dir_);
  }
  void SetUp() override {
    // Checked first because a null pointer here would be dereferenced by the next assertion. A
    // fatal failure in SetUp also keeps the test body from running.
    ASSERT_TRUE(secure_ && wrongHostServer_) << "openssl could not make a test certificate";
    ASSERT_TRUE(secure_->Running() && wrongHostServer_->Running() && plain_->Running())
        << "a local test server did not start";
  }

  static std::unique_ptr<LocalHttpServer> StartServer(const TestCertificate& certificate) {
    // An empty file name means the certificate was not made; the null result is reported later by
    // SetUp.
    if (certificate.certFile.empty()) return nullptr;
    return std::make_unique<LocalHttpServer>(
        std::vector<std::string>{"--cert", certificate.certFile, "--key", certificate.keyFile});
  }

  static void WriteWithoutFinalNewline(const std::string& from, const std::string& to) {
    std::ifstream in(from);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    while (!text.empty() && text.back() == '\n') text.pop_back();
    std::ofstream(to) << text;
  }

  // The client is gone when this returns. The request is shared, and waiting for it first means
  // its result is already filled in.
  static std::shared_ptr<HttpRequest> Fetch(const HttpSettings& settings, const std::string& url) {
    HttpClient client(settings);
    auto request = client.Get(url, HttpBodyKind::Text);
    EXPECT_TRUE(WaitForAll(client, 30));
    return request;
  }

  // The second argument stands in for the system's store, so a test can decide what the machine
  // trusts by itself.
  static HttpSettings Trusting(const std::string& extra, const std::string& system = {}) {
    HttpSettings settings;
    settings.caFile = extra;
    settings.systemCaFile = system;
    return settings;
  }

  static inline std::filesystem::path dir_;
  static inline TestCertificate server_, stranger_, wrongHost_;
  static inline std::string serverNoNewline_;
  static inline std::unique_ptr<LocalHttpServer> secure_, wrongHostServer_, plain_;
};

TEST_F(HttpsTrustTest, VerifiesWithTheExtraCaFile) {
  // The certificate names both hosts, so either form of the address must verify.
  for (const char* host : {"127.0.0.1", "localhost"}) {
    auto request = Fetch(Trusting(server_.certFile), secure_->Url("/cp.xml", "https", host));
    EXPECT_TRUE(request->Succeeded()) << host << ": " << request->Error();
    EXPECT_NE(request->Body().find("<cpads>"), std::string::npos);
  }
}

TEST_F(HttpsTrustTest, UnknownCertificateFailsWithoutTheExtraCaFile) {
  auto request = Fetch(HttpSettings{}, secure_->Url("/cp.xml", "https"));
  EXPECT_FALSE(request->Succeeded());
  // The handshake fails before any HTTP answer, which leaves the status at 0 and the body empty.
  EXPECT_EQ(request->Status(), 0);
  EXPECT_TRUE(request->Body().empty());
}

TEST_F(HttpsTrustTest, TrustingAnotherCertificateDoesNotHelp) {
  auto request = Fetch(Trusting(stranger_.certFile), secure_->Url("/cp.xml", "https"));
  EXPECT_FALSE(request->Succeeded());
}

// The extra file adds to the system store rather than replacing it.
TEST_F(HttpsTrustTest, SystemStoreStaysTrustedNextToTheExtraFile) {
  // The server's certificate is in the system file and an unrelated one in the extra file, so this
  // succeeds only if the system file is still used.
  auto request = Fetch(Trusting(stranger_.certFile, server_.certFile), secure_->Url("/cp.xml", "https"));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
}

// PEM files joined without a line break would run the END line of one certificate into the BEGIN
// line of the next, and the certificates could no longer be read.
TEST_F(HttpsTrustTest, StoreWithoutAFinalNewlineStillJoinsCleanly) {
  auto request = Fetch(Trusting(stranger_.certFile, serverNoNewline_), secure_->Url("/cp.xml", "https"));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
}

TEST_F(HttpsTrustTest, CertificateForAnotherHostFails) {
  // The certificate itself is trusted here, which leaves the host name as the only mismatch.
  auto request = Fetch(Trusting(wrongHost_.certFile), wrongHostServer_->Url("/cp.xml", "https"));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Status(), 0);
}

TEST_F(HttpsTrustTest, UnreadableCaFileFailsEveryRequestAtOnce) {
  HttpClient client(Trusting((dir_ / "absent.pem").string()));
  auto request = client.Get(secure_->Url("/cp.xml", "https"), HttpBodyKind::Text);
  // Done straight after Get, with no Poll: the request fails at once instead of going on without
  // the file.
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  EXPECT_NE(request->Error().find("absent.pem"), std::string::npos) << request->Error();
}

// Leaving https for plain http is fine on this machine and refused anywhere else.
TEST_F(HttpsTrustTest, RedirectFromHttpsToPlainHttp) {
  // The target is the plain server's http address on 127.0.0.1.
  std::string toLoopback = "/redirect?to=" + plain_->Url("/cp.xml");
  auto local = Fetch(Trusting(server_.certFile), secure_->Url(toLoopback, "https"));
  EXPECT_TRUE(local->Succeeded()) << local->Error();

  auto remote = Fetch(Trusting(server_.certFile), secure_->Url("/redirect?to=http://10.255.255.1/cp.xml", "https"));
  EXPECT_FALSE(remote->Succeeded());
  EXPECT_NE(remote->Error().find("refused"), std::string::npos) << remote->Error();
}

}  // namespace
}  // namespace hf::test
