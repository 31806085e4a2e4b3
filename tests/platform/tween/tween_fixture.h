/*
 * Gives tween tests a running engine with a fresh target object and its image, plus shortcuts to
 * the tween system and the target's transform.
 */
#pragma once
// An engine with one target object carrying an image, for tween tests.
#include <glm/glm.hpp>

#include "platform/tween/tween_system.h"
#include "platform/ui/image.h"
#include "support/engine_fixture.h"

namespace hf::test {

class TweenFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    target = world().CreateObject("Target");
    image = target->AddComponent<Image>();
  }
  TweenSystem& tweens() { return engine().Get<TweenSystem>(); }
  Vec3& position() { return target->transform().localPosition; }
  Vec3& scale() { return target->transform().localScale; }

  SceneObject* target = nullptr;
  Image* image = nullptr;
};

// Vectors get w = 0, so positions, scales and colors compare through one type.
inline glm::vec4 AsVec4(const Vec3& v) { return {v.x, v.y, v.z, 0}; }
inline glm::vec4 AsVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace hf::test
