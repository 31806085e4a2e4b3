#include "app/driver_test_types.h"

#include "platform/core/engine.h"

namespace hf::test {

HF_DEFINE_RECORD(TestBook)
void TestBook::Reflect(TypeBuilder<TestBook>& t) {
  t.Field("Title", &TestBook::Title);
  t.Field("Pages", &TestBook::Pages);
}

HF_DEFINE_COMPONENT(TestShelf)
void TestShelf::Reflect(TypeBuilder<TestShelf>& t) {
  t.Field("Count", &TestShelf::Count);
  t.Field("Ratio", &TestShelf::Ratio);
  t.Field("Open", &TestShelf::Open);
  t.Field("Title", &TestShelf::Title);
  t.Field("Mood", &TestShelf::Mood);
  t.Field("Tint", &TestShelf::Tint);
  t.Field("Spot", &TestShelf::Spot);
  t.Field("Panel", &TestShelf::Panel);
  t.Field("Missing", &TestShelf::Missing);
  t.Field("Cube", &TestShelf::Cube);
  t.Field("Bar", &TestShelf::Bar);
  t.Field("Caption", &TestShelf::Caption);
  t.Field("Switch", &TestShelf::Switch);
  t.Field("Items", &TestShelf::Items);
  t.Field("Books", &TestShelf::Books);
  t.Field("Paint", &TestShelf::Paint);
  t.Method("Note", &TestShelf::Note);
}

void TestShelf::Awake() {
  for (auto [title, pages] : {std::pair{"First", 120}, std::pair{"Second", 80}}) {
    auto book = std::make_shared<TestBook>();
    book->Title = title;
    book->Pages = pages;
    Books.push_back(book);
  }
}

void TestShelf::Note(std::string line) { engine().log().Write(line); }

}  // namespace hf::test
