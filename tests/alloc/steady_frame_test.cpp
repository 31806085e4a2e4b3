// A steady frame of the engine allocates nothing: updates, starts, routines,
// delayed and repeating calls, tweens, events and the step watcher all reuse what
// the first frames made. This program counts every operator new.
#include <gtest/gtest.h>

#include <string_view>

#include "platform/core/reflection.h"
#include "platform/tween/tween_system.h"
#include "support/engine_fixture.h"
#include "tools/alloc_counter/alloc_counter.h"

namespace hf::test {

// Moves, reads its world pose and its neighbours, waits in a routine and is called back.
class Busy : public Component {
  HF_COMPONENT(Busy)
 public:
  int ticks = 0;
  int calls = 0;
  int wakes = 0;
  void Start() override {
    StartRoutine(Breathe());
    InvokeRepeating("Tick", 0.1f, 0.1f);
  }
  void Update() override {
    transform().localPosition.x += 0.01f;
    sum_ += gameObject().WorldPosition().x;
    if (auto* self = gameObject().GetComponent<Busy>()) sum_ += static_cast<float>(self->ticks);
    if (engine().world().FindObjectOfType<Busy>()) ++ticks;
    sum_ += gameObject().ActiveInHierarchy();
  }
  void Tick() { ++calls; }
  Routine Breathe() {
    for (;;) {
      co_await WaitSeconds(0.25);
      ++wakes;
      co_await NextFrame();
    }
  }

 private:
  float sum_ = 0;
};
HF_DEFINE_COMPONENT(Busy)
void Busy::Reflect(TypeBuilder<Busy>& t) {
  HF_METHOD(t, Tick);
  HF_ROUTINE(t, Breathe);
}

namespace {

class SteadyFrame : public EngineFixture {};

TEST_F(SteadyFrame, AllocatesNothing) {
  auto& tweens = engine().Get<TweenSystem>();
  std::vector<Busy*> busy;
  for (int i = 0; i < 50; ++i) {
    auto* root = world().CreateObject("Root");
    auto* child = world().CreateObject("Child", root);
    busy.push_back(child->AddComponent<Busy>());
    auto* hidden = world().CreateObject("Hidden", root);
    hidden->SetActive(false);
    hidden->AddComponent<Busy>();  // never started: must cost nothing
    tweens.MoveLocalX(root, 100, 1).SetLoops(kLoopForever, LoopMode::Yoyo);
  }
  int tweenSteps = 0;
  engine().WatchSteps([&](const char* step) { tweenSteps += std::string_view(step) == "tweens"; });
  Frames(120);  // everything is made and has grown to its size
  std::vector<std::pair<int, long long>> allocating;  // frame, allocations
  allocating.reserve(600);
  for (int frame = 0; frame < 600; ++frame) {
    alloc::Counting counting;
    Frames(1);
    if (counting.Made()) allocating.emplace_back(frame, counting.Made());
  }
  for (auto& [frame, made] : allocating) ADD_FAILURE() << "frame " << frame << " allocated " << made << " time(s)";
  EXPECT_EQ(tweenSteps, 720);
  EXPECT_GT(busy.front()->calls, 50);
  EXPECT_GT(busy.front()->wakes, 10);
  EXPECT_EQ(busy.front()->ticks, 720);
}

}  // namespace
}  // namespace hf::test
