#include "platform/scene/scene_loader.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/audio/audio_assets.h"
#include "platform/core/engine.h"
#include "platform/core/reflection.h"
#include "platform/render/material.h"
#include "platform/scene/scene_values.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"

namespace hf {

using json = nlohmann::json;

namespace {

using Vars = std::map<std::string, json>;

std::string ReadFile(const std::filesystem::path& file);
json ParseJson(const std::string& text, const std::string& source);

std::string SubstituteText(std::string s, const Vars& vars) {
  for (auto& [name, value] : vars) {
    std::string key = "{" + name + "}";
    std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    for (size_t at = s.find(key); at != std::string::npos; at = s.find(key, at + text.size()))
      s.replace(at, key.size(), text);
  }
  return s;
}

// Replaces {var} in every string; a string that is exactly one numeric var becomes that number.
json Substitute(const json& j, const Vars& vars) {
  if (j.is_string()) {
    auto s = j.get<std::string>();
    if (s.size() > 2 && s.front() == '{' && s.back() == '}') {
      auto it = vars.find(s.substr(1, s.size() - 2));
      if (it != vars.end() && it->second.is_number()) return it->second;
    }
    return SubstituteText(s, vars);
  }
  if (j.is_array()) {
    json out = json::array();
    for (auto& e : j) out.push_back(Substitute(e, vars));
    return out;
  }
  if (j.is_object()) {
    json out = json::object();
    for (auto& [k, v] : j.items()) out[k] = (k == "children") ? v : Substitute(v, vars);
    return out;
  }
  return j;
}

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

class SceneBuilder {
 public:
  SceneBuilder(Engine& engine, std::string source, std::filesystem::path dir)
      : engine_(engine), source_(std::move(source)), dir_(std::move(dir)) {}

  std::vector<SceneObject*> Build(const json& doc) {
    if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
      Fail("", "the file needs an \"objects\" list");
    engine_.world().BeginBuild();
    try {
      BuildIncludes(doc, 0);
      for (auto& spec : doc["objects"]) BuildObject(spec, nullptr, {});
      for (auto& p : fields_) ApplyFields(p);
      for (auto& p : clicks_) ApplyClicks(p);
    } catch (...) {
      engine_.world().EndBuild({});
      for (auto* o : created_) engine_.world().Destroy(o);
      engine_.world().FlushDestroyed();
      throw;
    }
    engine_.world().EndBuild(created_);
    return created_;
  }

 private:
  // "include": scene fragments whose objects join this scene, before its own objects.
  void BuildIncludes(const json& doc, int depth) {
    if (!doc.contains("include")) return;
    if (depth > 4) Fail("", "includes nest too deep");
    for (auto& inc : doc["include"]) {
      json part = ReadFragment(inc);
      BuildIncludes(part, depth + 1);
      for (auto& spec : part.value("objects", json::array())) BuildObject(spec, nullptr, {});
    }
  }

  // {"include": "file.json"} in a children list: the fragment's objects become children there.
  void BuildFragment(const json& file, SceneObject* parent, const Vars& vars) {
    if (++fragmentDepth_ > 8) Fail(parent ? parent->Path() : "", "includes nest too deep");
    json part = ReadFragment(file);
    for (auto& spec : part.value("objects", json::array())) BuildObject(spec, parent, vars);
    --fragmentDepth_;
  }

  json ReadFragment(const json& inc) {
    if (!inc.is_string()) Fail("", "\"include\" takes file names");
    auto rel = std::filesystem::path(inc.get<std::string>());
    if (rel.is_absolute() || rel.lexically_normal().string().rfind("..", 0) == 0)
      Fail("", "include \"" + rel.string() + "\" must stay inside the scenes folder");
    return ParseJson(ReadFile(dir_ / rel), rel.string());
  }

  [[noreturn]] void Fail(const std::string& where, const std::string& what) const {
    throw SceneError(source_ + (where.empty() ? "" : ": " + where) + ": " + what);
  }

