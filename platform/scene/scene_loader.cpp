/*
 * Builds scene objects from JSON text in two passes. The first walks includes, children and
 * copies, creates the objects with their transforms and components, and puts the components'
 * fields and click bindings aside. The second applies the fields and then the clicks once the
 * objects exist, so a click may name a target that stands later in the text. The world is told
 * when a build begins and ends, and a failure in between destroys what was created before the
 * exception goes on to the caller. Shared materials are read from a file of their own through the
 * same size-limited read and parse.
 */
#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/audio/audio_assets.h"
#include "platform/core/reflection.h"
#include "platform/engine/engine.h"
#include "platform/files/bounded_file.h"
#include "platform/render/material.h"
#include "platform/scene/json_where.h"
#include "platform/scene/scene_values.h"
#include "platform/scene/scene_vars.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace hf {

using json = nlohmann::json;

namespace {

using Vars = SceneVars;

// Deeper objects are refused: each level is built by a call of its own.
constexpr int kMaxObjectNesting = 32;
// More copies and objects than any scene needs: a typo, or copies inside
// copies, should not build a million objects.
constexpr int64_t kMaxCopies = 1000;
// The copy limit holds for one entry, and nested entries multiply: 1000 copies of 1000 copies is a
// million. This total is therefore checked before each object is created.
constexpr size_t kMaxSceneObjects = 20000;
// Scene files are tens of KB; far bigger is not one of ours.
constexpr size_t kMaxSceneFileBytes = size_t{8} << 20;
// Keys of an object entry; "copies", "vars" and "step" only with a copy count.
constexpr const char* kObjectKeys[] = {"name", "active",     "position", "rotation",         "scale",
                                       "rect", "components", "children", "surviveSceneLoads"};
constexpr const char* kCopyKeys[] = {"copies", "vars", "step"};

template <size_t N>
bool IsOneOf(const std::string& key, const char* const (&names)[N]) {
  return std::find(std::begin(names), std::end(names), key) != std::end(names);
}

std::string ReadFile(const std::filesystem::path& file);
json ParseJson(const std::string& text, const std::string& source);

// Fields waiting for the second pass. The JSON is a copy because the substituted entry it came
// from is gone by then, and `where` is kept because the builder's current place has moved on.
struct PendingFields {
  Component* component;
  json fields;
  std::string where;
};

struct PendingClicks {
  Button* button;
  json bindings;
  std::string where;
};

// Builds one scene and is then done with: the lists of created objects and pending work are not
// cleared between builds, so a second Build on the same instance would apply the first one's work
// again.
class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::string source, std::filesystem::path dir)
      : engine_(engine), file_(std::move(source)), dir_(std::move(dir)) {}

  std::vector<SceneObject*> Build(const json& doc) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      Fail(file_, "the file needs an \"objects\" list");
    // The shape check comes before this, so a document without an object list fails with no build
    // to close.
    engine_.world().BeginBuild();
    try {
      BuildIncludes(doc, 0);
      for (auto& spec : doc["objects"]) BuildObject(spec, nullptr, {}, 0);
      for (auto& p : fields_) ApplyFields(p);
      for (auto& p : clicks_) ApplyClicks(p);
    } catch (const json::exception& e) {
      // A value of a type nobody checked for: still say where it was.
      Abandon();
      // An exception thrown inside a handler is not caught by the handler beside it, so this one
      // leaves Build directly and Abandon runs once.
      Fail(context_, e.what());
    } catch (...) {
      // Errors raised by Fail already name their place and pass through unchanged after the
      // clean-up.
      Abandon();
      throw;
    }
    engine_.world().EndBuild(created_);
    return created_;
  }

 private:
  // Closes the build with an empty list, then removes the objects made so far. The flush waits
  // until the loop is over because created_ holds plain pointers to parents and children alike.
  void Abandon() {
    engine_.world().EndBuild({});
    for (auto* o : created_) engine_.world().Destroy(o);
    engine_.world().FlushDestroyed();
  }

  // "include": scene fragments whose objects join this scene, before its own objects.
  void BuildIncludes(const json& doc, int depth) {
    // The main file is depth 0. A file at depth 5 is still read, but an "include" of its own is
    // refused, which also ends a file that includes itself.
    if (!doc.contains("include")) return;
    if (depth > 4) Fail(file_, "includes nest too deep");
    if (!doc["include"].is_array()) Fail(file_, "\"include\" must be a list of file names");
    for (auto& inc : doc["include"]) {
      // ReadFragment changes file_, so it is put back after each fragment. The nested call does
      // the same, which leaves file_ naming this fragment again when its own objects are built.
      std::string outer = file_;
      json part = ReadFragment(inc);
      BuildIncludes(part, depth + 1);
      for (auto& spec : part["objects"]) BuildObject(spec, nullptr, {}, 0);
      file_ = outer;
    }
  }

  // {"include": "file.json"} in a children list: the fragment's objects become children there.
  void BuildFragment(const json& file, SceneObject* parent, const Vars& vars, int depth) {
    // Counts the fragments open inside one another, not those read in total: the count goes down
    // again at the end, so any number of siblings may stand side by side.
    if (++fragmentDepth_ > 8) Fail(Here(parent), "includes nest too deep");
    std::string outer = file_;
    json part = ReadFragment(file);
    // The variables and depth are handed on unchanged: a fragment inside a copied object sees that
    // copy's values, and its objects count as standing where the include entry stood.
    for (auto& spec : part["objects"]) BuildObject(spec, parent, vars, depth);
    file_ = outer;
    --fragmentDepth_;
  }

  // Reads the fragment and makes it the file that messages name.
  json ReadFragment(const json& inc) {
    if (!inc.is_string()) Fail(file_, "\"include\" takes file names");
    auto rel = std::filesystem::path(inc.get<std::string>());
    // Normalising first folds inner steps, so "ui/../hud.json" becomes "hud.json" and passes,
    // while "ui/../../hud.json" becomes "../hud.json" and is refused.
    if (rel.is_absolute() || rel.lexically_normal().string().rfind("..", 0) == 0)
      Fail(file_, "include \"" + rel.string() + "\" must stay inside the scenes folder");
    // dir_ stays the same throughout a build, so a name inside a nested fragment is also resolved
    // from the main scene's folder, not from the fragment's own.
    json part = ParseJson(ReadFile(dir_ / rel), rel.string());
    file_ = rel.string();
    if (!part.is_object() || !part.value("objects", json::array()).is_array())
      Fail(file_, "a fragment needs an \"objects\" list");
    // With the list filled in here, callers can loop over "objects" without checking for it.
    if (!part.contains("objects")) part["objects"] = json::array();
    return part;
  }

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw SceneError(where + ": " + what);
  }

  // The current file and, below the top, the object being built.
  std::string Here(const SceneObject* object) const { return object ? file_ + ": object " + object->Path() : file_; }

  // For one copy of an object with "copies" the copy keys are already dealt
  // with, and `position`, when given, replaces the entry's own.
  void BuildObject(const json& raw, SceneObject* parent, const Vars& vars, int depth, bool isCopy = false,
                   const json* position = nullptr) {
    // Until the object exists, its parent is the nearest place a message can name.
    context_ = Here(parent);
    if (!raw.is_object()) Fail(Here(parent), "an object entry must be a JSON object");
    if (depth >= kMaxObjectNesting)
      Fail(Here(parent), "objects nest deeper than " + std::to_string(kMaxObjectNesting) + " levels");
    if (raw.contains("include") && !raw.contains("name")) return BuildFragment(raw["include"], parent, vars, depth);
    // BuildCopies calls back with isCopy set, so the "copies" key still in the entry does not lead
    // here a second time.
    if (raw.contains("copies") && !isCopy) return BuildCopies(raw, parent, vars, depth);
    if (!raw.contains("name") || !raw["name"].is_string()) Fail(Here(parent), "an object needs a \"name\"");
    json spec = json::object();
    for (auto& [key, value] : raw.items()) {
      // Children are left out of the substitution because each is substituted when it is built. A
      // child with "copies" sets its own {n} and {i}; replacing them here would fix them to the
      // outer copy's numbers.
      if (key == "children" || (isCopy && IsOneOf(key, kCopyKeys))) continue;
      if (!IsOneOf(key, kObjectKeys))
        Fail(Here(parent), "object " + raw["name"].get<std::string>() + ": unknown key \"" + key + "\"");
      spec[key] = Substitute(value, vars);
    }
    if (position) spec["position"] = *position;
    // Checked again because a variable put in for the name may hold something other than text.
    if (!spec["name"].is_string()) Fail(Here(parent), "an object's \"name\" must be text");
    if (created_.size() >= kMaxSceneObjects)
      Fail(Here(parent), "the scene would hold more than " + std::to_string(kMaxSceneObjects) + " objects");
    auto* obj = engine_.world().CreateObject(spec["name"].get<std::string>(), parent);
    // Recorded before anything else can fail, so Abandon finds the object even when its own
    // transform or components are wrong.
    created_.push_back(obj);
    std::string where = Here(obj);
    context_ = where;
    ApplyTransform(*obj, spec, where);
    // "rect" is short for a RectTransform component with these fields. It is added ahead of the
    // listed components, and its fields wait for the second pass like the others.
    if (spec.contains("rect")) AddComponent(*obj, json{{"type", "RectTransform"}, {"fields", spec["rect"]}}, where);
    for (auto& c : List(spec, "components", where)) AddComponent(*obj, c, where);
    // Read from the raw entry, since spec was filled without the children.
    for (auto& child : List(raw, "children", where)) BuildObject(child, obj, vars, depth + 1);
    // Building the children moved context_ to them; the flags below belong to this object again.
    context_ = where;
    if (Flag(spec, "surviveSceneLoads", where).value_or(false)) obj->MarkSurviveSceneLoads();
    if (auto active = Flag(spec, "active", where)) obj->SetActive(*active);
  }

  // An absent list reads as empty; anything else but a list is an error.
  const json& List(const json& spec, const char* key, const std::string& where) {
    // Static because the function returns a reference, which must outlive the call. The key is
    // looked up before indexing, as a const JSON object must not be indexed by a key it lacks.
    static const json empty = json::array();
    if (!spec.contains(key)) return empty;
    if (!spec[key].is_array()) Fail(where, "\"" + std::string(key) + "\" must be a list");
    return spec[key];
  }

  // Keeps an absent key apart from false, so callers can leave the object's or component's own
  // state alone when nothing was written.
  std::optional<bool> Flag(const json& spec, const char* key, const std::string& where) {
    if (!spec.contains(key)) return std::nullopt;
    if (!spec[key].is_boolean()) Fail(where, "\"" + std::string(key) + "\" must be true or false");
    return spec[key].get<bool>();
  }

  // Builds the same entry `count` times, each with its own variables and shifted position. A count
  // of 0 builds nothing, and the count may itself come from an outer variable.
  void BuildCopies(const json& raw, SceneObject* parent, const Vars& vars, int depth) {
    std::string where = Here(parent);
    json countJ = Substitute(raw["copies"], vars);
    // The range is tested on 64 bits before narrowing: 4294967297 would otherwise turn into 1 as
    // an int. 3.0 is refused too, since the parser stores it as a floating-point number.
    if (!countJ.is_number_integer() || countJ.get<int64_t>() < 0 || countJ.get<int64_t>() > kMaxCopies)
      Fail(where, "\"copies\" must be a whole number from 0 to " + std::to_string(kMaxCopies));
    int count = countJ.get<int>();
    const json perCopy = raw.value("vars", json::object());
    if (!perCopy.is_object()) Fail(where, "\"vars\" must map names to lists");
    // Lists may be longer than the count; the values beyond it are not used.
    for (auto& [name, list] : perCopy.items())
      if (!list.is_array() || static_cast<int>(list.size()) < count)
        Fail(where, "copy variable \"" + name + "\" needs one value per copy");
    const json step = raw.value("step", json::array({0, 0, 0}));
    // Without a "step" the default of three zeros counts as stepped, so the position is still
    // worked out below and simply does not move.
    bool stepped = step.is_array() && step.size() >= 2;
    if (stepped)
      for (auto& d : step)
        if (!d.is_number()) Fail(where, "\"step\" must be [dx, dy] or [dx, dy, dz]");
    for (int k = 0; k < count; ++k) {
      // Starts from the outer variables, so nested copies still see those they do not redefine.
      // The entry's own lists are written last and win over "n" and "i" if they use those names.
      Vars v = vars;
      v["n"] = k + 1;
      v["i"] = k;
      for (auto& [name, list] : perCopy.items()) v[name] = list[k];
      if (!stepped) {
        BuildObject(raw, parent, v, depth, true);
        continue;
      }
      json pos = Substitute(raw.value("position", json::array({0, 0, 0})), v);  // "{x}" per copy, then the step
      if (!pos.is_array()) Fail(where, "position: expected [x, y] or [x, y, z]");
      // With position [10, 5] and step [2, 0], the copy at k = 3 gets 10 + 2 * 3 = 16, then 5,
      // then a z of 0 added at the end. Going up from index 0 makes each push_back land at index
      // `a`.
      for (size_t a = 0; a < 3; ++a) {
        double base = a < pos.size() && pos[a].is_number() ? pos[a].get<double>() : 0;
        double d = a < step.size() ? step[a].get<double>() : 0;
        if (a < pos.size())
          pos[a] = base + d * k;
        else
          pos.push_back(base + d * k);
      }
      // The pointer to the local `pos` is good for this call, which copies the value into its own
      // entry.
      BuildObject(raw, parent, v, depth, true, &pos);
    }
  }

  // A missing position or scale keeps what the new transform already has, and a missing rotation
  // means none. The converters return an error text, empty when the value was read.
  void ApplyTransform(SceneObject& obj, const json& spec, const std::string& where) {
    auto vec = [&](const char* key, Vec3 def) {
      if (!spec.contains(key)) return def;
      Value v;
      auto err = JsonToVec3(spec[key], v);
      if (!err.empty()) Fail(where, std::string(key) + ": " + err);
      return *v.AsVec3();
    };
    auto& t = obj.transform();
    t.localPosition = vec("position", t.localPosition);
    // A single number scales all three axes alike: 2 becomes (2, 2, 2).
    if (spec.contains("scale") && spec["scale"].is_number()) {
      float s = spec["scale"].get<float>();
      t.localScale = Vec3(s, s, s);
    } else {
      t.localScale = vec("scale", t.localScale);
    }
    Vec3 euler = vec("rotation", Vec3(0, 0, 0));
    // The file gives angles in degrees, the quaternion takes radians.
    t.localRotation = Quat(glm::radians(euler));
  }

  void AddComponent(SceneObject& obj, const json& spec, const std::string& where) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
      Fail(where, "a component needs a \"type\"");
    std::string type = spec["type"];
    const TypeInfo* info = TypeRegistry::Get().Find(type);
    // A registered type without a factory cannot be created from a scene, so it gets the same
    // answer as an unknown name.
    if (!info || !info->factory) {
      auto near = NearestNames(type, TypeRegistry::Get().Names());
      Fail(where, "unknown class \"" + type + "\"" + (near.empty() ? "" : " (did you mean " + near + "?)"));
    }
    // Unknown keys stop the load, so a misspelt "feilds" is reported instead of leaving the
    // component at its defaults.
    for (auto& [key, v] : spec.items())
      if (key != "type" && key != "fields" && key != "onClick" && key != "enabled")
        Fail(where + ": component " + type, "unknown key \"" + key + "\"");
    std::string cwhere = where + ": component " + type;
    context_ = cwhere;
    std::optional<bool> enabled = Flag(spec, "enabled", cwhere);
    auto* c = obj.AddComponent(*info);
    if (enabled) c->SetEnabled(*enabled);
    // The component is attached and switched on or off in this pass; its fields are set only after
    // the whole scene has been created.
    if (spec.contains("fields")) fields_.push_back({c, spec["fields"], cwhere});
    if (spec.contains("onClick")) {
      auto* button = dynamic_cast<Button*>(c);
      if (!button) Fail(cwhere, "only a Button takes \"onClick\"");
      clicks_.push_back({button, spec["onClick"], cwhere});
    }
  }

  void ApplyFields(const PendingFields& p) {
    if (!p.fields.is_object()) Fail(p.where, "\"fields\" must be a JSON object");
    const TypeInfo& type = p.component->Type();
    // The JSON library keeps object keys sorted, so fields are set in name order, not in the order
    // they were written.
    for (auto& [name, j] : p.fields.items()) {
      context_ = p.where + ": field \"" + name + "\"";
      const FieldInfo* f = type.FindField(name);
      if (!f) {
        std::vector<std::string> names;
        for (auto& x : type.fields) names.push_back(x.name);
        auto near = NearestNames(name, names);
        Fail(p.where, "unknown field \"" + name + "\"" + (near.empty() ? "" : " (did you mean " + near + "?)"));
      }
      SceneValueContext ctx{engine_, &p.component->gameObject()};
      Value v;
      auto err = JsonToValue(j, f->type, ctx, v);
      // The setter runs only on a value that converted, and may still refuse it with a message of
      // its own.
      if (err.empty()) err = f->set(*p.component, v);
      if (!err.empty()) Fail(p.where, "field \"" + name + "\": " + err);
    }
  }

  // Checks each binding in full while loading, so a wrong class, operation, argument count or
  // target fails the load and not the later click.
  void ApplyClicks(const PendingClicks& p) {
    if (!p.bindings.is_array()) Fail(p.where, "\"onClick\" must be a list");
    context_ = p.where + ": onClick";
    for (auto& b : p.bindings) {
      if (!b.is_object() || !b.contains("handler") || !b["handler"].is_string())
        Fail(p.where, "an \"onClick\" entry needs a \"handler\" reading Class.Operation");
      std::string handler = b["handler"];
      // Split at the first dot: "Shop.Buy" gives class "Shop" and operation "Buy".
      auto dot = handler.find('.');
      if (dot == std::string::npos) Fail(p.where, "handler \"" + handler + "\" must read Class.Operation");
      std::string cls = handler.substr(0, dot), op = handler.substr(dot + 1);
      const TypeInfo* info = TypeRegistry::Get().Find(cls);
      if (!info) Fail(p.where, "handler \"" + handler + "\": unknown class \"" + cls + "\"");
      const MethodInfo* m = info->FindMethod(op);
      if (!m)
        Fail(p.where, "unknown handler \"" + handler + "\" (operations of " + cls + ": " + info->MethodNames() + ")");
      ClickBinding binding;
      binding.className = cls;
      binding.handler = op;
      // The argument is kept as text: a string as it stands, anything else as its JSON form, so 5
      // becomes "5" and true becomes "true".
      if (b.contains("arg")) binding.arg = b["arg"].is_string() ? b["arg"].get<std::string>() : b["arg"].dump();
      // An entry carries at most one argument, so an operation with two or more parameters cannot
      // be bound.
      size_t given = binding.arg ? 1 : 0;
      if (m->params.size() != given)
        Fail(p.where, "handler \"" + handler + "\" takes " + std::to_string(m->params.size()) + " argument(s)");
      binding.target = ResolveTarget(b, cls, p.where);
      p.button->AddBinding(std::move(binding));
    }
  }

  // A written path is looked up in the whole world. Without one, only objects of this build are
  // searched and exactly one must carry the class. The weak pointer means a binding does not keep
  // its target alive.
  std::weak_ptr<Component> ResolveTarget(const json& b, const std::string& cls, const std::string& where) {
    if (b.contains("target")) {
      if (!b["target"].is_string()) Fail(where, "a click \"target\" must be an object path");
      std::string path = b["target"];
      auto* obj = engine_.world().FindByPath(path);
      if (!obj) Fail(where, "click target path \"" + path + "\" not found");
      auto* c = obj->GetComponent(cls);
      if (!c) Fail(where, "click target " + path + " has no " + cls);
      return c->weak_from_this();
    }
    Component* found = nullptr;
    for (auto* o : created_)
      if (auto* c = o->GetComponent(cls)) {
        // A second match is an error, since taking the first would make the target depend on the
        // order of objects in the file.
        if (found) Fail(where, "several objects carry " + cls + ": name a \"target\"");
        found = c;
      }
    if (!found) Fail(where, "no object of this scene carries " + cls + ": name a \"target\"");
    return found->weak_from_this();
  }

  Engine& engine_;
  std::string file_;     // the file whose objects are being built
  std::string context_;  // where a value of an unchecked type would be
  std::filesystem::path dir_;
  int fragmentDepth_ = 0;
  // In order of creation: included objects first, and a parent ahead of its children.
  std::vector<SceneObject*> created_;
  std::vector<PendingFields> fields_;
  std::vector<PendingClicks> clicks_;
};

