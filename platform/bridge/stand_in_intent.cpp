#include "platform/bridge/stand_in_intent.h"

#include <array>

#include "platform/bridge/java_names.h"

namespace hf {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 4> kStatics = {{
    {"ACTION_SEND", intent::kActionSend},
    {"EXTRA_SUBJECT", intent::kExtraSubject},
    {"EXTRA_TITLE", intent::kExtraTitle},
    {"EXTRA_TEXT", intent::kExtraText},
}};

// `out` changes only on success, so a bad call leaves the earlier action or type in place.
bool OneString(const std::vector<JavaValue>& args, std::string& out) {
  if (args.size() != 1 || !JavaString(args[0])) return false;
  out = *JavaString(args[0]);
  return true;
}

}  // namespace

std::string StandInIntent::ClassName() const { return java::kIntentClass; }

// Setters return the intent itself, as Java's builder-style Intent does.
JavaValue StandInIntent::Call(const std::string& method, const std::vector<JavaValue>& args) {
  // Recorded before the arguments are checked, so unknown methods and refused calls show up too.
  state_->Record(ClassName() + "." + method, args);
  bool ok = false;
  if (method == "setAction")
    ok = OneString(args, action_);
  else if (method == "setType")
    ok = OneString(args, type_);
  else if (method == "putExtra")
    ok = PutExtra(args);
  if (!ok) return {};
  // Needs an owning shared_ptr, which New provides; an intent on the stack would throw here.
  return JavaRef(shared_from_this());
}

bool StandInIntent::PutExtra(const std::vector<JavaValue>& args) {
  if (args.size() != 2 || !JavaString(args[0]) || !JavaString(args[1])) return false;
  // Putting a key again replaces its value in place, so each key is held once.
  for (auto& [key, value] : extras_)
    if (key == *JavaString(args[0])) return value = *JavaString(args[1]), true;
  extras_.emplace_back(*JavaString(args[0]), *JavaString(args[1]));
  return true;
}

std::string StandInIntent::Extra(const std::string& key) const {
  for (auto& [k, v] : extras_)
    if (k == key) return v;
  return "";
}

std::string StandInIntentClass::Name() const { return java::kIntentClass; }

JavaValue StandInIntentClass::GetStatic(const std::string& field) {
  state_->RecordStatic(Name(), field);
  for (auto& [name, value] : kStatics)
    if (field == name) return std::string(value);
  return {};
}

JavaRef StandInIntentClass::New(const std::vector<JavaValue>& args) {
  state_->Record("new " + Name(), args);
  if (!args.empty()) return nullptr;
  return std::make_shared<StandInIntent>(state_);
}

}  // namespace hf
