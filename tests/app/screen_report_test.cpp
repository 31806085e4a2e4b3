// show: what a person following a run sees.
#include "app/driver/screen_report.h"

#include <gtest/gtest.h>

#include "app/driver_test_support.h"

namespace hf::test {
namespace {

// Adds no setup of its own: each test writes the scene whose report it checks.
class Show : public DriverTest {};

// Top stands first in the file but has sortingOrder 5, so Main is reported before it. An inactive
// text, a disabled one and one 5000 units off to the side are left out. A button that cannot be
// used is still listed, with the reason in brackets, and a button with several handlers names them
// in binding order.
TEST_F(Show, ListsVisibleTextsAndButtonsOfEachCanvasInDrawOrder) {
  WriteScene("Loading", R"({"objects": [
    {"name": "Top", "components": [{"type": "Canvas", "fields": {"sortingOrder": 5}}], "children": [
      {"name": "Note", "rect": {"size": [400, 100]}, "components": [{"type": "Text", "fields": {"text": "on top"}}]}]},
    {"name": "Main", "components": [{"type": "Canvas"}], "children": [
      {"name": "Title", "rect": {"size": [400, 100]}, "components": [{"type": "Text", "fields": {"text": "Huefire"}}]},
      {"name": "Gone", "active": false, "components": [{"type": "Text", "fields": {"text": "inactive"}}]},
      {"name": "Away", "position": [5000, 0], "components": [{"type": "Text", "fields": {"text": "off screen"}}]},
      {"name": "Muted", "components": [{"type": "Text", "enabled": false, "fields": {"text": "disabled"}}]},
      {"name": "Play", "position": [0, -200], "rect": {"size": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "onClick": [
         {"handler": "DriverProbe.SetLabel", "arg": "go"}, {"handler": "DriverProbe.Increment"}]}]},
      {"name": "Shut", "position": [0, -400], "rect": {"size": [200, 100]},
       "components": [{"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}]}]},
    {"name": "Probe", "components": [{"type": "DriverProbe"}]}
  ]})");
  // The frame comes first because show starts no scene by itself.
  auto run = Run("frames 1\nshow\n");
  EXPECT_EQ(run.exit, 0);
  // Compares the entire output, so a hidden text that slipped into the report would fail the test
  // as surely as a wrong order.
  EXPECT_EQ(run.out,
            "scene: Loading\n"
            "canvas Main\n"
            "  text Main/Title: \"Huefire\"\n"
            "  button Main/Play: DriverProbe.SetLabel \"go\", DriverProbe.Increment\n"
            "  button Main/Shut: (no handler) (not interactable)\n"
            "canvas Top\n"
            "  text Top/Note: \"on top\"\n");
}

// The first show comes before any frame and must neither run one nor load the scene, hence "(none
// yet)". After one frame the name is known, and with no canvas nothing follows it.
TEST_F(Show, ASceneWithoutACanvasShowsOnlyItsName) {
  WriteScene("Loading", R"({"objects": [{"name": "Thing"}]})");
  auto run = Run("show\nframes 1\nshow\n");
  EXPECT_EQ(run.exit, 0);
  EXPECT_EQ(run.out, "scene: (none yet)\nscene: Loading\n");
}

}  // namespace
}  // namespace hf::test
