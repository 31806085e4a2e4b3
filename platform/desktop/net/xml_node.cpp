/*
 * Wraps a raw pugixml node pointer for reading and pruning a tree that the node does not own. A
 * null node acts as an empty one: its kind is Other, and it has no name, children or text.
 */
#include "platform/net/xml_node.h"

#include <pugixml.hpp>

namespace hf {

namespace {

bool IsText(const pugi::xml_node& node) { return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata; }

// Next node in document order below root, without recursion: deep documents stay safe.
pugi::xml_node NextInside(const pugi::xml_node& node, const pugi::xml_node& root) {
  if (node.first_child()) return node.first_child();
  // Climbs until an ancestor has a next sibling. Stopping at root keeps the walk from running into
  // root's own siblings.
  for (pugi::xml_node at = node; at != root; at = at.parent())
    if (at.next_sibling()) return at.next_sibling();
  return {};
}

}  // namespace

XmlNodeKind XmlNode::Kind() const {
  pugi::xml_node node(node_);
  if (node.type() == pugi::node_element) return XmlNodeKind::Element;
  if (IsText(node)) return XmlNodeKind::Text;
  if (node.type() == pugi::node_comment) return XmlNodeKind::Comment;
  return XmlNodeKind::Other;
}

std::string XmlNode::Name() const {
  pugi::xml_node node(node_);
  return node.type() == pugi::node_element ? node.name() : "";
}

bool XmlNode::HasChildren() const { return static_cast<bool>(pugi::xml_node(node_).first_child()); }

// The list is a snapshot, so a caller can remove children while going through it.
std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> children;
  for (pugi::xml_node child : pugi::xml_node(node_).children()) children.push_back(XmlNode(child.internal_object()));
  return children;
}

XmlNode XmlNode::FirstChildElement(std::string_view name) const {
  for (pugi::xml_node child : pugi::xml_node(node_).children())
    if (child.type() == pugi::node_element && name == child.name()) return XmlNode(child.internal_object());
  return {};
}

// Removal frees the child's whole subtree, so handles to anything in it must not be used
// afterwards. False when child is not directly below this node.
bool XmlNode::RemoveChild(XmlNode child) {
  if (!node_ || !child.node_) return false;
  return pugi::xml_node(node_).remove_child(pugi::xml_node(child.node_));
}

std::string XmlNode::WholeText() const {
  pugi::xml_node root(node_);
  if (IsText(root)) return root.value();
  std::string text;
  // For <a>x<b>y</b>z</a> the walk visits x, b, y, then climbs through b to z, giving "xyz".
  for (pugi::xml_node at = root.first_child(); at; at = NextInside(at, root))
    if (IsText(at)) text += at.value();
  return text;
}

}  // namespace hf
