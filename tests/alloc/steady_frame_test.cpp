// A steady frame of the engine allocates nothing: updates, starts, routines,
// delayed and repeating calls, tweens, events, the step watcher and the store's
// once-a-second save (its snapshot taken into reused buffers, written on the I/O
// thread) all reuse what the first frames made. This program counts every operator
// new made on the frame's thread.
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

// Saves the store once a real second, as the play-time tally does: a key too long to be
// kept inside a string, so a temporary copy of it would show.
class Saver : public Component {
  HF_COMPONENT(Saver)
 public:
  int saves = 0;
  void Start() override { StartRoutine(Tally()); }
  Routine Tally() {
    for (;;) {
      co_await WaitRealSeconds(1);
      auto& store = engine().store();
      store.SetInt(kKey, store.GetInt(kKey) + 1);
      store.Save();
      ++saves;
    }
  }
  static constexpr const char* kKey = "_secondsOfPlayTallied";
};
HF_DEFINE_COMPONENT(Saver)
void Saver::Reflect(TypeBuilder<Saver>& t) { HF_ROUTINE(t, Tally); }

namespace {

// Saves as the headless game writes them unless a test says otherwise.
class SteadyFrame : public EngineFixture {
 protected:
  void SetUp() override {
    dataDir_ = FreshDir("steady");
    BootWith(SaveWriting::InBackgroundRepeatable);
  }
  void BootWith(SaveWriting writing) {
    BootOptions o = Options();
    o.saveWriting = writing;
    Boot(o);
  }
  // Frames that allocated, with how often, over `frames` frames.
  std::vector<std::pair<int, long long>> AllocatingFrames(int frames) {
    std::vector<std::pair<int, long long>> allocating;  // frame, allocations
    allocating.reserve(static_cast<size_t>(frames));
    for (int frame = 0; frame < frames; ++frame) {
      alloc::Counting counting;
      Frames(1);
      if (counting.Made()) allocating.emplace_back(frame, counting.Made());
    }
    return allocating;
  }
  // The saver's saves, each of them on disk in the end.
  void ExpectSavesLanded(const Saver& saver, int atLeast) {
    EXPECT_GE(saver.saves, atLeast);
    ASSERT_TRUE(engine().store().Flush());
    auto saved = engine().store().GetSaved(Saver::kKey);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->i, saver.saves);
  }
};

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
  auto* saver = world().CreateObject("Saver")->AddComponent<Saver>();
  int tweenSteps = 0;
  engine().WatchSteps([&](const char* step) { tweenSteps += std::string_view(step) == "tweens"; });
  // Everything is made and has grown to its size; the save's buffers take a few saves.
  Frames(240);
  for (auto& [frame, made] : AllocatingFrames(600))
    ADD_FAILURE() << "frame " << frame << " allocated " << made << " time(s)";
  EXPECT_EQ(tweenSteps, 840);
  EXPECT_GT(busy.front()->calls, 50);
  EXPECT_GT(busy.front()->wakes, 10);
  EXPECT_EQ(busy.front()->ticks, 840);
  ExpectSavesLanded(*saver, 13);
}

// Each save waited for (as the driver does while the disk is told to fail): the frame
// waits for the I/O thread, and still allocates nothing itself.
TEST_F(SteadyFrame, WaitingForEachSaveAllocatesNothing) {
  BootWith(SaveWriting::InBackgroundWaited);
  auto* saver = world().CreateObject("Saver")->AddComponent<Saver>();
  Frames(240);
  for (auto& [frame, made] : AllocatingFrames(600))
    ADD_FAILURE() << "frame " << frame << " allocated " << made << " time(s)";
  ExpectSavesLanded(*saver, 13);
}

}  // namespace
}  // namespace hf::test
