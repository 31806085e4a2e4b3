/*
 * Turns the canvases' images and texts into a list of quads and draws it with two small programs,
 * one that samples a picture and one for plain colour. A frame runs Prepare, Lay, Flush: Prepare
 * takes the elements in order, Lay makes quads of them and uses that order up, and Flush draws the
 * quads. Lay also hashes its result, so a caller can skip Flush when nothing changed. The portrait
 * hint takes the place of the laid-out quads and is flushed at once.
 */
#include "platform/gl/ui_renderer.h"

#include <cmath>
#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <initializer_list>

#include "platform/core/world.h"
#include "platform/gl/gpu_counters.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uProjection;
out vec2 vUv;
void main() {
  vUv = aUv;
  gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

constexpr const char* kFragmentShader = R"(#version 300 es
precision mediump float;
in vec2 vUv;
uniform vec4 uTint;
uniform sampler2D uPicture;
out vec4 outColor;
void main() { outColor = uTint * texture(uPicture, vUv); }
)";

// A plain colour, for the panels and buttons: no picture to sample.
constexpr const char* kSolidFragmentShader = R"(#version 300 es
precision mediump float;
uniform vec4 uTint;
out vec4 outColor;
void main() { outColor = uTint; }
)";

constexpr UiRect kWholePicture{0, 0, 1, 1};
// White times a tint is the tint itself. DrawQuad knows this texture by its address and takes the
// plain program for it.
constexpr uint8_t kWhitePixel[4] = {255, 255, 255, 255};

}  // namespace

UiRenderer::UiRenderer()
    : program_(kVertexShader, kFragmentShader),
      projection_(program_.Uniform("uProjection")),
      tint_(program_.Uniform("uTint")),
      sampler_(program_.Uniform("uPicture")),
      solid_(kVertexShader, kSolidFragmentShader),
      solidProjection_(solid_.Uniform("uProjection")),
      solidTint_(solid_.Uniform("uTint")),
      white_(std::make_unique<GlTexture>(1, 1, kWhitePixel, 1)) {
  // Room for one quad: four corners of x, y, u, v, so 16 bytes a corner with the uv at byte 8.
  // DrawQuad overwrites it for each quad.
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, 16 * sizeof(float), nullptr, GL_DYNAMIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<const void*>(2 * sizeof(float)));
  glBindVertexArray(0);
}

UiRenderer::~UiRenderer() {
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vao_);
}

namespace {

// Touching an edge counts as off screen, since a rectangle ending at x 0 covers no pixel; so does
// an empty or inverted one.
bool OffScreen(const UiRect& r, Vec2 screen) {
  return r.x1 <= 0 || r.y1 <= 0 || r.x0 >= screen.x || r.y0 >= screen.y || r.x1 <= r.x0 || r.y1 <= r.y0;
}

bool CoversTheScreen(const UiRect& r, Vec2 screen) {
  return r.x0 <= 0 && r.y0 <= 0 && r.x1 >= screen.x && r.y1 >= screen.y;
}

}  // namespace

std::optional<Color> UiRenderer::Prepare(const World& world, const ScreenShape& shape) {
  order_ = UiDrawOrder(world);
  // Reset each frame, or a tint folded into the 3D earlier would cut elements out of this one.
  first_ = 0;
  if (!shortcuts_) return std::nullopt;
  Vec2 screen = shape.Size();
  // The first element that shows anything decides; those before it draw nothing.
  for (size_t i = 0; i < order_.size(); ++i) {
    auto* o = order_[i];
    auto rect = ScreenRect(*o);
    if (!rect || OffScreen(*rect, screen)) continue;
    auto* image = o->GetComponent<Image>();
    auto* text = o->GetComponent<Text>();
    bool imageShows = image && image->enabled() && image->color.a > 0;
    bool textShows = text && text->enabled() && text->color.a > 0 && !text->text.empty();
    if (!imageShows && !textShows) continue;
    // Only a bare colour over the whole screen can be folded into the 3D. An element with text, a
    // picture, a fill or a smaller area needs its quad, and anything after it must blend over it,
    // so the search ends here.
    if (textShows || image->picture || image->filled || !CoversTheScreen(*rect, screen)) return std::nullopt;
    // If elements 0 and 1 show nothing and 2 is the tint, Lay starts at 3.
    first_ = i + 1;
    return image->color;
  }
  return std::nullopt;
}

