/*
 * Parses UTF-8 text into a pugixml tree and gives access to its top element. A failed Parse leaves
 * an empty document and a message with the position.
 */
#include "platform/net/xml_document.h"

#include <algorithm>
#include <pugixml.hpp>

namespace hf {

namespace {

// Comments and whitespace-only text are kept as nodes, which pugixml drops by default.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments | pugi::parse_ws_pcdata;

std::string DescribeError(const pugi::xml_parse_result& result, std::string_view text) {
  size_t offset = std::min(static_cast<size_t>(std::max<ptrdiff_t>(result.offset, 0)), text.size());
  std::string_view before = text.substr(0, offset);
  size_t line = 1 + std::count(before.begin(), before.end(), '\n');
  size_t lineStart = before.rfind('\n');
  size_t column = 1 + offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1);
  return std::string(result.description()) + " at line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

XmlDocument::XmlDocument() : document_(std::make_unique<pugi::xml_document>()) {}
XmlDocument::~XmlDocument() = default;
XmlDocument::XmlDocument(XmlDocument&&) noexcept = default;
XmlDocument& XmlDocument::operator=(XmlDocument&&) noexcept = default;

XmlParseResult XmlDocument::Parse(std::string_view text) {
  // A moved-from document holds no tree, so it gets a new one here.
  if (!document_) document_ = std::make_unique<pugi::xml_document>();
  pugi::xml_parse_result result = document_->load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
  if (result) return {true, {}};
  document_->reset();
  return {false, DescribeError(result, text)};
}

XmlNode XmlDocument::Root() const {
  if (!document_) return {};
  return XmlNode(document_->document_element().internal_object());
}

}  // namespace hf
