/*
 * Runs script text against a folder of assets written by the test and hands back the exit code
 * with everything printed. SetUp makes the folders first, the test then writes its scene and
 * perhaps materials, and Run comes last, since it points the session at those files. The folder
 * path in root_ is shared by all these steps, so several runs in one test use the same assets and
 * the same data folder.
 */
#pragma once
// Runs driver scripts on asset folders written by the test itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/driver/script_runner.h"
#include "app/driver_test_types.h"
#include "app/shelf_scene.h"
#include "support/engine_fixture.h"

namespace hf::test {

struct DriverRun {
  int exit = -1;
  std::string out;
};

class DriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = FreshDir("driver");
    // An ofstream creates no folders, so this must come before WriteScene. The data folder is left
    // uncreated: a test takes its absence as proof that no session opened the store.
    std::filesystem::create_directories(root_ / "assets" / "scenes");
  }

  void WriteScene(const std::string& name, const std::string& json) {
    std::ofstream(root_ / "assets" / "scenes" / (name + ".json")) << json;
  }
  void WriteMaterials(const std::string& json) { std::ofstream(root_ / "assets" / "materials.json") << json; }
  // The shelf scene (tests/app/shelf_scene.h) as the first scene, its test types registered.
  void WriteShelfScene() {
    // The scene names these types, so they are registered before any session loads it.
    RegisterDriverTestTypes();
    WriteScene("Loading", kShelfScene);
    WriteMaterials(kShelfMaterials);
  }

  SessionOptions Options(int fps = 60) const {
    SessionOptions o;
    o.dataDir = root_ / "data";
    o.assetDir = root_ / "assets";
    // The 1.0 keeps this a floating-point division. At 60 frames a second a step is 1/60 s, so
    // "wait 1" takes 60 frames.
    o.stepSeconds = 1.0 / fps;
    return o;
  }

  DriverRun Run(const std::string& script, int fps = 60, bool verbose = false) {
    std::istringstream in(script);
    std::ostringstream out;
    DriverOptions d;
    d.verbose = verbose;
    d.out = &out;
    int exit = RunScript(Options(fps), in, "test.script", d);
    return {exit, out.str()};
  }

  std::filesystem::path root_;
};

}  // namespace hf::test