std::string ReadFile(const std::filesystem::path& file) {
  BoundedRead read = ReadBoundedFile(file, kMaxSceneFileBytes);
  // No bytes means the read failed, and the reason goes into the error with the full path.
  if (!read.bytes) throw SceneError(file.string() + ": " + read.problem);
  return std::move(*read.bytes);
}

json ParseJson(const std::string& text, const std::string& source) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::parse_error& e) {
    throw SceneError(source + ": " + e.what());
  } catch (const json::out_of_range&) {
    // A number no double holds (1e400): say which object and field it was meant for.
    JsonStop stop = FindJsonStop(text);
    // The text is parsed a second time only on this path, to turn a bare range error into an
    // object, field and line.
    throw SceneError(source + (stop.object.empty() ? "" : ": object " + stop.object) + ": field \"" + stop.field +
                     "\": the number " + stop.token + " is out of range (line " + std::to_string(stop.line) + ")");
  }
  // Counts nesting through the whole document, field values included, while kMaxObjectNesting
  // counts only objects built inside one another.
  if (JsonNesting(doc, kMaxSceneNesting) > kMaxSceneNesting)
    throw SceneError(source + ": lists and objects nest deeper than " + std::to_string(kMaxSceneNesting) + " levels");
  return doc;
}

}  // namespace