  void BuildObject(const json& raw, SceneObject* parent, const Vars& vars) {
    if (!raw.is_object()) Fail(parent ? parent->Path() : "", "an object entry must be a JSON object");
    if (raw.contains("include") && !raw.contains("name")) return BuildFragment(raw["include"], parent, vars);
    if (raw.contains("copies")) return BuildCopies(raw, parent, vars);
    json spec = Substitute(raw, vars);
    if (!spec.contains("name") || !spec["name"].is_string())
      Fail(parent ? parent->Path() : "", "an object needs a \"name\"");
    auto* obj = engine_.world().CreateObject(spec["name"].get<std::string>(), parent);
    created_.push_back(obj);
    std::string where = "object " + obj->Path();
    for (auto& [key, value] : spec.items()) {
      static const char* known[] = {"name", "active", "position", "rotation", "scale", "rect", "components", "children",
                                    "surviveSceneLoads"};
      if (std::find(std::begin(known), std::end(known), key) == std::end(known))
        Fail(where, "unknown key \"" + key + "\"");
    }
    ApplyTransform(*obj, spec, where);
    if (spec.contains("rect")) AddComponent(*obj, json{{"type", "RectTransform"}, {"fields", spec["rect"]}}, where);
    for (auto& c : spec.value("components", json::array())) AddComponent(*obj, c, where);
    for (auto& child : raw.value("children", json::array())) BuildObject(child, obj, vars);
    if (spec.value("surviveSceneLoads", false)) obj->MarkSurviveSceneLoads();
    if (spec.contains("active")) obj->SetActive(spec["active"].get<bool>());
  }

  void BuildCopies(const json& raw, SceneObject* parent, const Vars& vars) {
    json countJ = Substitute(raw["copies"], vars);
    if (!countJ.is_number_integer() || countJ.get<int>() < 0)
      Fail(parent ? parent->Path() : "", "\"copies\" must be a whole number");
    int count = countJ.get<int>();
    json perCopy = raw.value("vars", json::object());
    json step = raw.value("step", json::array({0, 0, 0}));
    json one = raw;
    one.erase("copies");
    one.erase("vars");
    one.erase("step");
    for (int k = 0; k < count; ++k) {
      Vars v = vars;
      v["n"] = k + 1;
      v["i"] = k;
      for (auto& [name, list] : perCopy.items()) {
        if (!list.is_array() || static_cast<int>(list.size()) < count)
          Fail(parent ? parent->Path() : "", "copy variable \"" + name + "\" needs one value per copy");
        v[name] = list[k];
      }
      json copy = one;
      if (step.is_array() && step.size() >= 2) {
        json pos = Substitute(copy.value("position", json::array({0, 0, 0})), v);  // "{x}" per copy, then the step
        for (size_t a = 0; a < 3; ++a) {
          double base = a < pos.size() && pos[a].is_number() ? pos[a].get<double>() : 0;
          double d = a < step.size() ? step[a].get<double>() : 0;
          if (a < pos.size()) pos[a] = base + d * k; else pos.push_back(base + d * k);
        }
        copy["position"] = pos;
      }
      BuildObject(copy, parent, v);
    }
  }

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
    if (spec.contains("scale") && spec["scale"].is_number()) {
      float s = spec["scale"].get<float>();
      t.localScale = Vec3(s, s, s);
    } else {
      t.localScale = vec("scale", t.localScale);
    }
    Vec3 euler = vec("rotation", Vec3(0, 0, 0));
    t.localRotation = Quat(glm::radians(euler));
  }

  void AddComponent(SceneObject& obj, const json& spec, const std::string& where) {
    if (!spec.is_object() || !spec.contains("type") || !spec["type"].is_string())
      Fail(where, "a component needs a \"type\"");
    std::string type = spec["type"];
    const TypeInfo* info = TypeRegistry::Get().Find(type);
    if (!info || !info->factory) {
      auto near = NearestNames(type, TypeRegistry::Get().Names());
      Fail(where, "unknown class \"" + type + "\"" + (near.empty() ? "" : " (did you mean " + near + "?)"));
    }
    for (auto& [key, v] : spec.items())
      if (key != "type" && key != "fields" && key != "onClick" && key != "enabled")
        Fail(where + ": component " + type, "unknown key \"" + key + "\"");
    auto* c = obj.AddComponent(*info);
    if (spec.contains("enabled")) c->SetEnabled(spec["enabled"].get<bool>());
    std::string cwhere = where + ": component " + type;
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
    for (auto& [name, j] : p.fields.items()) {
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
      if (err.empty()) err = f->set(*p.component, v);
      if (!err.empty()) Fail(p.where, "field \"" + name + "\": " + err);
    }
  }

