#pragma once
#include <string>

#include "platform/ui/graphic.h"

namespace hf {

enum class TextAlign { Left = 0, Center = 1, Right = 2 };
HF_ENUM(TextAlign, {"Left", 0}, {"Center", 1}, {"Right", 2})

class Text : public Graphic {
  HF_COMPONENT(Text)
 public:
  Text() { raycastTarget = false; }  // labels never swallow a click meant for what is under them
  std::string text;
  int fontSize = 40;
  TextAlign alignment = TextAlign::Center;
};

}  // namespace hf
