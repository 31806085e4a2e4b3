#pragma once
// An XML document read from text; keeps comments and whitespace-only text as nodes.
#include <memory>
#include <string>
#include <string_view>

#include "platform/net/xml_node.h"

#ifdef __EMSCRIPTEN__
namespace hf {
struct DomXmlTree;
using XmlDocumentData = DomXmlTree;
}  // namespace hf
#else
namespace pugi {
class xml_document;
}
namespace hf {
using XmlDocumentData = pugi::xml_document;
}  // namespace hf
#endif

namespace hf {

struct XmlParseResult {
  bool ok = false;
  std::string error;  // what went wrong and where (line, column); empty when ok
};

class XmlDocument {
 public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;

  // Replaces the content; on failure the document is left empty.
  XmlParseResult Parse(std::string_view text);
  // The document element, or an empty handle when there is none.
  XmlNode Root() const;

 private:
  std::unique_ptr<XmlDocumentData> document_;
};

}  // namespace hf
