// Whatever the server does wrong, cross-promotion stays off and the game runs on.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "advertising/cp_fixture.h"

namespace hf::test {
namespace {

// A loopback port that nothing listens on (bound, then released).
int ClosedPort() {
  // The zeroed address leaves the port at 0, which asks the system to pick a free one. getsockname
  // then reports the choice in network byte order, and ntohs converts it. If bind or getsockname
  // fails, the result stays 0.
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  // Closing the socket is what leaves the port without a listener; it was bound but never put into
  // listening state.
  close(fd);
  return port;
}

// Complete entries in every section, all with this picture; "{base}" stands for the server's origin.
std::string ListWithPicture(const std::string& picture) {
  // The same entry goes into all three sections, so one bad picture affects both banners and the
  // interstitial alike.
  std::string ads = AdXml("com.other", "https://store.example/other", picture);
  return "<cpads><bannericonads>" + ads + "</bannericonads><bannerrectads>" + ads +
         "</bannerrectads><interstitialads>" + ads + "</interstitialads></cpads>";
}

// Says how far a case gets. With List no section ever becomes usable; with Picture the list is
// accepted and only the image is missing.
enum class Broken { List, Picture };

// The defaults let each case name only what it changes. A case with neither list nor listRoute
// puts nothing on the server, which is how ListNotFound works.
struct FailureCase {
  const char* name;
  Broken broken;
  std::string list = {};       // the list served, when not empty
  std::string listRoute = {};  // or the server route the list address answers as
  bool unreachable = false;    // the base address names a port nothing listens on
  bool foreignCa = false;      // the trusted CA is another server's certificate
  // The cases that never get an answer lower this to 1, so the request gives up long before the 60
  // seconds Settle allows for a download.
  double totalTimeoutSeconds = 30;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const FailureCase kCases[] = {
    {.name = "UnreachableServer", .broken = Broken::List, .list = ListWithPicture("{base}/picture.png"),
     .unreachable = true},
    {.name = "ListNotFound", .broken = Broken::List},
    {.name = "ServerError", .broken = Broken::List, .listRoute = "/status/500"},
    {.name = "MalformedXml", .broken = Broken::List,
     .list = "<cpads><interstitialads><ad><identifier>x</ad></interstitialads></cpads>"},
    {.name = "NotXmlAtAll", .broken = Broken::List, .list = std::string("\x89PNG\r\n\x1a\n\x01\x02", 10)},
    {.name = "FiftyMebibyteList", .broken = Broken::List, .listRoute = "/huge"},
    {.name = "FiftyMebibyteListOfUnstatedLength", .broken = Broken::List, .listRoute = "/huge-unsized"},
    {.name = "ServerNeverAnswers", .broken = Broken::List, .listRoute = "/hang", .totalTimeoutSeconds = 1},
    {.name = "CertificateDoesNotVerify", .broken = Broken::List, .list = ListWithPicture("{base}/picture.png"),
     .foreignCa = true},
    {.name = "PictureNotAnImage", .broken = Broken::Picture, .list = ListWithPicture("{base}/not-a-picture")},
    {.name = "PictureNotFound", .broken = Broken::Picture, .list = ListWithPicture("{base}/status/404")},
    {.name = "FiftyMebibytePicture", .broken = Broken::Picture, .list = ListWithPicture("{base}/huge")},
    {.name = "PictureNeverArrives", .broken = Broken::Picture, .list = ListWithPicture("{base}/hang"),
     .totalTimeoutSeconds = 1},
    {.name = "PictureOverPlainHttpElsewhere", .broken = Broken::Picture,
     .list = ListWithPicture("http://192.0.2.1/p.png")},
    {.name = "PictureFromALocalFile", .broken = Broken::Picture, .list = ListWithPicture("file:///etc/passwd")},
};
// clang-format on

class CpFailureTest : public CpFixture, public ::testing::WithParamInterface<FailureCase> {
 protected:
  // Runs after CpFixture has filled in the working address and certificate but before the engine
  // boots, so these values replace the good ones.
  void AdjustConfig() override {
    const FailureCase& c = GetParam();
    config_.http.totalTimeoutSeconds = c.totalTimeoutSeconds;
    if (c.unreachable) config_.crossPromotion.baseAddress = "https://127.0.0.1:" + std::to_string(ClosedPort());
    // The other certificate is made for the same host and IP address. The name would match, so
    // what fails is the trust in the server's certificate.
    if (c.foreignCa)
      config_.crossPromotion.caFile =
          MakeSelfSignedCertificate(Scratch(), "other", "127.0.0.1", "IP:127.0.0.1").certFile;
  }
  void ServeCase() {
    const FailureCase& c = GetParam();
    std::string list = c.list;
    // The case table is built before the server has a port, so the origin is filled in here. For
    // example, "{base}/hang" becomes the server's https origin followed by "/hang". Six is the
    // length of the placeholder, and the loop ends because the origin does not contain it.
    for (auto at = list.find("{base}"); at != std::string::npos; at = list.find("{base}")) list.replace(at, 6, Base());
    if (!list.empty()) ServeList(list);
    if (!c.listRoute.empty()) ServeListAs(c.listRoute);
  }
};

TEST_P(CpFailureTest, LeavesTheFeatureOffAndTheGameRunning) {
  ServeCase();
  BuildShowcase();
  Settle();
  // Extra frames after everything has settled show that the feature does not switch itself on
  // later and that no download is left pending.
  Frames(120);

  CPManager* manager = LiveManager();
  // A failing server does not remove the manager, in contrast to removed ads. The assertion is
  // fatal because the manager is dereferenced below.
  ASSERT_NE(manager, nullptr);
  // For PictureNotFound the three node flags must be true while the interstitial is still not
  // ready. For MalformedXml the flags must be false as well.
  bool listUsable = GetParam().broken == Broken::Picture;
  EXPECT_EQ(manager->IsInterstitialAdsNodeReady, listUsable);
  EXPECT_EQ(manager->IsBannerIconAdsNodeReady, listUsable);
  EXPECT_EQ(manager->IsBannerRectAdsNodeReady, listUsable);
  EXPECT_FALSE(manager->IsInterstitialAdReadyToDisplay);
  EXPECT_EQ(manager->InterstitialAdTexture, nullptr);
  EXPECT_FALSE(Interstitial().CanShowAd());
  EXPECT_FALSE(world().FindByPath("CPInterstitialAd/AdHolder")->ActiveSelf());
  EXPECT_FALSE(BannerButton("IconBanner")->ActiveSelf());
  EXPECT_FALSE(BannerButton("RectBanner")->ActiveSelf());
  EXPECT_EQ(Web().PendingCount(), 0u);
  EXPECT_TRUE(Opened().empty());
}

INSTANTIATE_TEST_SUITE_P(Servers, CpFailureTest, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace hf::test
