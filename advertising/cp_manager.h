#pragma once
// Cross-promotion: downloads the makers' list of promoted games once per run,
// keeps the complete "ad" entries of each section (never this game itself),
// and prepares one interstitial picture at a time. Does nothing once
// "IsAdRemoved" is not "No". The three lists are handles on elements of
// CpAdsXml; a list loaded again replaces document, lists and flags together,
// and one that does not parse leaves them as they were.
#include <memory>
#include <string>
#include <vector>

#include "advertising/cp_ad_entry.h"
#include "platform/core/reflection.h"
#include "platform/net/xml_document.h"
#include "platform/render/texture.h"

namespace hf {

inline constexpr const char* kCpLiveListPath = "/cp/xmls/googlecpads.xml";
inline constexpr const char* kCpTestingListPath = "/cp/xmls/cpadstesting.xml";

// The list base address of the running deployment followed by `path`.
std::string CpListAddress(const char* path);

// Cross-promotion acts only while ads are on; a missing key reads as on.
bool CpAdsOn(Engine& engine);

class CPManager : public Component {
  HF_COMPONENT(CPManager)
 public:
  CPManager();
  // The live manager; made on demand as the object "CPManager" when none exists.
  static CPManager* Instance();

  std::string CpAdsXmlFileLink;
  XmlDocument CpAdsXml;
  std::vector<XmlNode> BannerIconAdsList;
  bool IsBannerIconAdsNodeReady = false;
  std::vector<XmlNode> BannerRectAdsList;
  bool IsBannerRectAdsNodeReady = false;
  std::vector<XmlNode> InterstitialAdsList;
  bool IsInterstitialAdsNodeReady = false;
  bool IsInterstitialAdReadyToDisplay = false;
  std::shared_ptr<Texture> InterstitialAdTexture;
  std::string InterstitialAdStoreLink;

  void Awake() override;
  void Start() override;

  Routine LoadCpAdsXmlCo();
  // Filters the section's children in place; true when complete entries of other games are left.
  bool FilterAndSetupAdNode(const std::string& sectionName, XmlNode section);
  void LoadInterstitialAd();
  Routine DownloadInterstitialAdImageCo(std::string imageLink);

  bool BannerIconAdNodeStatus() { return IsBannerIconAdsNodeReady; }
  bool BannerRectAdNodeStatus() { return IsBannerRectAdsNodeReady; }
  const std::vector<XmlNode>& GetBannerIconAdsList() const { return BannerIconAdsList; }
  const std::vector<XmlNode>& GetBannerRectAdsList() const { return BannerRectAdsList; }
  bool IsInterstitialAdReady() { return IsInterstitialAdReadyToDisplay; }
  std::shared_ptr<Texture> GetInterstitialAdImage() const { return InterstitialAdTexture; }
  std::string GetInterstitialAdStoreLink() { return InterstitialAdStoreLink; }

 private:
  // Every list and flag from the new document at once, and a fresh interstitial choice.
  void AdoptList(XmlDocument document);
  // The overlay's picture, once a screen carries one; until then the whole screen.
  const SceneObject* InterstitialSlot();
  std::vector<XmlNode>* ListFor(const std::string& sectionName);

  static Ref<CPManager> instance;
  RoutineHandle imageDownload_;
};

}  // namespace hf