// The text is parsed before Build starts, so malformed JSON leaves the world untouched.
std::vector<SceneObject*> LoadSceneText(Engine& engine, const std::string& text, const std::string& sourceName,
                                        const std::filesystem::path& includeDir) {
  return SceneBuilder(engine, sourceName, includeDir).Build(ParseJson(text, sourceName));
}

std::vector<SceneObject*> LoadSceneFile(Engine& engine, const std::filesystem::path& file) {
  // Includes are looked for beside the scene file, and messages name it without its folder.
  return LoadSceneText(engine, ReadFile(file), file.filename().string(), file.parent_path());
}

void LoadSharedAssets(Engine& engine, const std::filesystem::path& assetDir) {
  RegisterAudioAssets(engine, assetDir);
  auto file = assetDir / "materials.json";
  // The materials file is optional; the audio assets are registered either way.
  if (!std::filesystem::exists(file)) return;
  json doc = ParseJson(ReadFile(file), file.filename().string());
  if (!doc.is_object() || !doc.value("materials", json::array()).is_array())
    throw SceneError("materials.json: needs a \"materials\" list");
  for (auto& m : doc.value("materials", json::array())) {
    if (!m.is_object() || !m.value("name", json("")).is_string())
      throw SceneError("materials.json: a material needs a \"name\"");
    auto mat = std::make_shared<Material>();
    mat->name = m.value("name", "");
    Value c;
    // A material without a colour is opaque white.
    auto err = JsonToColor(m.value("color", json::array({1, 1, 1, 1})), c);
    if (!err.empty()) throw SceneError("materials.json: material " + mat->name + ": color: " + err);
    mat->SetMainColor(*c.AsColor());
    if (auto e = m.find("emission"); e != m.end()) {
      if (!e->is_number()) throw SceneError("materials.json: material " + mat->name + ": emission is not a number");
      // Held to 0..1, so 3 reads as 1; an absent key keeps the material's default of 0.
      mat->emission = std::clamp(e->get<float>(), 0.0f, 1.0f);
    }
    // Added only after its whole entry has been read, so a bad entry adds nothing itself, while
    // those before it stay registered.
    engine.assets().Add(Material::kTypeName, mat->name, mat);
  }
}

}  // namespace hf
