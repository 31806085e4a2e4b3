// XmlDocument and XmlNode in the browser: DOMParser reads, our tree holds the nodes.
#include <emscripten.h>

#include <cstdlib>

#include "platform/net/xml_document.h"
#include "platform/web/net/dom_xml.h"

namespace hf {

namespace {

// Returns a malloc'd JSON text: {"nodes": [[depth, kind, text], ...]} or {"error": "..."}.
// Without DOMParser (node.js) every document is refused with a reason.
EM_JS(char*, hf_dom_parse_xml, (const char* text, int length), {
  var source = UTF8ToString(text, length);
  var answer;
  if (typeof DOMParser === "undefined") {
    answer = {error: "no XML reader here (DOMParser is missing)"};
  } else {
    var doc = new DOMParser().parseFromString(source, "application/xml");
    // DOMParser does not throw on malformed XML but returns a document with a parsererror element
    // in it.
    var problem = doc.getElementsByTagName("parsererror");
    if (problem.length > 0) {
      answer = {error: (problem[0].textContent || "not well-formed").trim()};
    } else {
      var nodes = [];
      // Iterative walk: deep documents do not exhaust the stack.
      var stack = [];
      // Pushed last to first, so that the first child is popped first and the list comes out in
      // document order. <a><b/><c/></a> gives a at 1, then b and c at 2.
      for (var c = doc.lastChild; c; c = c.previousSibling) stack.push([c, 1]);
      while (stack.length) {
        var top = stack.pop();
        var n = top[0], depth = top[1];
        if (n.nodeType === 1) nodes.push([depth, "E", n.nodeName]);
        else if (n.nodeType === 3 || n.nodeType === 4) nodes.push([depth, "T", n.nodeValue]);
        else if (n.nodeType === 8) nodes.push([depth, "C", n.nodeValue]);
        else if (n.nodeType === 10) continue;  // the doctype is not part of the tree pugixml gives
        else nodes.push([depth, "O", ""]);
        for (var k = n.lastChild; k; k = k.previousSibling) stack.push([k, depth + 1]);
      }
      answer = {nodes: nodes};
    }
  }
  var json = JSON.stringify(answer);
  var size = lengthBytesUTF8(json) + 1;
  var out = _malloc(size);
  stringToUTF8(json, out, size);
  return out;
});

bool IsTextNode(const DomXmlNode* node) { return node->kind == XmlNodeKind::Text; }

// Next node in document order below root, without recursion.
const DomXmlNode* NextInside(const DomXmlNode* node, const DomXmlNode* root) {
  // Goes down first, then climbs until an ancestor has a next sibling. The climb stops at root, so
  // nothing outside its subtree is reached. The node must be root or lie below it, or the climb
  // would run past the top.
  if (!node->children.empty()) return node->children.front().get();
  for (const DomXmlNode* at = node; at != root; at = at->parent) {
    const auto& siblings = at->parent->children;
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
      if (siblings[i].get() == at) return siblings[i + 1].get();
  }
  return nullptr;
}

}  // namespace

XmlDocument::XmlDocument() : document_(std::make_unique<DomXmlTree>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlParseResult XmlDocument::Parse(std::string_view text) {
  // A document that was moved from has no tree and gets a new one here.
  if (!document_) document_ = std::make_unique<DomXmlTree>();
  // The old tree goes before the new text is read. Every XmlNode taken from it dangles from here
  // on, and after a failed parse Root gives an empty node.
  document_->document.reset();
  char* flat = hf_dom_parse_xml(text.data(), static_cast<int>(text.size()));
  DomXmlRead read = BuildDomXmlTree(flat ? flat : "");
  // The JavaScript side allocated this with malloc. BuildDomXmlTree has copied all it needs, so it
  // can go before the result is used.
  std::free(flat);
  if (!read.error.empty()) return {false, read.error};
  document_->document = std::move(read.document);
  return {true, {}};
}

XmlNode XmlDocument::Root() const {
  if (!document_ || !document_->document) return {};
  // Comments and processing instructions may stand before the document element and are passed
  // over.
  for (auto& child : document_->document->children)
    if (child->kind == XmlNodeKind::Element) return XmlNode(child.get());
  return {};
}

XmlNodeKind XmlNode::Kind() const { return node_ ? node_->kind : XmlNodeKind::Other; }

std::string XmlNode::Name() const { return node_ && node_->kind == XmlNodeKind::Element ? node_->name : ""; }

bool XmlNode::HasChildren() const { return node_ && !node_->children.empty(); }

// The list is a snapshot, but its nodes still point into the document's tree and are valid only as
// long as that is.
std::vector<XmlNode> XmlNode::Children() const {
  std::vector<XmlNode> children;
  if (node_)
    for (auto& child : node_->children) children.push_back(XmlNode(child.get()));
  return children;
}

// Looks at direct children only and compares the full name, prefix included.
XmlNode XmlNode::FirstChildElement(std::string_view name) const {
  if (node_)
    for (auto& child : node_->children)
      if (child->kind == XmlNodeKind::Element && child->name == name) return XmlNode(child.get());
  return {};
}

bool XmlNode::RemoveChild(XmlNode child) {
  if (!node_ || !child.node_) return false;
  auto& children = node_->children;
  for (auto it = children.begin(); it != children.end(); ++it) {
    // Matches the very node, not its name or content. Erasing destroys its whole subtree, so the
    // caller's child handle must not be used after a true.
    if (it->get() == child.node_) {
      children.erase(it);
      return true;
    }
  }
  return false;
}

std::string XmlNode::WholeText() const {
  if (!node_) return "";
  if (IsTextNode(node_)) return node_->value;
  std::string text;
  // Joins the text at all depths in document order and leaves out comments: <a>x<b>y</b>z</a>
  // gives "xyz".
  for (const DomXmlNode* at = node_->children.empty() ? nullptr : node_->children.front().get(); at;
       at = NextInside(at, node_))
    if (IsTextNode(at)) text += at->value;
  return text;
}

}  // namespace hf
