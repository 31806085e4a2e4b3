// Reading expressions on a live scene: every kind of step a chain can take,
// and the errors that name what is unknown.
#include <gtest/gtest.h>

#include <sstream>

#include "app/driver/expression.h"
#include "app/driver/value_text.h"
#include "app/driver_test_support.h"
#include "app/driver_test_types.h"
#include "app/shelf_scene.h"

namespace hf::test {
namespace {

// Keeps one session alive and reads from it directly, with no script runner between. The context
// is built from the session and the stream, and is declared last so that it is destroyed first.
class ExpressionRead : public DriverTest {
 protected:
  void SetUp() override {
    DriverTest::SetUp();
    WriteShelfScene();
    // The session is made after the scene and materials are on disk. EnsureSceneStarted then
    // brings the shelf to life, without which the class paths would have no instance to read.
    session_ = std::make_unique<GameSession>(Options());
    ctx_ = std::make_unique<DriverContext>(*session_, out_);
    ctx_->EnsureSceneStarted();
  }

  // Parses and reads in one step. A syntax error comes back as a failed Reading marked "parse: ",
  // so a caller checks one result for both kinds of failure.
  Reading Read(const std::string& text) {
    Expression e;
    auto err = ParseExpression(TokenizeLine(text).tokens, e);
    if (!err.empty()) return Reading::Fail("parse: " + err);
    return e.read(*ctx_);
  }

