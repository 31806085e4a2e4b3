/*
 * Rebuilds a tree from the flat JSON list of nodes written by the browser's parser. One pass keeps
 * the chain of open ancestors, and the tree is handed over only when the whole list was sound.
 */
#include "platform/web/net/dom_xml.h"

#include <nlohmann/json.hpp>

namespace hf {

DomXmlRead BuildDomXmlTree(const std::string& flatNodes) {
  DomXmlRead read;
  // The false turns off exceptions, so broken or empty text comes back as discarded.
  auto parsed = nlohmann::json::parse(flatNodes, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    read.error = "the browser's XML reader gave no answer";
    return read;
  }
  if (parsed.contains("error")) {
    read.error = parsed["error"].is_string() ? parsed["error"].get<std::string>() : "not well-formed";
    return read;
  }
  auto root = std::make_unique<DomXmlNode>();
  // Nodes come in document order with their depth below the document (1 = document element).
  std::vector<DomXmlNode*> open{root.get()};
  for (const auto& entry : parsed.value("nodes", nlohmann::json::array())) {
    if (!entry.is_array() || entry.size() != 3 || !entry[0].is_number_unsigned() || !entry[1].is_string() ||
        !entry[2].is_string()) {
      read.error = "the browser's XML reader gave a broken node list";
      return read;
    }
    size_t depth = entry[0].get<size_t>();
    // A node may lie at most one level below the one before it.
    if (depth == 0 || depth > open.size()) {
      read.error = "the browser's XML reader gave a broken node list";
      return read;
    }
    // Drops the ancestors that ended. After a (1) and b (2), a node c of depth 2 cuts the chain to
    // root and a, and so becomes the sibling of b.
    open.resize(depth);
    auto node = std::make_unique<DomXmlNode>();
    const std::string kind = entry[1].get<std::string>();
    node->kind = kind == "E"   ? XmlNodeKind::Element
                 : kind == "T" ? XmlNodeKind::Text
                 : kind == "C" ? XmlNodeKind::Comment
                               : XmlNodeKind::Other;
    (node->kind == XmlNodeKind::Element ? node->name : node->value) = entry[2].get<std::string>();
    node->parent = open.back();
    DomXmlNode* added = node.get();
    open.back()->children.push_back(std::move(node));
    open.push_back(added);
  }
  read.document = std::move(root);
  return read;
}

}  // namespace hf
