/*
 * Fetches the promotion list, splits it into three filtered sections and prepares one interstitial
 * picture from them. Start launches the list download, AdoptList swaps in a parsed document, and
 * LoadInterstitialAd picks an entry whose picture a second routine fetches. Callers follow
 * progress by polling the ready flags. Awake must come before Start, because it sets the list
 * address that Start's routine requests.
 */
#include "advertising/cp_manager.h"

#include "advertising/cp_ad_filter.h"
#include "advertising/cp_interstitial_ad.h"
#include "advertising/cp_picture.h"

#include "platform/core/single_instance.h"

#include "platform/app/application.h"
#include "platform/engine/engine.h"
#include "platform/net/web_service.h"
#include "platform/store/pref_store.h"

namespace hf {

HF_DEFINE_COMPONENT(CPManager)

Ref<CPManager> CPManager::instance;

namespace {

constexpr const char* kBannerIconSection = "bannericonads";
constexpr const char* kBannerRectSection = "bannerrectads";
constexpr const char* kInterstitialSection = "interstitialads";

}  // namespace

// With no engine running the result is the bare path, for example /cp/xmls/cpadstesting.xml, so a
// CPManager can be constructed before an engine exists.
std::string CpListAddress(const char* path) {
  Engine* engine = Engine::CurrentOrNull();
  return (engine ? engine->config().crossPromotion.baseAddress : std::string()) + path;
}

// The match is exact: a stored text such as "no", or an empty one, counts as ads removed.
bool CpAdsOn(Engine& engine) { return engine.store().GetString("IsAdRemoved", "No") == "No"; }

void CPManager::Reflect(TypeBuilder<CPManager>& t) {
  HF_FIELD(t, CpAdsXmlFileLink);
  HF_FIELD(t, BannerIconAdsList);
  HF_FIELD(t, IsBannerIconAdsNodeReady);
  HF_FIELD(t, BannerRectAdsList);
  HF_FIELD(t, IsBannerRectAdsNodeReady);
  HF_FIELD(t, InterstitialAdsList);
  HF_FIELD(t, IsInterstitialAdsNodeReady);
  HF_FIELD(t, IsInterstitialAdReadyToDisplay);
  HF_FIELD(t, InterstitialAdTexture);
  HF_FIELD(t, InterstitialAdStoreLink);
  HF_ROUTINE(t, LoadCpAdsXmlCo);
  HF_METHOD(t, LoadInterstitialAd);
  HF_METHOD(t, BannerIconAdNodeStatus);
  HF_METHOD(t, BannerRectAdNodeStatus);
  HF_METHOD(t, IsInterstitialAdReady);
  HF_METHOD(t, GetInterstitialAdStoreLink);
}

CPManager::CPManager() : CpAdsXmlFileLink(CpListAddress(kCpTestingListPath)) {}

CPManager* CPManager::Instance() {
  if (auto* live = instance.get()) return live;
  return MakeNamedInstance(instance, Engine::Current().world(), "CPManager");
}

void CPManager::Awake() {
  if (!ClaimOrDestroy(instance, *this)) return;
  // Replaces the testing address from the constructor, and whatever value was put in the field
  // before waking.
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
  if (!request->Succeeded()) co_return;
  // The lists in use point into CpAdsXml: a new list is read into a document of
  // its own and replaces the old one only once it is whole.
  XmlDocument fresh;
  // A root without children is turned down like a parse error, so an empty reply cannot wipe the
  // lists in use.
  if (!fresh.Parse(request->Body()).ok || !fresh.Root().HasChildren()) co_return;
  AdoptList(std::move(fresh));
}

void CPManager::AdoptList(XmlDocument document) {
  const std::string& self = engine().Get<Application>().PackageIdentifier();
  auto filtered = [&](const char* name, bool& ready) {
    XmlNode section = document.Root().FirstChildElement(name);
    // A missing section and one with no entry left after filtering end alike: flag false, list
    // empty.
    ready = section && FilterAdSection(section, self);
    return ready ? section.Children() : std::vector<XmlNode>();
  };
  bool iconReady = false, rectReady = false, interstitialReady = false;
  std::vector<XmlNode> icons = filtered(kBannerIconSection, iconReady);
  std::vector<XmlNode> rects = filtered(kBannerRectSection, rectReady);
  std::vector<XmlNode> interstitials = filtered(kInterstitialSection, interstitialReady);

  // A download for the old list must end first; if it finished later, it would raise the ready
  // flag for a picture the new list did not choose.
  StopRoutine(imageDownload_);
  BannerIconAdsList = std::move(icons);
  IsBannerIconAdsNodeReady = iconReady;
  BannerRectAdsList = std::move(rects);
  IsBannerRectAdsNodeReady = rectReady;
  InterstitialAdsList = std::move(interstitials);
  IsInterstitialAdsNodeReady = interstitialReady;
  // The old document goes only now, when none of the three lists holds handles into it any more.
  CpAdsXml = std::move(document);
  // The prepared interstitial belonged to the old list.
  IsInterstitialAdReadyToDisplay = false;
  InterstitialAdTexture.reset();
  InterstitialAdStoreLink.clear();
  if (IsInterstitialAdsNodeReady) LoadInterstitialAd();
}

std::vector<XmlNode>* CPManager::ListFor(const std::string& sectionName) {
  if (sectionName == kBannerIconSection) return &BannerIconAdsList;
  if (sectionName == kBannerRectSection) return &BannerRectAdsList;
  if (sectionName == kInterstitialSection) return &InterstitialAdsList;
  return nullptr;
}

bool CPManager::FilterAndSetupAdNode(const std::string& sectionName, XmlNode section) {
  if (!FilterAdSection(section, engine().Get<Application>().PackageIdentifier())) return false;
  // The list keeps handles on the section's elements, so the document behind the section must live
  // as long as the list.
  if (auto* list = ListFor(sectionName)) *list = section.Children();
  return true;
}

const SceneObject* CPManager::InterstitialSlot() {
  auto* overlay = engine().world().FindObjectOfType<CPInterstitialAd>(true);
  Image* image = overlay ? overlay->AdImage.get() : nullptr;
  return image ? &image->gameObject() : nullptr;
}

void CPManager::LoadInterstitialAd() {
  // Lowered first, so that nobody shows the earlier picture with the store link chosen below.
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
  // After a failed request the flag stays false until LoadInterstitialAd is called again and its
  // download succeeds.
  if (!request->Succeeded()) co_return;
  // The picture it replaces gives its room back to the new one.
  InterstitialAdTexture.reset();
  auto decode = StartPromotionPicture(engine(), request->TakeBody(), InterstitialSlot());
  co_await WaitForPicture(*decode);
  InterstitialAdTexture = PromotionTexture(engine(), *decode, "CPInterstitialAd");
  // Raised last, and only with a texture in hand, so that picture and store link are both in place
  // when a caller sees it.
  if (InterstitialAdTexture) IsInterstitialAdReadyToDisplay = true;
}

}  // namespace hf
