#pragma once
// The UI pass: every element of the active canvases back to front, in
// reference units of the screen's shape (platform/ui/screen_shape.h). Images are quads of
// their colour (times their picture), filled ones cut at fillAmount from the
// left; texts are stb_truetype layouts placed by their alignment.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/gl/gl_program.h"
#include "platform/gl/gl_texture.h"
#include "platform/gl/picture_cache.h"
#include "platform/gl/text_cache.h"
#include "platform/ui/portrait_hint.h"
#include "platform/ui/screen_shape.h"
#include "platform/ui/ui_layout.h"

namespace hf {

class Image;
class Text;
class World;

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  // Takes the frame's elements in drawing order. When the first one is a plain
  // colour over the whole screen (a tint over the 3D scene), it is not drawn
  // as a quad: its colour is returned, for the 3D pass to blend in as it draws.
  std::optional<Color> Prepare(const World& world, const ScreenShape& shape);
  // Draws what Prepare took, leaving out what is off screen or fully transparent.
  void Draw(const ScreenShape& shape) {
    Lay(shape);
    Flush(shape);
  }
  // Lays out what Prepare took (making the texts' pictures) without drawing it. True when
  // it differs from what the last Flush drew: a layer of its own that still shows that
  // picture need not be drawn again.
  bool Lay(const ScreenShape& shape);
  // Draws what Lay laid out.
  void Flush(const ScreenShape& shape);
  void DrawHint(const PortraitHint& hint, const ScreenShape& shape);
  const std::string& TextProblem() const { return texts_.problem(); }
  // The shortcuts (the tint folded into the 3D pass, nothing drawn off screen or
  // unseen) are on unless a test compares the picture drawn without them.
  void SetShortcuts(bool on) { shortcuts_ = on; }

 private:
  void DrawImage(const Image& image, const UiRect& rect);
  void Begin(const ScreenShape& shape);
  void DrawText(const TextLook& look, float fontSize, const UiRect& rect, float scale);
  // `uv` runs from the picture's left (u 0) and top row (v 0). Kept for Flush.
  void AddQuad(const UiRect& rect, const UiRect& uv, const Color& tint, const GlTexture& texture);
  void DrawQuad(const UiRect& rect, const UiRect& uv, const Color& tint, const GlTexture& texture);
  struct Quad {
    UiRect rect, uv;
    Color tint;
    const GlTexture* texture;
  };
  // What the laid-out picture shows: its quads, their pictures and the screen's size.
  uint64_t Signature(const ScreenShape& shape) const;

  GlProgram program_;
  GLint projection_, tint_, sampler_;
  GlProgram solid_;
  GLint solidProjection_, solidTint_;
  bool pictured_ = true, blending_ = false;  // the program in use and the blending state
  GLuint vao_ = 0, buffer_ = 0;
  std::unique_ptr<GlTexture> white_;
  TextCache texts_;
  PictureCache pictures_;
  std::vector<SceneObject*> order_;
  std::vector<Quad> quads_;  // kept with their room from picture to picture
  uint64_t laid_ = 0, drawn_ = 0;
  size_t first_ = 0;  // elements before this were folded into the 3D pass
  bool shortcuts_ = true;
};

}  // namespace hf
