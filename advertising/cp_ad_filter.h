#pragma once
// The filter one section of the cross-promotion list goes through: only
// complete "ad" entries (identifier, storelink and imagelink) of games other
// than this one are kept, in document order. The section is changed in place.
#include <string>

#include "platform/net/xml_node.h"

namespace hf {

// True when entries are left.
bool FilterAdSection(XmlNode section, const std::string& ownIdentifier);

}  // namespace hf
