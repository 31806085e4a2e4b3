// The engine's web service: polled by the frame loop, set up from the deployment settings.
#include "platform/net/web_service.h"

#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <chrono>

#include "platform/net/local_http_server.h"
#include "platform/net/picture_decode.h"
#include "platform/net/texture_from_picture.h"
#include "platform/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// Runs a real engine against one local HTTP server and checks that web requests and picture
// decodes finish by nothing but frames being run. The server is made once for the suite and shared
// by its tests, while the engine is set up for each test. A test starts a request, directly or
// inside a routine owned by a scene component, then steps frames until it is done and checks the
// outcome. The last two tests need neither engine nor server: they turn bytes in memory into a
// texture.
class WebServiceTest : public EngineFixture {
 protected:
  static void SetUpTestSuite() { server_ = std::make_unique<LocalHttpServer>(); }
  static void TearDownTestSuite() { server_.reset(); }
  void SetUp() override {
    // A fatal failure here returns before the engine is set up, and gtest then skips the test
    // body.
    ASSERT_TRUE(server_->Running()) << "the local test server did not start";
    EngineFixture::SetUp();
  }
  // Frames only, as the game runs; the deadline just keeps a broken client from hanging the run.
  template <class Done>
  void FramesUntil(Done done) {
    // Running out of time ends the loop without a failure, so callers check the outcome themselves
    // afterwards.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < deadline) Frames(1);
  }
  void FramesUntilDone(const HttpRequest& request) {
    FramesUntil([&request] { return request.IsDone(); });
  }
  static std::string Url(const std::string& path) { return server_->Url(path); }
  static inline std::unique_ptr<LocalHttpServer> server_;
};

TEST_F(WebServiceTest, TheFrameLoopCarriesARequestToTheEnd) {
  auto& web = engine().Get<WebService>();
  auto request = web.Get(Url("/cp.xml"), HttpBodyKind::Text);
  EXPECT_FALSE(request->IsDone());
  FramesUntilDone(*request);
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_NE(request->Body().find("<cpads>"), std::string::npos);
  EXPECT_EQ(web.PendingCount(), 0u);
  EXPECT_EQ(web.StartedCount(), 1u);
}

TEST_F(WebServiceTest, ARoutineWaitsForItsRequest) {
  Scene(R"({"objects": [{"name": "Holder", "components": [{"type": "RectTransform"}]}]})");
  Component& owner = *world().FindByPath("Holder")->GetComponent<RectTransform>();
  std::shared_ptr<HttpRequest> seen;
  bool resumed = false;
  // The lambda captures nothing because its closure dies at the end of this statement, while the
  // coroutine runs on over later frames. Parameters live in the coroutine's own frame: the url is
  // held by value, and the two references point at locals of the test.
  owner.StartRoutine([](WebService& web, std::string url, std::shared_ptr<HttpRequest>& out, bool& done) -> Routine {
    auto request = web.Get(url, HttpBodyKind::Picture);
    co_await WaitForRequest(*request);
    out = request;
    done = true;
  }(engine().Get<WebService>(), Url("/picture.png"), seen, resumed));
  FramesUntil([&resumed] { return resumed; });
  // Fatal, because seen is still null if the routine never got to the end.
  ASSERT_TRUE(resumed);
  EXPECT_TRUE(seen->Succeeded());
  EXPECT_EQ(seen.use_count(), 1);  // the routine let go of it
}

// The game's path for a promotion picture: download, then decode off the frame.
TEST_F(WebServiceTest, ARoutineWaitsForItsPictureWhileFramesGoOn) {
  Scene(R"({"objects": [{"name": "Holder", "components": [{"type": "RectTransform"}]}]})");
  Component& owner = *world().FindByPath("Holder")->GetComponent<RectTransform>();
  PictureResult seen;
  bool resumed = false;
  owner.StartRoutine([](WebService& web, std::string url, PictureResult& out, bool& done) -> Routine {
    auto request = web.Get(url, HttpBodyKind::Picture);
    co_await WaitForRequest(*request);
    auto decode = web.Decode(request->TakeBody(), {});
    co_await WaitForPicture(*decode);
    out = decode->TakeResult();
    done = true;
  }(engine().Get<WebService>(), Url("/picture.png"), seen, resumed));
  FramesUntil([&resumed] { return resumed; });
  ASSERT_TRUE(resumed);
  ASSERT_TRUE(seen.picture) << seen.error;
  EXPECT_EQ(seen.picture->width, 3);
  EXPECT_EQ(engine().Get<WebService>().PendingCount(), 0u);
}

TEST_F(WebServiceTest, TheTotalTimeoutComesFromTheSettings) {
  // Set before Boot() so that the new engine starts with it. Half a second is far below the 30
  // seconds of FramesUntil, so a finished request here was ended by its own timeout.
  config_.http.totalTimeoutSeconds = 0.5;
  Boot();
  auto request = engine().Get<WebService>().Get(Url("/hang"), HttpBodyKind::Text);
  FramesUntilDone(*request);
  EXPECT_TRUE(request->IsDone());
  EXPECT_FALSE(request->Succeeded());
}

TEST_F(WebServiceTest, TheCaFileComesFromTheSettings) {
  config_.crossPromotion.caFile = (dataDir_ / "missing-ca.pem").string();
  Boot();
  auto request = engine().Get<WebService>().Get(Url("/cp.xml"), HttpBodyKind::Text);
  FramesUntilDone(*request);
  EXPECT_FALSE(request->Succeeded());  // an unreadable CA file fails every request
}

std::string Png(int width, int height, const std::vector<uint8_t>& rgba) {
  std::string bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        // stb takes a plain function pointer, so the string comes in through context; appending
        // keeps the output whole if it arrives in several pieces.
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
      },
      &bytes, width, height, 4, rgba.data(), width * 4);
  return bytes;
}

TEST(TextureFromPictureTest, ADecodedPictureBecomesATextureOfTheSamePixels) {
  std::vector<uint8_t> rgba(3 * 2 * 4);
  // The 24 bytes run from 0 to 23 * 11 = 253, so none wraps and all differ: a swapped channel, row
  // or pixel would show in the comparison.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 11);
  auto texture = DecodeTexture(Png(3, 2, rgba), "promo");
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->name, "promo");
  EXPECT_EQ(texture->width, 3);
  EXPECT_EQ(texture->height, 2);
  EXPECT_EQ(texture->rgba, rgba);
}

TEST(TextureFromPictureTest, BytesThatAreNoPictureGiveNoTexture) {
  EXPECT_EQ(DecodeTexture("this is not a picture", "promo"), nullptr);
  EXPECT_EQ(DecodeTexture("", "promo"), nullptr);
}

}  // namespace
}  // namespace hf::test
