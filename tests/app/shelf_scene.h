/*
 * Holds two JSON texts that belong together: a material list and a scene that uses it. Cube's
 * material and Shelf's Paint field name an entry of the list, and Shelf's other fields name
 * objects by their path from the root, so renaming or moving an object means changing those paths
 * too.
 */
#pragma once
// A scene with one TestShelf whose references reach every kind of thing an
// expression can read: UI elements, plain objects, a mesh, a material.
namespace hf::test {

// The scene refers to Paint only; Blue is a second entry that nothing there uses.
inline constexpr const char* kShelfMaterials = R"({"materials": [
  {"name": "Paint", "color": [1, 0, 0, 1]}, {"name": "Blue", "color": [0, 0, 1, 1]}]})";

// Bar's Image is disabled, Switch's Button is not interactable, and Item1 and Sleeper are
// inactive.
inline constexpr const char* kShelfScene = R"({"objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "rect": {"size": [600, 400]},
     "components": [{"type": "Image", "fields": {"color": [0.2, 0.4, 0.6, 1]}}], "children": [
      {"name": "Caption", "components": [{"type": "Text", "fields": {"text": "Hello", "color": [0, 0, 0, 1]}}]}]},
    {"name": "Bar", "components": [{"type": "Image", "enabled": false, "fields": {"fillAmount": 0.5}}]},
    {"name": "Switch", "components": [{"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}]}]},
  {"name": "Item0", "position": [-300, 5, 0], "scale": [1, 1, 2]},
  {"name": "Item1", "active": false},
  {"name": "Cube", "components": [{"type": "MeshRenderer", "fields": {"material": "Paint"}}]},
  {"name": "Sleeper", "active": false, "components": [{"type": "DriverProbe"}]},
  {"name": "Shelf", "components": [{"type": "TestShelf", "fields": {
    "Panel": "Canvas/Panel", "Cube": "Cube", "Bar": "Canvas/Bar", "Caption": "Canvas/Panel/Caption",
    "Switch": "Canvas/Switch", "Items": ["Item0", "Item1"], "Paint": "Paint"}}]}
]})";

}  // namespace hf::test
