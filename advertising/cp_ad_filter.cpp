/*
 * Narrows a section in two passes, first to complete entries and then to other games, and reports
 * whether any remain.
 */
#include "advertising/cp_ad_filter.h"

#include "advertising/cp_ad_entry.h"

namespace hf {

namespace {

bool IsCompleteAd(const XmlNode& child) {
  // Stray nodes fail this test too, so a section that still has children afterwards holds real
  // entries.
  return child.Name() == "ad" && child.HasChildren() && child.FirstChildElement(kAdImageLink) &&
         child.FirstChildElement(kAdStoreLink) && child.FirstChildElement(kAdIdentifier);
}

// Keeps the children `keep` accepts, in order; true when any is left.
template <class Keep>
bool KeepChildren(XmlNode section, Keep keep) {
  for (XmlNode child : section.Children())
    if (!keep(child)) section.RemoveChild(child);
  return section.HasChildren();
}

}  // namespace

bool FilterAdSection(XmlNode section, const std::string& ownIdentifier) {
  if (!section.HasChildren()) return false;
  if (!KeepChildren(section, IsCompleteAd)) return false;
  auto promotesOther = [&ownIdentifier](const XmlNode& ad) {
    std::string identifier = AdText(ad, kAdIdentifier);
    // An entry with an empty identifier is kept even if ownIdentifier is empty as well.
    return identifier.empty() || identifier != ownIdentifier;
  };
  return KeepChildren(section, promotesOther);
}

}  // namespace hf
