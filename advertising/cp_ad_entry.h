#pragma once
// One "ad" entry of the cross-promotion list. CPManager keeps its lists as
// handles on the elements of the document it owns; reflection (the driver,
// `CPManager.InterstitialAdsList[0].storelink`) reads each handle as a
// CpAdEntry record holding copies of the entry's three texts.
#include <memory>
#include <string>

#include "platform/core/reflection.h"
#include "platform/net/xml_node.h"

namespace hf {

inline constexpr const char* kAdIdentifier = "identifier";
inline constexpr const char* kAdStoreLink = "storelink";
inline constexpr const char* kAdImageLink = "imagelink";

// The whole, untrimmed text of the entry's first child element of that name; empty when absent.
std::string AdText(const XmlNode& ad, const char* childName);

class CpAdEntry : public Reflectable {
  HF_RECORD(CpAdEntry)
 public:
  std::string identifier;
  std::string storelink;
  std::string imagelink;
};

std::shared_ptr<CpAdEntry> CpAdEntryOf(const XmlNode& ad);

// The lists are filled by code from the downloaded document, never from scene data.
template <>
struct Codec<XmlNode> {
  static FieldType Type() { return {FieldKind::Asset, CpAdEntry::kTypeName}; }
  static Value To(const XmlNode& ad) { return std::static_pointer_cast<Reflectable>(CpAdEntryOf(ad)); }
  static std::string From(const Value&, XmlNode&) { return "cross-promotion entries come from the downloaded list"; }
};

}  // namespace hf
