/*
 * Checks the layer that game code asks for Java classes, as set up by the engine fixture. The
 * bridge forwards lookups to a replaceable runtime, logs a class that is not found and passes the
 * null on.
 */
#include <gtest/gtest.h>

#include "platform/bridge/desktop_java_runtime.h"
#include "platform/bridge/java_names.h"
#include "support/engine_fixture.h"

namespace hf::test {
namespace {

// What an Android build puts in place: here, one that knows no class at all.
class EmptyRuntime : public JavaRuntime {
 public:
  std::shared_ptr<JavaClass> FindClass(const std::string&) override { return nullptr; }
};

using JavaBridgeTest = EngineFixture;

TEST_F(JavaBridgeTest, OnDesktopTheStandInsAnswer) {
  auto& bridge = engine().Get<JavaBridge>();
  // The cast succeeds only if the installed runtime really is the desktop one, so this pins the
  // default choice.
  EXPECT_NE(dynamic_cast<DesktopJavaRuntime*>(&bridge.runtime()), nullptr);
  EXPECT_NE(bridge.FindClass(java::kIntentClass), nullptr);
  EXPECT_NE(bridge.FindClass(java::kPlayerActivityClass), nullptr);
}

TEST_F(JavaBridgeTest, AnUnknownClassIsLoggedAndNull) {
  EXPECT_EQ(engine().Get<JavaBridge>().FindClass("com.example.Nope"), nullptr);
  EXPECT_TRUE(engine().log().AnyContains("Java class not found: com.example.Nope"));
}

TEST_F(JavaBridgeTest, TheAppCanPutAnotherRuntimeBehindIt) {
  auto& bridge = engine().Get<JavaBridge>();
  bridge.SetRuntime(std::make_unique<EmptyRuntime>());
  EXPECT_EQ(bridge.FindClass(java::kIntentClass), nullptr);
  // Null is ignored and the runtime set before stays in place, so the bridge always has one to
  // ask.
  bridge.SetRuntime(nullptr);
  EXPECT_NE(dynamic_cast<EmptyRuntime*>(&bridge.runtime()), nullptr);
}

}  // namespace
}  // namespace hf::test