  std::ostringstream out_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<DriverContext> ctx_;
};

struct ReadCase {
  const char* expr;
  const char* text;
};

// Compares the text form of each value, which differs by type: the colour Tint prints three
// decimals per part, "1.000,0.500,0.000,1.000", while its single part .g prints as the plain
// number "0.5". Absent and missing are values here, not errors.
TEST_F(ExpressionRead, ReadsEveryKindOfStep) {
  const ReadCase cases[] = {
      {"scene", "Loading"},
      {"timescale", "1"},
      {"TestShelf.Count", "3"},
      {"TestShelf.Ratio", "0.25"},
      {"TestShelf.Open", "true"},
      {"TestShelf.Title", "Shelf"},
      {"TestShelf.Mood", "Calm"},
      {"TestShelf.Tint", "1.000,0.500,0.000,1.000"},
      {"TestShelf.Tint.g", "0.5"},
      {"TestShelf.Spot.y", "2"},
      {"TestShelf.Books.count", "2"},
      {"TestShelf.Books[1].Title", "Second"},
      {"TestShelf.Books[0].Pages", "120"},
      {"TestShelf.Items.count", "2"},
      {"TestShelf.Items[0].name", "Item0"},
      {"TestShelf.Items[0].localPosition.x", "-300"},
      {"TestShelf.Items[0].localPosition.y", "5"},
      {"TestShelf.Items[0].localScale.z", "2"},
      {"TestShelf.Items[1].activeSelf", "false"},
      {"TestShelf.Items[1].activeInHierarchy", "false"},
      {"TestShelf.Panel.activeSelf", "true"},
      {"TestShelf.Panel.name", "Panel"},
      {"TestShelf.Panel.color", "0.200,0.400,0.600,1.000"},
      // A reference to the caption's Text reads the text's own colour, not a neighbour's.
      {"TestShelf.Caption.text", "Hello"},
      {"TestShelf.Caption.color", "0.000,0.000,0.000,1.000"},
      {"TestShelf.Bar.fillAmount", "0.5"},
      {"TestShelf.Bar.enabled", "false"},
      {"TestShelf.Switch.interactable", "false"},
      {"TestShelf.Paint.color", "1.000,0.000,0.000,1.000"},
      {"TestShelf.Paint.name", "Paint"},
      {"TestShelf.Cube.color", "1.000,0.000,0.000,1.000"},
      {"TestShelf.Instance", "present"},
      // The live instance may sit on an inactive object.
      {"DriverProbe.Instance", "present"},
      {"DriverProbe.Count", "0"},
      // A known class with no live instance, or a reference to nothing, reads absent.
      {"Camera.Instance", "absent"},
      {"Camera.fieldOfView", "absent"},
      {"TestBook.Title", "absent"},
      {"TestShelf.Missing", "absent"},
      {"TestShelf.Missing.name", "absent"},
      {"DriverProbe.Label.text", "absent"},
      {"pref Nothing", "missing"},
      {"pref-saved Nothing", "missing"},
      {"log-count \"no such line\"", "0"},
  };
  // The ok() check comes first because a failed reading would otherwise show up only as a puzzling
  // text mismatch. EXPECT lets the loop go on, so one run reports all the cases that differ.
  for (auto& c : cases) {
    Reading r = Read(c.expr);
    EXPECT_TRUE(r.ok()) << c.expr << ": " << r.error;
    EXPECT_EQ(DriverText(r.value), c.text) << c.expr;
  }
}

// The caption sits at Canvas/Panel/Caption, so destroying the panel takes it along. Both readings
// must come out absent: the direct reference, and the chain that goes on to .text through a dead
// one.
TEST_F(ExpressionRead, DestroyedReferenceReadsAbsent) {
  auto* panel = session_->engine().world().FindByPath("Canvas/Panel");
  session_->engine().world().Destroy(panel);
  // Carries out the pending destruction now, since no frame runs in this test to do it.
  session_->engine().world().FlushDestroyed();
  EXPECT_EQ(DriverText(Read("TestShelf.Panel").value), "absent");
  EXPECT_EQ(DriverText(Read("TestShelf.Caption.text").value), "absent");
}

// Shared by the two tests below, one for errors met on reading and one for errors met on parsing.
struct ErrorCase {
  const char* expr;
  const char* error;  // a part of the message
};

// These expressions are well formed and fail only against the real types and values. A field name
// is checked even where no instance lives, so Camera.fieldOfVew is an error while
// Camera.fieldOfView reads absent. An index past the end is an error too: with two books, [0] and
// [1] are the valid ones.
TEST_F(ExpressionRead, UnknownNamesAreErrorsThatSuggestNearbyNames) {
  // Each entry checks one part of a message, so TestShelf.Cont appears twice: once for the
  // suggestion and once for the class it names.
  const ErrorCase cases[] = {
      {"Shelf.Count", "unknown class \"Shelf\""},
      {"TestShelf.Cont", "unknown field \"Cont\" (did you mean Count"},
      {"TestShelf.Cont", "of TestShelf"},
      {"TestShelf.Note", "Note is an operation (use call)"},
      // No live Camera, but a misspelt field is still caught.
      {"Camera.fieldOfVew", "unknown field \"fieldOfVew\" (did you mean fieldOfView"},
      {"TestShelf.Panel.txt", "unknown property \"txt\" (did you mean text"},
      {"TestShelf.Books[0].Titel", "unknown field \"Titel\" (did you mean Title"},
      {"TestShelf.Spot.w", "unknown part of a vector \"w\""},
      {"TestShelf.Books[5]", "index [5] is past the end of a list of 2"},
      {"TestShelf.Books.size", "a list has .count or [i], not .size"},
      {"TestShelf.Count.x", ".x cannot follow the value 3"},
      {"TestShelf.Count[0]", "[0] follows a list"},
      {"TestShelf.Caption.fillAmount", "has no image to read .fillAmount from"},
      {"TestShelf.Items[0].text", "object Item0 has no text"},
  };
  for (auto& c : cases) {
    Reading r = Read(c.expr);
    EXPECT_FALSE(r.ok()) << c.expr << " read " << DriverText(r.value);
    // Looks for a part rather than the whole, so further suggestions after the first do not break
    // the test.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.expr << ": " << r.error;
  }
}

// These fail in ParseExpression, before the scene is looked at. An unknown class is different:
// "Shelf.Count" has the right form and fails only when read, while a bare "TestShelf" has no step
// after the class and does not parse.
TEST_F(ExpressionRead, MalformedExpressionsDoNotParse) {
  const ErrorCase cases[] = {
      {"TestShelf", "unknown expression \"TestShelf\""},
      {"TestShelf.", "a name must follow '.'"},
      {"TestShelf.Books[x]", "expected [index] with a whole number"},
      {"TestShelf.Books[1", "expected [index]"},
      {"TestShelf.Count extra", "unexpected \"extra\" after TestShelf.Count"},
      {"TestShelf.Panel.Instance", ".Instance only follows a class name"},
      {"pref", "pref takes 1 argument"},
      {"scene now", "scene takes 0 arguments"},
      {"\"quoted\"", "cannot start with quoted text"},
  };
  for (auto& c : cases) {
    Expression e;
    // Calls the parser directly instead of Read, so an error that came up only on reading could
    // not pass for a syntax error. If an expression were accepted, err would be empty and the
    // search below would fail the case.
    auto err = ParseExpression(TokenizeLine(c.expr).tokens, e);
    EXPECT_NE(err.find(c.error), std::string::npos) << c.expr << ": " << err;
  }
}

}  // namespace
}  // namespace hf::test
