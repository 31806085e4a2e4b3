#pragma once
// The browser build's XML tree: DOMParser reads the text, and its nodes are
// copied into this tree so that XmlNode works on it as on pugixml's.
#include <memory>
#include <string>
#include <vector>

#include "platform/net/xml_node.h"

namespace hf {

struct DomXmlNode {
  XmlNodeKind kind = XmlNodeKind::Other;
  std::string name;   // elements
  std::string value;  // text, CDATA and comments
  DomXmlNode* parent = nullptr;
  std::vector<std::unique_ptr<DomXmlNode>> children;
};

struct DomXmlTree {
  std::unique_ptr<DomXmlNode> document;  // holds the document element, if any
};

struct DomXmlRead {
  std::unique_ptr<DomXmlNode> document;
  std::string error;  // empty when read
};

// The nodes as DOMParser saw them: one line per node in document order,
// "depth kind text" with kind E (element), T (text or CDATA), C (comment), O (other).
DomXmlRead BuildDomXmlTree(const std::string& flatNodes);

}  // namespace hf
