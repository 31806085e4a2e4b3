/*
 * Lets a test watch and steer what the kit asks of the game. KitFixture starts the engine, hands
 * it the hooks and keeps a plain pointer to them, so a test sets an answer or a callback, runs
 * frames and then reads what was recorded.
 */
#pragma once
// Stands in for the game: records every call the kit makes and answers the
// weapon-slot question with a chosen slot.
#include <functional>
#include <optional>
#include <vector>

#include "platform/kit/shooter_kit_hooks.h"
#include "support/engine_fixture.h"

namespace hf::test {

struct RecordingHooks : ShooterKitHooks {
  int enemyDeaths = 0;
  std::vector<float> hits;
  std::vector<std::vector<AudioSource*>> playerStarts;
  int slotQuestions = 0;
  std::optional<int> slotAnswer;
  std::function<void()> onSlotQuestion;
  std::function<void(float)> onHit;

  void EnemyDied() override { ++enemyDeaths; }
  void PlayerHit(float remaining) override {
    hits.push_back(remaining);
    if (onHit) onHit(remaining);
  }
  void PlayerStarted(const std::vector<AudioSource*>& sources) override { playerStarts.push_back(sources); }
  std::optional<int> WeaponSlotToSelect() override {
    ++slotQuestions;
    // Runs before the answer is read, so a callback can still change the reply to this very
    // question.
    if (onSlotQuestion) onSlotQuestion();
    return slotAnswer;
  }
};

class KitFixture : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    auto made = std::make_unique<RecordingHooks>();
    // The pointer is taken before the move because ownership then passes to the link; it must not
    // be used once the link lets the hooks go.
    hooks = made.get();
    engine().Get<ShooterKitLink>().Install(std::move(made));
  }
  template <class T>
  T& Only() {
    auto* c = world().FindObjectOfType<T>(true);
    EXPECT_NE(c, nullptr);
    return *c;
  }

  RecordingHooks* hooks = nullptr;
};

}  // namespace hf::test
