#pragma once
// A level choice on a panel of its own, with the main menu's choice rules but
// no loading or ads: the stored cash on one text, unlocked levels' buttons
// activated, no paint tint, no description, highlights not reset before the
// preselection. A completed level shows the same "Done" band as on the main menu.
#include <vector>

#include "platform/core/reflection.h"
#include "platform/ui/text.h"

namespace hf {

class LevelSelection : public Component {
  HF_COMPONENT(LevelSelection)
 public:
  Ref<Text> CurrencyText;
  std::vector<ObjectRef> Levels;  // catalog order; each with a Button, a child "Lock" and a child "Done"
  std::vector<ObjectRef> LevelButtonGlow;
  int MaxLevelUnlockedIndex = 0;

  void Awake() override;
  void Update() override;

  void SetData();
  void CheckLevelsStatus();
  void GetMaxLevelUnlockedIndex();
  void OnLevelButtonClick(int level);
};

}  // namespace hf