void UiRenderer::Begin(const ScreenShape& shape) {
  // Coverage adds up in alpha, so a see-through layer holds premultiplied colour for the compositor.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  Vec2 size = shape.Size();
  // Quads are given in reference units with y upwards from the bottom of the screen, whatever the
  // pixel size.
  glm::mat4 projection = glm::ortho(0.0f, size.x, 0.0f, size.y);
  solid_.Use();
  glUniformMatrix4fv(solidProjection_, 1, GL_FALSE, glm::value_ptr(projection));
  program_.Use();
  glUniformMatrix4fv(projection_, 1, GL_FALSE, glm::value_ptr(projection));
  glUniform1i(sampler_, 0);
  glActiveTexture(GL_TEXTURE0);
  // These two mirror the GL state, so that DrawQuad can skip needless switches: the picture
  // program was just made current, and blending must already be off here, as Flush leaves it.
  pictured_ = true;
  blending_ = false;
}

bool UiRenderer::Lay(const ScreenShape& shape) {
  quads_.clear();
  float scale = shape.Scale();
  Vec2 screen = shape.Size();
  for (size_t i = first_; i < order_.size(); ++i) {
    auto* o = order_[i];
    auto rect = ScreenRect(*o);
    if (!rect || (shortcuts_ && OffScreen(*rect, screen))) continue;
    // The image goes in before the text of the same element, so the text lies over it.
    if (auto* image = o->GetComponent<Image>(); image && image->enabled() && (!shortcuts_ || image->color.a > 0))
      DrawImage(*image, *rect);
    if (auto* text = o->GetComponent<Text>();
        text && text->enabled() && (!shortcuts_ || text->color.a > 0) && !text->text.empty()) {
      TextLook look{text->text, 0, text->color, 0, text->alignment};
      DrawText(look, static_cast<float>(text->fontSize), *rect, scale);
    }
  }
  // The order is used up: another Lay without a new Prepare lays out nothing.
  order_.clear();
  // Whether or not it is drawn, what it uses stays in the caches.
  texts_.EndFrame();
  // The signature and Flush still read the quads' textures after this, so the caches must not
  // release what was fetched in this frame.
  pictures_.EndFrame();
  laid_ = Signature(shape);
  return laid_ != drawn_;
}

void UiRenderer::Flush(const ScreenShape& shape) {
  Begin(shape);
  // List order is drawing order; with no depth to sort by, later quads cover earlier ones.
  for (const auto& q : quads_) DrawQuad(q.rect, q.uv, q.tint, *q.texture);
  glDisable(GL_BLEND);
  drawn_ = laid_;
}

void UiRenderer::DrawHint(const PortraitHint& hint, const ScreenShape& shape) {
  quads_.clear();
  Vec2 size = shape.Size();
  // The background comes first, so the hint's shapes and text blend over it.
  AddQuad({0, 0, size.x, size.y}, kWholePicture, hint.background, *white_);
  for (auto& q : hint.quads) AddQuad(q.rect, kWholePicture, q.color, *white_);
  TextLook look{hint.text, 0, hint.textColor, 0, TextAlign::Center};
  DrawText(look, hint.fontSize, hint.textRect, shape.Scale());
  texts_.EndFrame();
  pictures_.EndFrame();
  laid_ = Signature(shape) ^ 1;  // never taken for the same UI over the 3D
  Flush(shape);
}

void UiRenderer::DrawImage(const Image& image, const UiRect& rect) {
  const GlTexture* picture = pictures_.Get(image.picture);
  UiRect shown = rect, uv = kWholePicture;
  if (image.filled) {
    // The rectangle and the uv are cut by the same fraction, so the picture is cropped and not
    // squeezed: a 200 wide image filled to 0.25 shows 50 units and the first quarter of its
    // picture.
    shown.x1 = rect.x0 + (rect.x1 - rect.x0) * image.fillAmount();
    uv.x1 = image.fillAmount();
  }
  // A fill of 0 leaves no width, so no quad is made.
  if (shown.x1 <= shown.x0) return;
  AddQuad(shown, uv, image.color, picture ? *picture : *white_);
}

