/*
 * Drives the desktop substitutes for Android's Java classes the way game code would: find a class,
 * create an Intent, set its fields and pass it to startActivity on the current activity. A sink
 * given to the runtime collects the resulting shares in a vector, which the tests compare with
 * what was put in. The runtime also keeps a text record of the calls, so the order of calls in the
 * helpers is part of what is tested. LogShareSink is checked separately, without a runtime.
 */
#include <gtest/gtest.h>

#include "platform/bridge/desktop_java_runtime.h"
#include "platform/bridge/java_names.h"
#include "platform/core/log.h"

namespace hf {
namespace {

using Lines = std::vector<std::string>;

// Keeps what the desktop would show the player.
class KeepSink : public ShareSink {
 public:
  // Stores a reference, because the runtime takes ownership of the sink and the test still has to
  // see the requests afterwards.
  explicit KeepSink(std::vector<ShareRequest>& kept) : kept_(kept) {}
  void Deliver(const ShareRequest& r) override { kept_.push_back(r); }

 private:
  std::vector<ShareRequest>& kept_;
};

class DesktopJavaRuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override { runtime.SetShareSink(std::make_unique<KeepSink>(delivered)); }
  // Builds a plain text share in the usual Android order. These steps appear in the recorded
  // calls, so reordering or adding one changes what EveryCallIsRecordedInOrder must expect.
  JavaRef NewSendIntent(const std::string& text) {
    auto intentClass = runtime.FindClass(java::kIntentClass);
    auto intent = intentClass->New({});
    intent->Call("setAction", {intentClass->GetStatic("ACTION_SEND")});
    intent->Call("setType", {std::string("text/plain")});
    intent->Call("putExtra", {intentClass->GetStatic("EXTRA_TEXT"), text});
    return intent;
  }
  // Reads the static field anew on each use, which adds a line to the recorded calls.
  JavaRef Activity() {
    return JavaObjectOf(runtime.FindClass(java::kPlayerActivityClass)->GetStatic(java::kCurrentActivityField));
  }
  // Must stay above runtime, which is constructed from it; members are initialised in the order of
  // declaration.
  Log log;
  DesktopJavaRuntime runtime{log};
  std::vector<ShareRequest> delivered;
};

TEST_F(DesktopJavaRuntimeTest, IntentConstantsHaveTheirAndroidValues) {
  auto intent = runtime.FindClass("android.content.Intent");
  ASSERT_NE(intent, nullptr);
  EXPECT_EQ(*JavaString(intent->GetStatic("ACTION_SEND")), "android.intent.action.SEND");
  EXPECT_EQ(*JavaString(intent->GetStatic("EXTRA_SUBJECT")), "android.intent.extra.SUBJECT");
  EXPECT_EQ(*JavaString(intent->GetStatic("EXTRA_TITLE")), "android.intent.extra.TITLE");
  EXPECT_EQ(*JavaString(intent->GetStatic("EXTRA_TEXT")), "android.intent.extra.TEXT");
  // An unknown static field reads as the empty alternative of the value, not as an empty string.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(intent->GetStatic("ACTION_VIEW_NOPE")));
}

TEST_F(DesktopJavaRuntimeTest, OnlyTheStandInClassesExist) {
  EXPECT_EQ(runtime.FindClass("java.lang.Runtime"), nullptr);
  EXPECT_EQ(runtime.FindClass(""), nullptr);
}

TEST_F(DesktopJavaRuntimeTest, EveryCallIsRecordedInOrder) {
  auto intent = NewSendIntent("hi");
  Activity()->Call("startActivity", {intent});
  // Constants appear before the call that uses them because arguments are evaluated first. Strings
  // are recorded in quotes and objects by class name, and the FindClass lookups leave no line.
  EXPECT_EQ(runtime.Calls(), (Lines{
                                 "new android.content.Intent()",
                                 "static android.content.Intent.ACTION_SEND",
                                 "android.content.Intent.setAction(\"android.intent.action.SEND\")",
                                 "android.content.Intent.setType(\"text/plain\")",
                                 "static android.content.Intent.EXTRA_TEXT",
                                 "android.content.Intent.putExtra(\"android.intent.extra.TEXT\", \"hi\")",
                                 "static com.huefire.player.PlayerActivity.currentActivity",
                                 "com.huefire.player.PlayerActivity.startActivity(android.content.Intent)",
                             }));
}

TEST_F(DesktopJavaRuntimeTest, StartingASendIntentDeliversItsTexts) {
  auto intent = NewSendIntent("Message");
  auto intentClass = runtime.FindClass(java::kIntentClass);
  intent->Call("putExtra", {intentClass->GetStatic("EXTRA_SUBJECT"), std::string("Subject")});
  intent->Call("putExtra", {intentClass->GetStatic("EXTRA_TITLE"), std::string("Title")});
  // EXTRA_TEXT was already set to "Message" by the helper; putting it again replaces the value, so
  // only "Message 2" is delivered.
  intent->Call("putExtra", {intentClass->GetStatic("EXTRA_TEXT"), std::string("Message 2")});
  Activity()->Call("startActivity", {intent});
  ASSERT_EQ(delivered.size(), 1u);
  // Joined puts action, type, subject, title and text in that order, so this one comparison also
  // catches two swapped extras.
  EXPECT_EQ(delivered[0].Joined(), "android.intent.action.SEND|text/plain|Subject|Title|Message 2");
  ASSERT_TRUE(runtime.LastShare());
  EXPECT_EQ(runtime.LastShare()->text, "Message 2");
}

TEST_F(DesktopJavaRuntimeTest, SettersReturnTheSameIntent) {
  auto intent = runtime.FindClass(java::kIntentClass)->New({});
  // Setters return the object they were called on, as Android's do, which permits chained calls.
  // Without its argument the setter returns the empty value instead.
  auto same = JavaObjectOf(intent->Call("setType", {std::string("text/plain")}));
  EXPECT_EQ(same, intent);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(intent->Call("setType", {})));
}

// Tries an Intent with another action, an argument that is no Intent and no argument at all. None
// may reach the sink or be remembered as the last share.
TEST_F(DesktopJavaRuntimeTest, WhatIsNotASendIntentSharesNothing) {
  auto intent = runtime.FindClass(java::kIntentClass)->New({});
  intent->Call("setAction", {std::string("android.intent.action.VIEW")});
  Activity()->Call("startActivity", {intent});
  Activity()->Call("startActivity", {std::string("not an intent")});
  Activity()->Call("startActivity", {});
  EXPECT_TRUE(delivered.empty());
  EXPECT_FALSE(runtime.LastShare());
}

TEST_F(DesktopJavaRuntimeTest, TheGameCannotMakeActivitiesOrIntentsWithArguments) {
  EXPECT_EQ(runtime.FindClass(java::kPlayerActivityClass)->New({}), nullptr);
  // Only the constructor without arguments is supported; others give null, so a caller has to
  // check the result of New.
  EXPECT_EQ(runtime.FindClass(java::kIntentClass)->New({std::string("x")}), nullptr);
}

TEST(LogShareSink, WritesTheShareOnOneLogLine) {
  Log log;
  LogShareSink(log).Deliver({"android.intent.action.SEND", "text/plain", "S", "T", "line1\nline2"});
  ASSERT_EQ(log.Lines().size(), 1u);
  // The line break inside the text is written as \x0a, which keeps a shared text from starting a
  // log line of its own.
  EXPECT_EQ(log.Lines()[0], "Share: \"line1\\x0aline2\" (subject \"S\", title \"T\", text/plain)");
}

}  // namespace
}  // namespace hf
