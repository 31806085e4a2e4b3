#pragma once
// Desktop stand-in of android.content.Intent: the action, the MIME type and the
// string extras, with the real constants' values.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/bridge/desktop_java_state.h"

namespace hf {

// The values of Intent's constants on Android.
namespace intent {
inline constexpr const char* kActionSend = "android.intent.action.SEND";
inline constexpr const char* kExtraSubject = "android.intent.extra.SUBJECT";
inline constexpr const char* kExtraTitle = "android.intent.extra.TITLE";
inline constexpr const char* kExtraText = "android.intent.extra.TEXT";
}  // namespace intent

class StandInIntent : public JavaObject, public std::enable_shared_from_this<StandInIntent> {
 public:
  explicit StandInIntent(std::shared_ptr<DesktopJavaState> state) : state_(std::move(state)) {}
  std::string ClassName() const override;
  JavaValue Call(const std::string& method, const std::vector<JavaValue>& args) override;

  const std::string& action() const { return action_; }
  const std::string& type() const { return type_; }
  // Empty for an extra never put.
  std::string Extra(const std::string& key) const;

 private:
  bool PutExtra(const std::vector<JavaValue>& args);

  std::shared_ptr<DesktopJavaState> state_;
  std::string action_, type_;
  std::vector<std::pair<std::string, std::string>> extras_;
};

class StandInIntentClass : public JavaClass {
 public:
  explicit StandInIntentClass(std::shared_ptr<DesktopJavaState> state) : state_(std::move(state)) {}
  std::string Name() const override;
  JavaValue GetStatic(const std::string& field) override;
  JavaRef New(const std::vector<JavaValue>& args) override;

 private:
  std::shared_ptr<DesktopJavaState> state_;
};

}  // namespace hf