// `look` brings the text, colour and alignment; its size and width in pixels are worked out here.
void UiRenderer::DrawText(const TextLook& look, float fontSize, const UiRect& rect, float scale) {
  if (scale <= 0) return;
  TextAlign alignment = look.alignment;
  TextLook sized = look;
  // Text is rendered at its size in pixels and measured back into units: at scale 1.5 a font size
  // of 24 becomes 36 pixels, and a 200 wide rectangle wraps at 300.
  sized.pixelSize = static_cast<int>(std::lround(fontSize * scale));
  sized.wrapWidth = static_cast<int>(std::lround((rect.x1 - rect.x0) * scale));
  const GlTexture* rendered = texts_.Get(sized);
  if (!rendered) return;
  float w = static_cast<float>(rendered->width()) / scale, h = static_cast<float>(rendered->height()) / scale;
  float x0 = alignment == TextAlign::Left    ? rect.x0
             : alignment == TextAlign::Right ? rect.x1 - w
                                             : (rect.x0 + rect.x1 - w) / 2;
  // Text taller than its rectangle sticks out equally above and below.
  float y0 = (rect.y0 + rect.y1 - h) / 2;
  // On whole pixels, so the glyphs are not smeared by filtering.
  x0 = std::round(x0 * scale) / scale;
  // At scale 2 a position of 10.3 is pixel 20.6, which rounds to 21 and gives 10.5.
  y0 = std::round(y0 * scale) / scale;
  // The cache was already asked for the text in its colour, so the tint is white and brings only
  // the alpha.
  AddQuad({x0, y0, x0 + w, y0 + h}, kWholePicture, {1, 1, 1, look.color.a}, *rendered);
}

void UiRenderer::AddQuad(const UiRect& rect, const UiRect& uv, const Color& tint, const GlTexture& texture) {
  // Only the texture's address is kept, so the texture must live until the quad is flushed.
  quads_.push_back({rect, uv, tint, &texture});
}

// FNV-1a over every number the quads are drawn with.
uint64_t UiRenderer::Signature(const ScreenShape& shape) const {
  uint64_t h = 14695981039346656037ull;
  auto mix = [&h](uint64_t v) {
    // Each value goes in as eight bytes, lowest first. The order of values counts, so the same
    // quads in another order give another hash.
    for (int i = 0; i < 8; ++i, v >>= 8) h = (h ^ (v & 0xff)) * 1099511628211ull;
  };
  auto mixFloats = [&mix](std::initializer_list<float> values) {
    for (float f : values) {
      uint32_t bits = 0;
      // Floats are compared by their bits: 0 and -0 count as different, which costs no more than a
      // redraw.
      std::memcpy(&bits, &f, sizeof bits);
      mix(bits);
    }
  };
  mix(static_cast<uint64_t>(shape.width));
  mix(static_cast<uint64_t>(shape.height));
  for (const auto& q : quads_) {
    mixFloats({q.rect.x0, q.rect.y0, q.rect.x1, q.rect.y1, q.uv.x0, q.uv.y0, q.uv.x1, q.uv.y1});
    mixFloats({q.tint.r, q.tint.g, q.tint.b, q.tint.a});
    // The address would not do here, as a new texture can be given the address of a released one.
    mix(q.texture->serial());
  }
  return h;
}

// A plain colour is drawn without sampling, and an opaque one without blending:
// a software rasterizer then neither fetches the picture nor reads the pixels under it.
void UiRenderer::DrawQuad(const UiRect& rect, const UiRect& uv, const Color& tint, const GlTexture& texture) {
  // Strip order: bottom left, bottom right, top left, top right. The lower corners take v1 because
  // v 0 is the picture's top row.
  const float corners[16] = {rect.x0, rect.y0, uv.x0, uv.y1, rect.x1, rect.y0, uv.x1, uv.y1,
                             rect.x0, rect.y1, uv.x0, uv.y0, rect.x1, rect.y1, uv.x1, uv.y0};
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferSubData(GL_ARRAY_BUFFER, 0, sizeof(corners), corners);
  bool pictured = &texture != white_.get();
  if (pictured != pictured_) {
    pictured_ = pictured;
    (pictured ? program_ : solid_).Use();
  }
  // A picture may have see-through pixels even under an opaque tint, so it is blended whatever its
  // alpha. The negated test also blends a NaN alpha.
  bool blending = pictured || !(tint.a >= 1);
  if (blending != blending_) {
    blending_ = blending;
    if (blending)
      glEnable(GL_BLEND);
    else
      glDisable(GL_BLEND);
  }
  // Each program has its own uniforms, so the location must belong to the one in use.
  glUniform4f(pictured ? tint_ : solidTint_, tint.r, tint.g, tint.b, tint.a);
  if (pictured) texture.Bind();
  CountDraw(2);
  CountPixels(static_cast<int64_t>(std::abs((rect.x1 - rect.x0) * (rect.y1 - rect.y0))));
  glBindVertexArray(vao_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

}  // namespace hf
