#pragma once
// The test network's banner: a UI element at the anchored position and the
// requested size, drawn above the scene, hidden until shown. A filled banner
// shows its content and catches clicks; one whose load failed stays blank.
#include <memory>
#include <string>

#include "platform/ads/banner_view.h"
#include "platform/core/scene_object.h"
#include "platform/ui/ui_layout.h"

namespace hf {

class TestAdNetwork;

enum class BannerState { None, Hidden, Shown };
const char* BannerStateName(BannerState state);

// The rectangle a banner takes, in reference units; adaptive banners span the screen.
UiRect BannerRect(AdSize size, AdPosition position);

class TestBannerView final : public BannerView, public std::enable_shared_from_this<TestBannerView> {
 public:
  TestBannerView(TestAdNetwork& network, std::string adUnitId, AdSize size, AdPosition position);
  ~TestBannerView() override;

  void LoadAd(const AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;

  BannerState State() const;
  bool Filled() const { return filled_; }
  SceneObject* Content() const { return content_.get(); }

 private:
  void Fill(bool filled);

  TestAdNetwork& network_;
  std::string adUnitId_;
  ObjectRef root_;
  ObjectRef content_;
  bool filled_ = false;
};

}  // namespace hf
