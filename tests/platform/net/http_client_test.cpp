/*
 * Exercises HttpClient against a local server: completion, status codes, body caps, timeouts and
 * cancelling. Get hands back a shared request that is filled in while the client is driven, so
 * tests wait or poll before reading results. The request can outlive the client, and several tests
 * check that it still reaches a finished state.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/net/plain_server_test.h"

namespace hf::test {
namespace {

// Must match byte for byte what the server sends for /cp.xml and /cp-unsized.xml: bodies are
// compared with it whole, and its size sets the caps in the edge cases below.
const std::string kListXml =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<cpads><!-- promoted games -->\n"
    "  <interstitialads><ad><identifier>com.example.other</identifier></ad></interstitialads>\n"
    "</cpads>\n";

using HttpClientTest = PlainServerTest;

TEST_F(HttpClientTest, FetchesTextAndCompletesOnlyThroughPoll) {
  HttpClient client;
  auto request = client.Get(Url("/cp.xml"), HttpBodyKind::Text);
  // Get alone finishes nothing; the request stays pending until the client is driven.
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(client.PendingCount(), 1u);
  ASSERT_TRUE(WaitForAll(client, 30));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), kListXml);
  EXPECT_EQ(request->Url(), Url("/cp.xml"));
}

// All three are started before any waiting, so a mix-up between transfers would show as a wrong
// body or status. The 404 in the middle must not spoil its neighbours.
TEST_F(HttpClientTest, RequestsInFlightTogetherKeepTheirOwnResults) {
  HttpClient client;
  auto list = client.Get(Url("/cp.xml"), HttpBodyKind::Text);
  auto missing = client.Get(Url("/missing"), HttpBodyKind::Text);
  auto unsized = client.Get(Url("/cp-unsized.xml"), HttpBodyKind::Text);
  EXPECT_EQ(client.PendingCount(), 3u);
  ASSERT_TRUE(WaitForAll(client, 30));
  EXPECT_TRUE(list->Succeeded());
  EXPECT_EQ(list->Body(), kListXml);
  EXPECT_EQ(missing->Status(), 404);
  EXPECT_FALSE(missing->Succeeded());
  EXPECT_TRUE(unsized->Succeeded()) << unsized->Error();
  EXPECT_EQ(unsized->Body(), kListXml);
}

// The stream operator lets the test framework print the path of a failing case instead of its raw
// bytes.
struct StatusCase {
  const char* path;
  long status;
  bool succeeds;
  friend std::ostream& operator<<(std::ostream& out, const StatusCase& c) { return out << c.path; }
};

class HttpStatusTest : public PlainServerTest, public ::testing::WithParamInterface<StatusCase> {};

// Only 2xx counts: a 404 page or a 500 error body must never reach the list parser.
TEST_P(HttpStatusTest, SuccessMeansA2xxStatus) {
  HttpClient client;
  auto request = Fetch(client, Url(GetParam().path));
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Status(), GetParam().status);
  EXPECT_EQ(request->Succeeded(), GetParam().succeeds);
  // A refused status must also leave an error text, although the transfer itself went through.
  EXPECT_EQ(request->Error().empty(), GetParam().succeeds) << request->Error();
}

// 299 and 300 sit on either side of the upper edge of success, and 204 shows that an answer
// without content still counts.
INSTANTIATE_TEST_SUITE_P(Statuses, HttpStatusTest,
                         ::testing::Values(StatusCase{"/missing", 404, false}, StatusCase{"/status/500", 500, false},
                                           StatusCase{"/status/403", 403, false}, StatusCase{"/status/204", 204, true},
                                           StatusCase{"/status/299", 299, true}, StatusCase{"/status/300", 300, false},
                                           StatusCase{"/status/301", 301, false}));

struct CapCase {
  const char* name;
  const char* path;
  HttpBodyKind kind;
  size_t cap;  // 0 keeps the default caps
  bool succeeds;
  friend std::ostream& operator<<(std::ostream& out, const CapCase& c) { return out << c.name; }
};

class HttpBodyCapTest : public PlainServerTest, public ::testing::WithParamInterface<CapCase> {};

// A body with a declared length and one without are cut off by different means; both must hold.
TEST_P(HttpBodyCapTest, BodiesAboveTheCapFail) {
  HttpSettings settings;
  // Both caps get the same value, so the case holds for whichever kind it asks for. With 0 the
  // defaults stay, and the /huge cases are measured against those.
  if (GetParam().cap) settings.maxTextBytes = settings.maxPictureBytes = GetParam().cap;
  HttpClient client(settings);
  auto request = Fetch(client, Url(GetParam().path), GetParam().kind);
  ASSERT_TRUE(request->IsDone());
  EXPECT_EQ(request->Succeeded(), GetParam().succeeds) << request->Error();
  if (!GetParam().succeeds) {
    EXPECT_NE(request->Error().find("exceeds"), std::string::npos) << request->Error();
    // Whatever arrived before the cut-off must not be left in the request.
    EXPECT_TRUE(request->Body().empty());
  }
}

// The cap is inclusive: a body of exactly kListXml.size() bytes passes, and a cap one byte smaller
// refuses it. The names end up in the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Caps, HttpBodyCapTest,
    ::testing::Values(CapCase{"HugeText", "/huge", HttpBodyKind::Text, 0, false},
                      CapCase{"HugePicture", "/huge", HttpBodyKind::Picture, 0, false},
                      CapCase{"HugeUnsizedText", "/huge-unsized", HttpBodyKind::Text, 0, false},
                      CapCase{"HugeUnsizedPicture", "/huge-unsized", HttpBodyKind::Picture, 0, false},
                      CapCase{"SizedAtCap", "/cp.xml", HttpBodyKind::Text, kListXml.size(), true},
                      CapCase{"SizedOneOver", "/cp.xml", HttpBodyKind::Text, kListXml.size() - 1, false},
                      CapCase{"UnsizedAtCap", "/cp-unsized.xml", HttpBodyKind::Text, kListXml.size(), true},
                      CapCase{"UnsizedOneOver", "/cp-unsized.xml", HttpBodyKind::Text, kListXml.size() - 1, false}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(HttpClientTest, KindPicksWhichCapApplies) {
  HttpSettings settings;
  // Eight bytes is far below the size of the list, while the picture cap keeps its default, so the
  // same path fails as text and succeeds as a picture.
  settings.maxTextBytes = 8;
  HttpClient client(settings);
  auto asText = client.Get(Url("/cp.xml"), HttpBodyKind::Text);
  auto asPicture = client.Get(Url("/cp.xml"), HttpBodyKind::Picture);
  ASSERT_TRUE(WaitForAll(client, 30));
  EXPECT_FALSE(asText->Succeeded());
  EXPECT_TRUE(asPicture->Succeeded()) << asPicture->Error();
}

TEST_F(HttpClientTest, ServerThatNeverAnswersTimesOut) {
  HttpSettings settings;
  settings.totalTimeoutSeconds = 1;
  HttpClient client(settings);
  auto request = Fetch(client, Url("/hang"));
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
  // No answer arrived, so there is no status to report and it stays 0.
  EXPECT_EQ(request->Status(), 0);
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

TEST_F(HttpClientTest, PollReturnsWhileATransferIsStillWaiting) {
  HttpClient client;
  auto request = client.Get(Url("/hang"), HttpBodyKind::Text);
  // If Poll waited for the server, this loop would stall on a path that does not answer. The
  // request must still be open afterwards, neither finished nor failed.
  for (int i = 0; i < 200; ++i) client.Poll();
  EXPECT_FALSE(request->IsDone());
  EXPECT_EQ(client.PendingCount(), 1u);
}

TEST_F(HttpClientTest, CancelAllFailsPendingRequests) {
  HttpClient client;
  auto hanging = client.Get(Url("/hang"), HttpBodyKind::Text);
  auto list = client.Get(Url("/cp.xml"), HttpBodyKind::Text);
  client.Poll();
  client.CancelAll();
  // Cancelling takes effect inside the call: the requests are done and off the pending list
  // without another Poll.
  EXPECT_EQ(client.PendingCount(), 0u);
  for (const auto& request : {hanging, list}) {
    EXPECT_TRUE(request->IsDone());
    EXPECT_FALSE(request->Succeeded());
    EXPECT_EQ(request->Error(), "cancelled");
  }
}

// A routine may still hold a request when the client goes away; it must not wait forever.
TEST_F(HttpClientTest, DestroyingTheClientCompletesItsRequests) {
  // Declared outside the inner block so that it outlives the client and can be read after the
  // client's destructor has run.
  std::shared_ptr<HttpRequest> request;
  {
    HttpClient client;
    request = client.Get(Url("/hang"), HttpBodyKind::Text);
    client.Poll();
  }
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
}

TEST_F(HttpClientTest, ClientIsUsableAfterCancelAll) {
  HttpClient client;
  client.Get(Url("/hang"), HttpBodyKind::Text);
  // Here the cancel comes before any Poll, and the client must still accept and finish a new
  // request.
  client.CancelAll();
  auto request = Fetch(client, Url("/cp.xml"));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
}

}  // namespace
}  // namespace hf::test
