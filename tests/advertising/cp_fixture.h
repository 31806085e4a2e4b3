#pragma once
// Cross-promotion against a real local HTTPS server: the suite shares one
// server with its own self-signed certificate (trusted through
// crossPromotion.caFile) and a site folder that each test fills with the
// list and pictures it needs. Settle() lets frames and downloads (and picture decodes) alternate
// until nothing more is asked for, so the engine clock only moves by frames.
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "advertising/cp_banner_ad.h"
#include "advertising/cp_interstitial_ad.h"
#include "advertising/cp_manager.h"
#include "platform/links/url_opener.h"
#include "platform/net/local_http_server.h"
#include "platform/net/test_certificates.h"
#include "platform/net/wait_for_all.h"
#include "platform/net/web_service.h"
#include "platform/store/pref_store.h"
#include "support/engine_fixture.h"

namespace hf::test {

inline constexpr const char* kOwnIdentifier = "com.huefire.paintball";

inline std::string PngOfSize(int width, int height) {
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4, 200);
  std::string bytes;
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
      },
      &bytes, width, height, 4, pixels.data(), width * 4);
  return bytes;
}

inline std::string AdXml(const std::string& identifier, const std::string& storelink, const std::string& imagelink) {
  return "<ad><identifier>" + identifier + "</identifier><storelink>" + storelink + "</storelink><imagelink>" +
         imagelink + "</imagelink></ad>";
}

// Menu banners of both kinds and the game's own interstitial overlay.
inline constexpr const char* kShowcaseScene = R"({
  "include": ["parts/cp_interstitial.json"],
  "objects": [
    {"name": "Menu", "components": [{"type": "Canvas"}], "children": [
      {"name": "IconBanner",
       "components": [{"type": "CPBannerAd", "fields": {"bannerAdType": "Icon", "MyAdBtn": "./AdBtn"}}],
       "children": [{"name": "AdBtn", "position": [-700, 300, 0], "rect": {"size": [200, 200]},
                     "components": [{"type": "Image"}, {"type": "Button"}]}]},
      {"name": "RectBanner",
       "components": [{"type": "CPBannerAd", "fields": {"bannerAdType": "Rect", "MyAdBtn": "./AdBtn"}}],
       "children": [{"name": "AdBtn", "position": [400, -350, 0], "rect": {"size": [640, 200]},
                     "components": [{"type": "Image"}, {"type": "Button"}]}]}
    ]}
  ]
})";

class CpFixture : public EngineFixture {
 protected:
  static void SetUpTestSuite() {
    dir_ = MakeScratchDir("cp-site");
    certificate_ = MakeSelfSignedCertificate(dir_, "cp", "127.0.0.1", "IP:127.0.0.1");
    server_ = std::make_unique<LocalHttpServer>(std::vector<std::string>{
        "--cert", certificate_.certFile, "--key", certificate_.keyFile, "--site", (dir_ / "site").string()});
  }
  static void TearDownTestSuite() {
    server_.reset();
    std::filesystem::remove_all(dir_);
  }

  void SetUp() override {
    ASSERT_FALSE(certificate_.certFile.empty()) << "openssl could not make the test certificate";
    ASSERT_TRUE(server_->Running()) << "the local test server did not start";
    std::filesystem::remove_all(Site());
    std::filesystem::create_directories(Site() / "cp" / "xmls");
    config_.packageIdentifier = kOwnIdentifier;
    config_.crossPromotion.baseAddress = Base();
    config_.crossPromotion.caFile = certificate_.certFile;
    AdjustConfig();
    EngineFixture::SetUp();
  }
  // Settings a test changes before the engine boots.
  virtual void AdjustConfig() {}

  static std::filesystem::path Site() { return dir_ / "site"; }
  static std::filesystem::path Scratch() { return dir_; }
  static const TestCertificate& Certificate() { return certificate_; }
  static std::string Base() { return "https://127.0.0.1:" + std::to_string(server_->Port()); }
  static std::string Url(const std::string& path) { return Base() + path; }

  static void WriteSiteFile(const std::string& path, const std::string& body) {
    std::filesystem::path file = Site() / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << body;
  }
  static void ServeList(const std::string& xml) { WriteSiteFile("cp/xmls/googlecpads.xml", xml); }
  // The list address answers as one of the server's own routes (/huge, /hang, /status/500 ...).
  static void ServeListAs(const std::string& route) { WriteSiteFile("cp/xmls/googlecpads.xml.route", route); }
  // A picture of its own size, so a test can tell which one landed where.
  static std::string ServePicture(const std::string& name, int width, int height) {
    WriteSiteFile("pics/" + name + ".png", PngOfSize(width, height));
    return Url("/pics/" + name + ".png");
  }

  void BuildShowcase() { LoadSceneText(engine(), kShowcaseScene, "cp-showcase", AssetDir() / "scenes"); }

  WebService& Web() { return engine().Get<WebService>(); }
  // Frames and downloads in turn until three frames in a row ask for nothing.
  void Settle() {
    for (int quiet = 0, rounds = 0; quiet < 3 && rounds < 200; ++rounds) {
      Frames(1);
      quiet = Web().PendingCount() == 0 ? quiet + 1 : 0;
      ASSERT_TRUE(WaitForAll(Web(), 60)) << "a download or a picture's decode never finished";
    }
  }

  CPManager* LiveManager() { return world().FindObjectOfType<CPManager>(true); }
  CPInterstitialAd& Interstitial() { return *world().FindByPath("CPInterstitialAd")->GetComponent<CPInterstitialAd>(); }
  SceneObject* Banner(const std::string& name) { return world().FindByPath("Menu/" + name); }
  SceneObject* BannerButton(const std::string& name) { return world().FindByPath("Menu/" + name + "/AdBtn"); }
  const std::vector<std::string>& Opened() {
    return dynamic_cast<RecordingOpenerBackend&>(engine().Get<UrlOpener>().backend()).Opened();
  }

 private:
  static inline std::filesystem::path dir_;
  static inline TestCertificate certificate_;
  static inline std::unique_ptr<LocalHttpServer> server_;
};

}  // namespace hf::test
