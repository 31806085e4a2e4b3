#pragma once
// What a tween animates: one property ("channel") of a scene object's
// transform or of an image. Targets are held weakly; a target that has been
// destroyed reads and writes as absent.
#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "platform/core/scene_object.h"

namespace hf {

class Image;

enum class Channel : uint8_t { LocalPosition, LocalPositionX, LocalPositionY, LocalScale, ImageAlpha, ImageColor };

struct TweenTarget {
  std::weak_ptr<SceneObject> object;  // transform channels
  std::weak_ptr<Component> image;     // image channels
  // Identity for finding a target's tweens; compared only while the target lives.
  const void* key = nullptr;
  const SceneObject* owner = nullptr;

  static TweenTarget Of(const ObjectRef& object);
  static TweenTarget Of(const Ref<Image>& image);
  bool Empty() const { return key == nullptr; }
  bool Alive() const;
};

// Values travel as vec4: positions and scales use xyz, a single axis or the
// alpha uses x, a colour uses rgba.
std::optional<glm::vec4> ReadChannel(const TweenTarget& target, Channel channel);
bool WriteChannel(const TweenTarget& target, Channel channel, const glm::vec4& value);

}  // namespace hf
