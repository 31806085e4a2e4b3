/*
 * Reads and writes one animated property through a weak handle. The two Of overloads build a
 * target from a scene object or an image; ReadChannel and WriteChannel then pick the handle the
 * channel needs, lock it for the length of the call and touch the property directly. A missing
 * target shows in their result, nullopt or false, so a caller needs no check beforehand. A target
 * made from an object answers only transform channels, one made from an image only image channels.
 */
#include "platform/tween/tween_target.h"

#include "platform/ui/image.h"

namespace hf {

namespace {

// The caller supplies hold so that the shared pointer outlives this call; the raw pointer returned
// may be used only while hold keeps it. An object still referenced but already marked destroyed
// counts as gone.
SceneObject* LiveObject(const std::weak_ptr<SceneObject>& weak, std::shared_ptr<SceneObject>& hold) {
  hold = weak.lock();
  return hold && !hold->IsDestroyed() ? hold.get() : nullptr;
}

Image* LiveImage(const std::weak_ptr<Component>& weak, std::shared_ptr<Component>& hold) {
  hold = weak.lock();
  // The cast is unchecked and relies on the handle having been filled from a Ref<Image>, as Of
  // does.
  return hold && !hold->IsDestroyed() ? static_cast<Image*>(hold.get()) : nullptr;
}

bool IsImageChannel(Channel c) { return c == Channel::ImageAlpha || c == Channel::ImageColor; }

glm::vec4 FromVec3(const Vec3& v) { return {v.x, v.y, v.z, 0}; }

}  // namespace

TweenTarget TweenTarget::Of(const ObjectRef& object) {
  TweenTarget t;
  if (SceneObject* o = object.get()) {
    t.object = o->weak_from_this();
    t.key = o;
    t.owner = o;
  }
  return t;
}

TweenTarget TweenTarget::Of(const Ref<Image>& image) {
  TweenTarget t;
  if (Image* i = image.get()) {
    t.image = image.weak();
    // The key is the image's own address, not its object's, so tweens of an image and of the
    // object carrying it are told apart; owner is what links the two.
    t.key = i;
    t.owner = &i->gameObject();
  }
  return t;
}

bool TweenTarget::Alive() const {
  std::shared_ptr<SceneObject> o;
  std::shared_ptr<Component> c;
  return LiveObject(object, o) || LiveImage(image, c);
}

std::optional<glm::vec4> ReadChannel(const TweenTarget& target, Channel channel) {
  if (IsImageChannel(channel)) {
    std::shared_ptr<Component> hold;
    Image* image = LiveImage(target.image, hold);
    if (!image) return std::nullopt;
    const Color& c = image->color;
    return channel == Channel::ImageAlpha ? glm::vec4(c.a, 0, 0, 0) : glm::vec4(c.r, c.g, c.b, c.a);
  }
  std::shared_ptr<SceneObject> hold;
  SceneObject* object = LiveObject(target.object, hold);
  if (!object) return std::nullopt;
  const Transform& t = object->transform();
  switch (channel) {
    case Channel::LocalPositionX: return glm::vec4(t.localPosition.x, 0, 0, 0);
    case Channel::LocalPositionY: return glm::vec4(t.localPosition.y, 0, 0, 0);
    case Channel::LocalScale: return FromVec3(t.localScale);
    default: return FromVec3(t.localPosition);
  }
}

bool WriteChannel(const TweenTarget& target, Channel channel, const glm::vec4& v) {
  if (IsImageChannel(channel)) {
    std::shared_ptr<Component> hold;
    Image* image = LiveImage(target.image, hold);
    if (!image) return false;
    if (channel == Channel::ImageAlpha)
      image->color.a = v.x;
    else
      image->color = Color{v.r, v.g, v.b, v.a};
    return true;
  }
  std::shared_ptr<SceneObject> hold;
  SceneObject* object = LiveObject(target.object, hold);
  if (!object) return false;
  Transform& t = object->transform();
  switch (channel) {
    case Channel::LocalPositionX: t.localPosition.x = v.x; break;
    case Channel::LocalPositionY: t.localPosition.y = v.x; break;
    case Channel::LocalScale: t.localScale = Vec3(v); break;
    default: t.localPosition = Vec3(v); break;
  }
  return true;
}

}  // namespace hf
