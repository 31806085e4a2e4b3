/*
 * Makes the fields of the test record and component reachable by name, and fills in the books that
 * a scene file does not supply. Registration has to come before a scene with a TestShelf is
 * loaded. Awake then builds the list that expressions such as TestShelf.Books[1].Title walk
 * through.
 */
#include "app/driver_test_types.h"

#include "platform/engine/engine.h"

namespace hf::test {

HF_DEFINE_RECORD(TestBook)
void TestBook::Reflect(TypeBuilder<TestBook>& t) {
  HF_FIELD(t, Title);
  HF_FIELD(t, Pages);
}

HF_DEFINE_COMPONENT(TestShelf)
void TestShelf::Reflect(TypeBuilder<TestShelf>& t) {
  HF_FIELD(t, Count);
  HF_FIELD(t, Ratio);
  HF_FIELD(t, Open);
  HF_FIELD(t, Title);
  HF_FIELD(t, Mood);
  HF_FIELD(t, Tint);
  HF_FIELD(t, Spot);
  HF_FIELD(t, Panel);
  HF_FIELD(t, Missing);
  HF_FIELD(t, Cube);
  HF_FIELD(t, Bar);
  HF_FIELD(t, Caption);
  HF_FIELD(t, Switch);
  HF_FIELD(t, Items);
  HF_FIELD(t, Books);
  HF_FIELD(t, Paint);
  // Reflected as a method, so scripts reach it with call, and reading it as an expression is an
  // error.
  HF_METHOD(t, Note);
}

// Appends in order, so Books[0] is "First" with 120 pages and Books[1] is "Second" with 80. Tests
// rely on both the order and the count of 2.
void TestShelf::Awake() {
  for (auto [title, pages] : {std::pair{"First", 120}, std::pair{"Second", 80}}) {
    auto book = std::make_shared<TestBook>();
    book->Title = title;
    book->Pages = pages;
    Books.push_back(book);
  }
}

// Writes to the engine's log, which is where the log and log-count expressions find the line.
void TestShelf::Note(std::string line) { engine().log().Write(line); }

void RegisterDriverTestTypes() {
  RegisterType<TestBook>();
  RegisterType<TestShelf>();
}

}  // namespace hf::test