  void ApplyClicks(const PendingClicks& p) {
    if (!p.bindings.is_array()) Fail(p.where, "\"onClick\" must be a list");
    for (auto& b : p.bindings) {
      std::string handler = b.value("handler", "");
      auto dot = handler.find('.');
      if (dot == std::string::npos) Fail(p.where, "handler \"" + handler + "\" must read Class.Operation");
      std::string cls = handler.substr(0, dot), op = handler.substr(dot + 1);
      const TypeInfo* info = TypeRegistry::Get().Find(cls);
      if (!info) Fail(p.where, "handler \"" + handler + "\": unknown class \"" + cls + "\"");
      const MethodInfo* m = info->FindMethod(op);
      if (!m) Fail(p.where, "unknown handler \"" + handler + "\" (operations of " + cls + ": " + info->MethodNames() + ")");
      ClickBinding binding;
      binding.className = cls;
      binding.handler = op;
      if (b.contains("arg")) binding.arg = b["arg"].is_string() ? b["arg"].get<std::string>() : b["arg"].dump();
      size_t given = binding.arg ? 1 : 0;
      if (m->params.size() != given)
        Fail(p.where, "handler \"" + handler + "\" takes " + std::to_string(m->params.size()) + " argument(s)");
      binding.target = ResolveTarget(b, cls, p.where);
      p.button->AddBinding(std::move(binding));
    }
  }

  std::weak_ptr<Component> ResolveTarget(const json& b, const std::string& cls, const std::string& where) {
    if (b.contains("target")) {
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
        if (found) Fail(where, "several objects carry " + cls + ": name a \"target\"");
        found = c;
      }
    if (!found) Fail(where, "no object of this scene carries " + cls + ": name a \"target\"");
    return found->weak_from_this();
  }

  Engine& engine_;
  std::string source_;
  std::filesystem::path dir_;
  int fragmentDepth_ = 0;
  std::vector<SceneObject*> created_;
  std::vector<PendingFields> fields_;
  std::vector<PendingClicks> clicks_;
};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SceneError(file.string() + ": cannot be read");
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

json ParseJson(const std::string& text, const std::string& source) {
  try {
    return json::parse(text);
  } catch (const json::parse_error& e) {
    throw SceneError(source + ": " + e.what());
  }
}

}  // namespace

std::vector<SceneObject*> LoadSceneText(Engine& engine, const std::string& text, const std::string& sourceName,
                                        const std::filesystem::path& includeDir) {
  return SceneBuilder(engine, sourceName, includeDir).Build(ParseJson(text, sourceName));
}

std::vector<SceneObject*> LoadSceneFile(Engine& engine, const std::filesystem::path& file) {
  return LoadSceneText(engine, ReadFile(file), file.filename().string(), file.parent_path());
}

void LoadSharedAssets(Engine& engine, const std::filesystem::path& assetDir) {
  RegisterAudioAssets(engine, assetDir);
  auto file = assetDir / "materials.json";
  if (!std::filesystem::exists(file)) return;
  json doc = ParseJson(ReadFile(file), file.filename().string());
  for (auto& m : doc.value("materials", json::array())) {
    auto mat = std::make_shared<Material>();
    mat->name = m.value("name", "");
    Value c;
    auto err = JsonToColor(m.value("color", json::array({1, 1, 1, 1})), c);
    if (!err.empty()) throw SceneError("materials.json: material " + mat->name + ": " + err);
    mat->SetMainColor(*c.AsColor());
    if (auto e = m.find("emission"); e != m.end()) {
      if (!e->is_number()) throw SceneError("materials.json: material " + mat->name + ": emission is not a number");
      mat->emission = std::clamp(e->get<float>(), 0.0f, 1.0f);
    }
    engine.assets().Add(Material::kTypeName, mat->name, mat);
  }
}

}  // namespace hf
