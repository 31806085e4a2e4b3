#pragma once
// The variables of copied objects ({n}, {i} and per-copy "vars") and how scene
// files are kept shallow enough to walk safely.
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace hf {

using SceneVars = std::map<std::string, nlohmann::json>;

// Deeper files are refused before anything walks them: copying, printing or
// substituting a value recurses once per level.
inline constexpr int kMaxSceneNesting = 100;

// How deeply arrays and objects nest in `j` (a number or text is 0), counted
// without recursion and stopping once past `limit`.
int JsonNesting(const nlohmann::json& j, int limit);

// Replaces {var} in every string of `j`; a string that is exactly one numeric
// var becomes that number. Inserted text is not searched again.
nlohmann::json Substitute(const nlohmann::json& j, const SceneVars& vars);
std::string SubstituteText(const std::string& s, const SceneVars& vars);

}  // namespace hf
