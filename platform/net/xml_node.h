#pragma once
// A light handle on one node of an XmlDocument; valid while its document lives.
#include <string>
#include <string_view>
#include <vector>

// pugixml's nodes in the window and headless builds; in the browser a tree
// built from what DOMParser read (platform/web/net/dom_xml.cpp).
#ifdef __EMSCRIPTEN__
namespace hf {
struct DomXmlNode;
using XmlNodeData = DomXmlNode;
}  // namespace hf
#else
namespace pugi {
struct xml_node_struct;
}
namespace hf {
using XmlNodeData = pugi::xml_node_struct;
}  // namespace hf
#endif

namespace hf {

enum class XmlNodeKind { Element, Text, Comment, Other };

class XmlNode {
 public:
  XmlNode() = default;

  // False for the empty handle that lookups return when nothing matches.
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const XmlNode&) const = default;

  XmlNodeKind Kind() const;
  // Element name; empty for other kinds.
  std::string Name() const;
  bool HasChildren() const;
  // Every child node in document order, comments and text (whitespace too) included.
  std::vector<XmlNode> Children() const;
  // First child element with exactly this name, or an empty handle.
  XmlNode FirstChildElement(std::string_view name) const;
  // Removes child and everything below it; handles on those become invalid.
  bool RemoveChild(XmlNode child);
  // All text and CDATA below this node joined in document order, untrimmed.
  std::string WholeText() const;

 private:
  friend class XmlDocument;
  explicit XmlNode(XmlNodeData* node) : node_(node) {}

  XmlNodeData* node_ = nullptr;
};

}  // namespace hf
