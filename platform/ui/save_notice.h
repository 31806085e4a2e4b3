#pragma once
// The one line every screen shows while the game's progress is not being saved. The
// engine keeps it; it is made the first time it is needed and survives scene loads.
#include <string>

#include "platform/core/reflection.h"
#include "platform/store/save_watch.h"

namespace hf {

class Engine;
class Text;

class SaveNotice : public Component {
  HF_COMPONENT(SaveNotice)
 public:
  bool Shown = false;
  std::string Message;
  Ref<Text> Label;
};

// Once a frame: asks the store how saving goes and shows or hides the notice.
class SaveNoticeKeeper {
 public:
  void Update(Engine& engine);

 private:
  store::SaveWatch watch_;
  Ref<SaveNotice> notice_;
  const char* shown_ = "";
};

}  // namespace hf
