/*
 * Checks which addresses may be fetched: https to any host, plain http only to this machine.
 * IsLoopbackHost judges a bare host, CheckUrl judges a whole address and hands back either a
 * parsed url or an error, and HttpClient must turn a refusal into a request that has already
 * failed.
 */
#include "platform/desktop/net/url_policy.h"

#include <gtest/gtest.h>

#include <ostream>

#include "platform/net/http_client.h"

namespace hf {
namespace {

struct HostCase {
  const char* host;
  bool loopback;
  friend std::ostream& operator<<(std::ostream& out, const HostCase& c) { return out << '"' << c.host << '"'; }
};

class LoopbackHostTest : public ::testing::TestWithParam<HostCase> {};

TEST_P(LoopbackHostTest, OnlyThisMachineCounts) {
  EXPECT_EQ(IsLoopbackHost(GetParam().host), GetParam().loopback) << GetParam().host;
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, LoopbackHostTest,
    ::testing::Values(HostCase{"127.0.0.1", true}, HostCase{"127.255.255.254", true}, HostCase{"127.1.2.3", true},
                      HostCase{"localhost", true}, HostCase{"LocalHost", true}, HostCase{"[::1]", true},
                      HostCase{"128.0.0.1", false}, HostCase{"126.255.255.255", false}, HostCase{"10.255.255.1", false},
                      HostCase{"0.0.0.0", false}, HostCase{"[::]", false}, HostCase{"[::2]", false},
                      HostCase{"[::ffff:10.0.0.1]", false}, HostCase{"localhost.example.com", false},
                      HostCase{"127.0.0.1.example.com", false}, HostCase{"my-localhost", false}, HostCase{"", false}));

struct AddressCase {
  const char* address;
  bool allowed;
  friend std::ostream& operator<<(std::ostream& out, const AddressCase& c) { return out << '"' << c.address << '"'; }
};

class CheckUrlTest : public ::testing::TestWithParam<AddressCase> {};

// The host is judged as libcurl reads it, so odd spellings cannot slip a remote host past the check.
TEST_P(CheckUrlTest, HttpsAnywherePlainHttpOnlyOnLoopback) {
  CheckedUrl checked = CheckUrl(GetParam().address);
  // The two checks together require exactly one outcome: a url with no error, or an error with no
  // url.
  EXPECT_EQ(checked.url != nullptr, GetParam().allowed) << GetParam().address << ": " << checked.error;
  EXPECT_EQ(checked.error.empty(), GetParam().allowed) << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CheckUrlTest,
    ::testing::Values(
        AddressCase{"https://games.example.com/cp/xmls/googlecpads.xml", true},
        AddressCase{"HTTPS://games.example.com/x.png", true}, AddressCase{"http://127.0.0.1:8080/cp.xml", true},
        AddressCase{"http://localhost/cp.xml", true}, AddressCase{"http://[::1]:80/", true},
        AddressCase{"http://2130706433/", true},  // 127.0.0.1 as one number
        AddressCase{"http://games.example.com/cp.xml", false}, AddressCase{"http://10.255.255.1/cp.xml", false},
        AddressCase{"http://0x0a.0xff.0xff.1/", false},  // 10.255.255.1 in hex
        AddressCase{"http://167772161/", false},         // 10.0.0.1 as one number
        AddressCase{"http://127.0.0.1@10.255.255.1/", false}, AddressCase{"http://localhost.example.com/", false},
        AddressCase{"ftp://127.0.0.1/list.xml", false}, AddressCase{"file:///etc/passwd", false},
        AddressCase{"gopher://127.0.0.1/", false}, AddressCase{"javascript:alert(1)", false},
        AddressCase{"games.example.com/cp.xml", false}, AddressCase{"", false},
        AddressCase{"https://games example.com/", false}));

// Refused addresses never reach libcurl's transfer machinery, so nothing is ever sent.
TEST(HttpClientRefusalTest, RefusedAddressesCompleteAtOnceAsFailures) {
  HttpClient client;
  for (const char* address : {"http://10.255.255.1/cp.xml", "ftp://127.0.0.1/", "file:///etc/passwd",
                              "http://127.0.0.1@10.255.255.1/", "not an address"}) {
    auto request = client.Get(address, HttpBodyKind::Text);
    // Nothing polls the client between Get and this check, so the request must come back already
    // finished.
    EXPECT_TRUE(request->IsDone()) << address;
    EXPECT_FALSE(request->Succeeded()) << address;
    EXPECT_FALSE(request->Error().empty()) << address;
    // The address is kept as the caller wrote it, even when it could not be parsed.
    EXPECT_EQ(request->Url(), address);
  }
  // A refused request must not stay queued, or the client would go on counting work that can never
  // finish.
  EXPECT_EQ(client.PendingCount(), 0u);
}

}  // namespace
}  // namespace hf
