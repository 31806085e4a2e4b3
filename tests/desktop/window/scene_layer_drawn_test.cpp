// The 3D in a layer of its own (the phone build's small canvas the browser
// stretches): the 3D is drawn into the layer at its render size, and the UI's
// layer is drawn again only when what it shows changed, so a HUD that changed
// is never left stale and one that did not costs nothing. The layer here is a
// framebuffer of the window's own context.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "open_window_match.h"
#include "platform/app/application.h"
#include "platform/core/world.h"
#include "platform/gl/desktop_renderer.h"
#include "platform/gl/gl.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf::test {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class FramebufferLayer : public SceneLayer {
 public:
  ~FramebufferLayer() override {
    glDeleteFramebuffers(1, &fbo_);
    GLuint buffers[2] = {color_, depth_};
    glDeleteRenderbuffers(2, buffers);
  }
  void Enter(PixelSize size) override {
    ++entered;
    if (size.width > 0 && !(size == size_)) Make(size);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  }
  void Leave() override { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
  PixelSize size() const { return size_; }
  int entered = 0;

 private:
  void Make(PixelSize size) {
    size_ = size;
    if (!fbo_) {
      glGenFramebuffers(1, &fbo_);
      glGenRenderbuffers(1, &color_);
      glGenRenderbuffers(1, &depth_);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
  }
  GLuint fbo_ = 0, color_ = 0, depth_ = 0;
  PixelSize size_;
};

template <typename T>
T* Shown(World& world, const std::function<bool(const T&)>& which) {
  for (auto* o : world.Objects())
    if (auto* c = o->GetComponent<T>(); c && c->IsActiveAndEnabled() && which(*c)) return c;
  return nullptr;
}

TEST(SceneLayerDrawn, TheUiIsDrawnAgainOnlyWhenItChanged) {
  auto match = OpenTestWindowMatch("scene_layer_drawn", kWidth, kHeight);
  ASSERT_TRUE(match);
  auto& renderer = match->surface().renderer();
  FramebufferLayer layer;
  renderer.SetSceneLayer(&layer);
  match->engine().Get<Application>().SetQualityLevel(1);
  match->StartLevel(1, 1);
  match->Run(30);
  PixelSize render = ScaledRenderSize(kWidth, kHeight, QualityPresetFor(1));
  EXPECT_EQ(layer.size(), render) << "the layer's picture is not the 3D's size";
  int64_t scenePixels = static_cast<int64_t>(render.width) * render.height;

  auto* label = Shown<Text>(match->engine().world(), [](const Text& t) { return t.text == "PAINTBALLS"; });
  auto* bar = Shown<Image>(match->engine().world(),
                           [](const Image& i) { return i.filled && i.color.a > 0 && i.fillAmount() > 0; });
  ASSERT_TRUE(label) << "no ammunition label in the HUD";
  ASSERT_TRUE(bar) << "no filled bar in the HUD";
  auto uiDrawn = [&] {
    match->Draw();
    return renderer.LastGpuCount().pixelsShaded > scenePixels;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    bool drawn;
  };
  const std::vector<Case> cases = {
      {"nothing changed", [] {}, false},
      {"a text changed", [&] { label->text = "PAINTBALLZ"; }, true},
      {"the same again", [] {}, false},
      {"a colour changed", [&] { label->color.a = 0.5f; }, true},
      {"a bar's fill changed", [&] { bar->SetFillAmount(bar->fillAmount() * 0.5f); }, true},
      {"an element hidden", [&] { label->SetEnabled(false); }, true},
      {"the same again", [] {}, false},
  };
  for (const auto& c : cases) {
    c.change();
    EXPECT_EQ(uiDrawn(), c.drawn) << c.what;
  }

  // Without the layer the UI is drawn over the 3D in every picture.
  renderer.SetSceneLayer(nullptr);
  int entered = layer.entered;
  EXPECT_TRUE(uiDrawn());
  EXPECT_TRUE(uiDrawn()) << "the UI was left out of a picture without a layer of its own";
  EXPECT_EQ(layer.entered, entered);
}

}  // namespace
}  // namespace hf::test
