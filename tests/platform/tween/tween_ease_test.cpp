// Easing kinds as scene files name them, applied by running tweens.
#include <ostream>
#include <string>

#include "platform/core/reflection.h"
#include "platform/tween/ease_field.h"
#include "tween_fixture.h"

namespace hf::test {
namespace {

// Exists only to carry an Ease through scene loading, so the tests get the value as a scene file
// would set it.
class EaseHolder : public Component {
  HF_COMPONENT(EaseHolder)
 public:
  Ease ease = kDefaultEase;
};
HF_DEFINE_COMPONENT(EaseHolder)
void EaseHolder::Reflect(TypeBuilder<EaseHolder>& t) { HF_FIELD(t, ease); }

std::vector<std::string> AllEaseNames() {
  std::vector<std::string> names;
  // The null pointer is never read; its type alone tells EnumInfoOf which enum is meant.
  for (auto& [name, value] : EnumInfoOf(static_cast<Ease*>(nullptr)).values) names.push_back(name);
  return names;
}

class EaseByName : public TweenFixture, public testing::WithParamInterface<std::string> {
 protected:
  Ease LoadedEase() {
    // The type has to be registered before a scene that names it is loaded.
    RegisterType<EaseHolder>();
    // clang-format off
    auto objects = Scene(R"({"objects": [{"name": "Holder", "components": [
        {"type": "EaseHolder", "fields": {"ease": ")" + GetParam() + R"("}}]}]})");
    // clang-format on
    return objects.front()->GetComponent<EaseHolder>()->ease;
  }
};

TEST_P(EaseByName, SceneFilesSelectTheKindByItsName) { EXPECT_EQ(LoadedEase(), EaseFromName(GetParam())); }

// Two restarting cycles: the second begins exactly on the start value (the
// curve at 0) and the last ends exactly on the end value (the curve at 1).
TEST_P(EaseByName, HitsStartAndEndExactlyAtTheCycleEnds) {
  const Ease ease = LoadedEase();
  position() = {0.1f, 0, 0};
  tweens().MoveLocalX(target, 0.7f, 1).SetEase(ease).SetLoops(2, LoopMode::Restart);
  // At 60 frames a second this is the middle of the first cycle. The next 30 frames reach the
  // boundary between cycles, and the last 60 reach the end.
  Frames(30);
  EXPECT_FLOAT_EQ(position().x, 0.1f + 0.6f * Evaluate(ease, 0.5f)) << "the curve is applied midway";
  Frames(30);
  EXPECT_EQ(position().x, 0.1f);
  Frames(60);
  EXPECT_EQ(position().x, 0.7f);
}

// The ease names serve directly as test names, so they must be valid there: letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, EaseByName, testing::ValuesIn(AllEaseNames()), [](const auto& p) { return p.param; });

TEST(EaseNames, EveryKindHasAName) {
  // The loop below indexes without bounds checks, so a wrong size must stop the test first.
  ASSERT_EQ(AllEaseNames().size(), static_cast<size_t>(kEaseCount));
  // Names must come in the order of the enum values, which run from 0 without gaps.
  for (int i = 0; i < kEaseCount; ++i) EXPECT_EQ(EaseFromName(AllEaseNames()[i]), static_cast<Ease>(i));
}

TEST_F(TweenFixture, UnknownEaseNameIsASceneError) {
  EXPECT_THROW(Scene(R"({"objects": [{"name": "Holder", "components": [
      {"type": "EaseHolder", "fields": {"ease": "OutWobble"}}]}]})"),
               SceneError);
}

TEST_F(TweenFixture, TweensWithoutAnEaseUseTheDefaultCurve) {
  tweens().MoveLocalX(target, 1, 1);
  Frames(15);
  // Moving from 0 to 1 makes the position equal the eased fraction, here at 15 of 60 frames.
  EXPECT_FLOAT_EQ(position().x, Evaluate(kDefaultEase, 0.25f));
}

TEST_F(TweenFixture, InitSetsTheCurveOfLaterTweens) {
  tweens().Init({.defaultEase = Ease::Linear});
  tweens().MoveLocalX(target, 1, 1);
  // Init without options restores the default curve, but the tween already running on x keeps
  // Linear.
  tweens().Init();
  tweens().MoveLocalY(target, 1, 1);
  Frames(15);
  EXPECT_FLOAT_EQ(position().x, 0.25f);
  EXPECT_FLOAT_EQ(position().y, Evaluate(kDefaultEase, 0.25f));
}

}  // namespace
}  // namespace hf::test
