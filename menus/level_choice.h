#pragma once
// What the main menu's levels panel and the stand-alone LevelSelection share:
// highlights by index, the preselection of the highest unlocked level and the
// mark on a completed level's button.
#include <algorithm>
#include <vector>

#include "menus/menu_steps.h"

namespace hf {

inline void SetGlowShown(const std::vector<ObjectRef>& glows, int i, bool shown) {
  if (i >= 0 && i < static_cast<int>(glows.size())) SetShown(glows[i], shown);
}

inline size_t LevelCount(const GameManager& game, const std::vector<ObjectRef>& buttons) {
  return std::min(buttons.size(), game.LevelsDataList.size());
}

// Nothing stores a win as such; a win opens the next level, so a level whose
// next one is open has been completed (the last level never shows it).
inline bool LevelCompleted(const GameManager& game, size_t i) {
  const auto& levels = game.LevelsDataList;
  return i + 1 < levels.size() && levels[i + 1] && !levels[i + 1]->IsLocked;
}

// The button's "Done" band (mainmenu/level_done_band.json) over its paint.
inline void ShowCompleted(SceneObject& button, bool completed) {
  if (auto* done = button.FindChild("Done")) done->SetActive(completed);
}

// Levels unlock in catalog order, so the last unlocked one is just before the
// first locked one. It is highlighted and becomes the selected level; returns
// its index, -1 when none is unlocked.
inline int PreselectHighestUnlocked(GameManager& game, const std::vector<ObjectRef>& buttons,
                                    const std::vector<ObjectRef>& glows) {
  size_t count = LevelCount(game, buttons);
  size_t k = 0;
  while (k < count && !game.LevelsDataList[k]->IsLocked) ++k;
  int last = static_cast<int>(k) - 1;
  if (k == 0) return last;
  SetGlowShown(glows, last, true);
  game.SelectedLevel = game.LevelsDataList[k - 1];
  return last;
}

}  // namespace hf
