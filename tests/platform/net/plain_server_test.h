/*
 * Starts a server before the first test of a suite and stops it after the last, with each test
 * checking that it runs. Fetch drives the client until nothing is pending, so the request it
 * returns has finished unless the 30-second wait failed. Success is left to the caller.
 */
#pragma once
// A suite that shares one plain-HTTP loopback server.
#include <gtest/gtest.h>

#include <memory>

#include "platform/net/http_client.h"
#include "platform/net/local_http_server.h"
#include "platform/net/wait_for_all.h"

namespace hf::test {

class PlainServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<LocalHttpServer>(); }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override { ASSERT_TRUE(server_->Running()) << "the local test server did not start"; }

  static std::string Url(const std::string& path) { return server_->Url(path); }

  static std::shared_ptr<HttpRequest> Fetch(HttpClient& client, const std::string& url,
                                            HttpBodyKind kind = HttpBodyKind::Text) {
    auto request = client.Get(url, kind);
    EXPECT_TRUE(WaitForAll(client, 30));
    return request;
  }

  static inline std::unique_ptr<LocalHttpServer> server_;
};

}  // namespace hf::test
