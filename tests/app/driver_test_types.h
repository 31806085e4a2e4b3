#pragma once
// Components and records that only the driver's tests use: one field of each
// kind an expression can walk through.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/reflection.h"
#include "platform/render/material.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace hf::test {

class TestBook : public Reflectable {
  HF_RECORD(TestBook)
 public:
  std::string Title;
  int Pages = 0;
};

enum class TestMood { Calm = 0, Busy = 1 };
HF_ENUM(TestMood, {"Calm", 0}, {"Busy", 1})

class TestShelf : public Component {
  HF_COMPONENT(TestShelf)
 public:
  int Count = 3;
  float Ratio = 0.25f;
  bool Open = true;
  std::string Title = "Shelf";
  TestMood Mood = TestMood::Calm;
  Color Tint{1, 0.5f, 0, 1};
  Vec3 Spot{1, 2, 3};
  ObjectRef Panel;
  ObjectRef Missing;
  ObjectRef Cube;
  Ref<Image> Bar;
  Ref<Text> Caption;
  Ref<Button> Switch;
  std::vector<ObjectRef> Items;
  std::vector<std::shared_ptr<TestBook>> Books;
  std::shared_ptr<Material> Paint;

  // Two books, "First" and "Second".
  void Awake() override;
  void Note(std::string line);
};

// Puts TestBook and TestShelf in the type registry (scenes name them).
void RegisterDriverTestTypes();

}  // namespace hf::test
