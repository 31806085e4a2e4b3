/*
 * Checks how HttpClient follows redirects served by a local server: allowed hops, refused targets,
 * the hop limit and the body cap at the final address. RedirectTo builds the path that makes the
 * server answer with a redirect to a chosen target.
 */
#include <gtest/gtest.h>

#include "platform/net/plain_server_test.h"

namespace hf::test {
namespace {

using HttpRedirectTest = PlainServerTest;

// The target goes into the query unescaped, so it must not hold characters such as & or # that
// have a meaning there.
std::string RedirectTo(const std::string& target) { return "/redirect?to=" + target; }

TEST_F(HttpRedirectTest, FollowsARedirectOnLoopback) {
  HttpClient client;
  auto request = Fetch(client, Url(RedirectTo("/cp.xml")));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_NE(request->Body().find("<cpads>"), std::string::npos);
  // The request keeps the address it was asked for, not the one it ended at.
  EXPECT_EQ(request->Url(), Url(RedirectTo("/cp.xml")));
}

// Each hop passes the same address check as the first request; the refused hop is never contacted.
TEST_F(HttpRedirectTest, RedirectToARefusedAddressFails) {
  HttpClient client;
  // The ftp target is on loopback, so only its scheme can be the ground for refusal.
  for (const char* target : {"http://10.255.255.1/cp.xml", "ftp://127.0.0.1/cp.xml", "file:///etc/passwd"}) {
    auto request = Fetch(client, Url(RedirectTo(target)));
    EXPECT_FALSE(request->Succeeded()) << target;
    EXPECT_NE(request->Error().find("refused"), std::string::npos) << target << ": " << request->Error();
  }
}

TEST_F(HttpRedirectTest, RedirectLoopStopsAtTheLimit) {
  HttpClient client;
  auto request = Fetch(client, Url("/redirect-loop"));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), "too many redirects");
}

TEST_F(HttpRedirectTest, RedirectLimitComesFromTheSettings) {
  HttpSettings settings;
  // With a limit of 0 even a single redirect is too many.
  settings.maxRedirects = 0;
  HttpClient client(settings);
  auto request = Fetch(client, Url(RedirectTo("/cp.xml")));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_EQ(request->Error(), "too many redirects");
}

TEST_F(HttpRedirectTest, BodyCapStillAppliesAfterARedirect) {
  HttpClient client;
  auto request = Fetch(client, Url(RedirectTo("/huge-unsized")));
  EXPECT_FALSE(request->Succeeded());
  EXPECT_NE(request->Error().find("exceeds"), std::string::npos) << request->Error();
}

}  // namespace
}  // namespace hf::test
