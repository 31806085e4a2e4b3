#pragma once
// One promoted game as a clickable icon or rectangle on a menu screen. The
// button stays hidden until its section of the list is ready and its picture
// has arrived; a click opens the game's store address and the banner is gone
// for the life of the screen. Place this component on an object that stays
// active while the button is hidden (a parent or sibling of the button), since
// its waiting routines stop with its object.
#include <string>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/net/xml_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace hf {

class CPManager;

enum class BannerAdType { Icon = 0, Rect = 1 };
HF_ENUM(BannerAdType, {"Icon", 0}, {"Rect", 1})

class CPBannerAd : public Component {
  HF_COMPONENT(CPBannerAd)
 public:
  BannerAdType bannerAdType = BannerAdType::Icon;
  Ref<Button> MyAdBtn;
  ObjectRef AdBtnObj;
  Ref<Image> AdImage;
  std::string AdStoreLink;

  void Start() override;
  Routine CheckForBannerIconAdCo();
  Routine CheckForBannerRectAdCo();
  void SetupAd(XmlNode ad);
  Routine DownloadBannerAdImageCo(std::string imageLink);
  void OnAdClick();

 private:
  using ReadyTest = bool (CPManager::*)();
  using ListGetter = const std::vector<XmlNode>& (CPManager::*)() const;
  Routine CheckForSectionCo(ReadyTest ready, ListGetter list);
  void SetButtonShown(bool shown);
};

}  // namespace hf
