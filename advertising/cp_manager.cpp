#include "advertising/cp_manager.h"

#include "platform/core/single_instance.h"

#include "platform/app/application.h"
#include "platform/core/engine.h"
#include "platform/net/texture_from_picture.h"
#include "platform/net/web_service.h"
#include "platform/store/pref_store.h"

namespace hf {

HF_DEFINE_COMPONENT(CPManager)

Ref<CPManager> CPManager::instance;

namespace {

constexpr const char* kBannerIconSection = "bannericonads";
constexpr const char* kBannerRectSection = "bannerrectads";
constexpr const char* kInterstitialSection = "interstitialads";

bool IsCompleteAd(const XmlNode& child) {
  return child.Name() == "ad" && child.HasChildren() && child.FirstChildElement(kAdImageLink) &&
         child.FirstChildElement(kAdStoreLink) && child.FirstChildElement(kAdIdentifier);
}

// Keeps the children `keep` accepts, in order; true when any is left.
template <class Keep>
bool KeepChildren(XmlNode section, Keep keep) {
  for (XmlNode child : section.Children())
    if (!keep(child)) section.RemoveChild(child);
  return section.HasChildren();
}

}  // namespace

std::string CpListAddress(const char* path) {
  Engine* engine = Engine::CurrentOrNull();
  return (engine ? engine->config().crossPromotion.baseAddress : std::string()) + path;
}

bool CpAdsOn(Engine& engine) { return engine.store().GetString("IsAdRemoved", "No") == "No"; }

void CPManager::Reflect(TypeBuilder<CPManager>& t) {
  t.Field("CpAdsXmlFileLink", &CPManager::CpAdsXmlFileLink);
  t.Field("BannerIconAdsList", &CPManager::BannerIconAdsList);
  t.Field("IsBannerIconAdsNodeReady", &CPManager::IsBannerIconAdsNodeReady);
  t.Field("BannerRectAdsList", &CPManager::BannerRectAdsList);
  t.Field("IsBannerRectAdsNodeReady", &CPManager::IsBannerRectAdsNodeReady);
  t.Field("InterstitialAdsList", &CPManager::InterstitialAdsList);
  t.Field("IsInterstitialAdsNodeReady", &CPManager::IsInterstitialAdsNodeReady);
  t.Field("IsInterstitialAdReadyToDisplay", &CPManager::IsInterstitialAdReadyToDisplay);
  t.Field("InterstitialAdTexture", &CPManager::InterstitialAdTexture);
  t.Field("InterstitialAdStoreLink", &CPManager::InterstitialAdStoreLink);
  t.Routine("LoadCpAdsXmlCo", &CPManager::LoadCpAdsXmlCo);
  t.Method("LoadInterstitialAd", &CPManager::LoadInterstitialAd);
  t.Method("BannerIconAdNodeStatus", &CPManager::BannerIconAdNodeStatus);
  t.Method("BannerRectAdNodeStatus", &CPManager::BannerRectAdNodeStatus);
  t.Method("IsInterstitialAdReady", &CPManager::IsInterstitialAdReady);
  t.Method("GetInterstitialAdStoreLink", &CPManager::GetInterstitialAdStoreLink);
}

CPManager::CPManager() : CpAdsXmlFileLink(CpListAddress(kCpTestingListPath)) {}

CPManager* CPManager::Instance() {
  if (auto* live = instance.get()) return live;
  return MakeNamedInstance(instance, Engine::Current().world(), "CPManager");
}

void CPManager::Awake() {
  if (!ClaimOrDestroy(instance, *this)) return;
  CpAdsXmlFileLink = CpListAddress(kCpLiveListPath);
}

void CPManager::Start() {
  if (!CpAdsOn(engine())) return;
  // A build with no promotion server configured asks nobody for a list.
  if (engine().config().crossPromotion.baseAddress.empty()) return;
  CpAdsXml = XmlDocument();
  StartRoutine(LoadCpAdsXmlCo());
}

Routine CPManager::LoadCpAdsXmlCo() {
  auto request = engine().Get<WebService>().Get(CpAdsXmlFileLink, HttpBodyKind::Text);
  co_await WaitForRequest(*request);
  if (!request->Succeeded() || !CpAdsXml.Parse(request->Body()).ok) co_return;
  if (!CpAdsXml.Root().HasChildren()) co_return;
  SetupSection(kBannerIconSection, &CPManager::IsBannerIconAdsNodeReady);
  SetupSection(kBannerRectSection, &CPManager::IsBannerRectAdsNodeReady);
  SetupSection(kInterstitialSection, &CPManager::IsInterstitialAdsNodeReady);
  if (IsInterstitialAdsNodeReady) LoadInterstitialAd();
}

void CPManager::SetupSection(const char* name, bool CPManager::*ready) {
  if (XmlNode section = CpAdsXml.Root().FirstChildElement(name)) this->*ready = FilterAndSetupAdNode(name, section);
}

std::vector<XmlNode>* CPManager::ListFor(const std::string& sectionName) {
  if (sectionName == kBannerIconSection) return &BannerIconAdsList;
  if (sectionName == kBannerRectSection) return &BannerRectAdsList;
  if (sectionName == kInterstitialSection) return &InterstitialAdsList;
  return nullptr;
}

bool CPManager::FilterAndSetupAdNode(const std::string& sectionName, XmlNode section) {
  if (!section.HasChildren()) return false;
  if (!KeepChildren(section, IsCompleteAd)) return false;
  const std::string& self = engine().Get<Application>().PackageIdentifier();
  auto promotesOther = [&self](const XmlNode& ad) {
    std::string identifier = AdText(ad, kAdIdentifier);
    return identifier.empty() || identifier != self;
  };
  if (!KeepChildren(section, promotesOther)) return false;
  if (auto* list = ListFor(sectionName)) *list = section.Children();
  return true;
}

void CPManager::LoadInterstitialAd() {
  IsInterstitialAdReadyToDisplay = false;
  if (InterstitialAdsList.empty()) return;
  const XmlNode& ad = InterstitialAdsList[engine().random().Index(static_cast<int>(InterstitialAdsList.size()))];
  InterstitialAdStoreLink = AdText(ad, kAdStoreLink);
  // A newer choice replaces a download still under way, so picture and store link always match.
  StopRoutine(imageDownload_);
  imageDownload_ = StartRoutine(DownloadInterstitialAdImageCo(AdText(ad, kAdImageLink)));
}

Routine CPManager::DownloadInterstitialAdImageCo(std::string imageLink) {
  auto request = engine().Get<WebService>().Get(imageLink, HttpBodyKind::Picture);
  co_await WaitForRequest(*request);
  if (!request->Succeeded()) co_return;
  InterstitialAdTexture.reset();
  InterstitialAdTexture = DecodeTexture(request->Body(), "CPInterstitialAd");
  if (InterstitialAdTexture) IsInterstitialAdReadyToDisplay = true;
}

}  // namespace hf
