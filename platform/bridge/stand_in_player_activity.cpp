/*
 * Turns startActivity on the current activity into a share. The arguments are checked, the
 * intent's fields are copied into a ShareRequest, and that is stored and then passed to the sink.
 * Calls are recorded even when nothing is shared.
 */
#include "platform/bridge/stand_in_player_activity.h"

#include "platform/bridge/java_names.h"
#include "platform/bridge/stand_in_intent.h"

namespace hf {

std::string StandInActivity::ClassName() const { return java::kPlayerActivityClass; }

JavaValue StandInActivity::Call(const std::string& method, const std::vector<JavaValue>& args) {
  state_->Record(ClassName() + "." + method, args);
  if (method == "startActivity") StartActivity(args);
  return {};
}

// Only a send intent carries something to share; others are just recorded.
void StandInActivity::StartActivity(const std::vector<JavaValue>& args) {
  if (args.size() != 1) return;
  // The cast gives null for none, a string or another object, so those end quietly below.
  auto* intent = dynamic_cast<StandInIntent*>(JavaObjectOf(args[0]).get());
  if (!intent || intent->action() != intent::kActionSend) return;
  ShareRequest request{intent->action(), intent->type(), intent->Extra(intent::kExtraSubject),
                       intent->Extra(intent::kExtraTitle), intent->Extra(intent::kExtraText)};
  // Stored before delivery, so the last share is known even without a sink.
  state_->lastShare = request;
  if (state_->sink) state_->sink->Deliver(request);
}

// state_ is declared before current_, so it is already filled when the activity copies it; `state`
// itself has been moved from.
StandInPlayerActivityClass::StandInPlayerActivityClass(std::shared_ptr<DesktopJavaState> state)
    : state_(std::move(state)), current_(std::make_shared<StandInActivity>(state_)) {}

std::string StandInPlayerActivityClass::Name() const { return java::kPlayerActivityClass; }

JavaValue StandInPlayerActivityClass::GetStatic(const std::string& field) {
  state_->RecordStatic(Name(), field);
  if (field == java::kCurrentActivityField) return current_;
  return {};
}

// Activities are made by the system, never by the game.
JavaRef StandInPlayerActivityClass::New(const std::vector<JavaValue>& args) {
  state_->Record("new " + Name(), args);
  return nullptr;
}

}  // namespace hf
