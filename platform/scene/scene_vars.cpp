/*
 * Measures how deep JSON nests and fills in variables. Substitute rebuilds arrays and objects
 * value by value and leaves the final text work to SubstituteText; object keys are copied
 * unchanged. It recurses, so JsonNesting has to accept the input first.
 */
#include "platform/scene/scene_vars.h"

#include <utility>
#include <vector>

namespace hf {

using json = nlohmann::json;

int JsonNesting(const json& j, int limit) {
  int deepest = 0;
  std::vector<std::pair<const json*, int>> pending{{&j, 0}};
  while (!pending.empty()) {
    auto [at, depth] = pending.back();
    pending.pop_back();
    if (!at->is_structured()) continue;
    // The depth stored with an entry is that of its parent. For [[1]] the outer array counts 1,
    // the inner one 2, and the number is skipped, giving 2.
    if (++depth > deepest) deepest = depth;
    if (deepest > limit) return deepest;
    for (const json& child : *at) pending.emplace_back(&child, depth);
  }
  return deepest;
}

std::string SubstituteText(const std::string& s, const SceneVars& vars) {
  std::string out;
  size_t at = 0;
  while (at < s.size()) {
    size_t open = s.find('{', at), close = open == std::string::npos ? open : s.find('}', open + 1);
    if (close == std::string::npos) break;
    auto it = vars.find(s.substr(open + 1, close - open - 1));
    if (it == vars.end()) {
      out.append(s, at, open + 1 - at);  // not a variable: keep the brace, look again after it
      at = open + 1;
      continue;
    }
    out.append(s, at, open - at);
    out += it->second.is_string() ? it->second.get<std::string>() : it->second.dump();
    at = close + 1;
  }
  out.append(s, at, std::string::npos);
  return out;
}

json Substitute(const json& j, const SceneVars& vars) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    // A lone "{n}" with n = 3 becomes the number 3, so it can fill a numeric field, while "Item
    // {n}" stays text as "Item 3".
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
    for (auto& [k, v] : j.items()) out[k] = Substitute(v, vars);
    return out;
  }
  return j;
}

}  // namespace hf
