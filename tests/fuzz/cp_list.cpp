// The cross-promotion list on the XML layer: whatever a server sends, each
// section keeps only complete "ad" entries of other games.
#include <cstdlib>

#include "advertising/cp_ad_entry.h"
#include "advertising/cp_ad_filter.h"
#include "fuzz/fuzz_scratch.h"
#include "platform/net/xml_document.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  const std::string self = "com.huefire.paintball";
  XmlDocument document;
  if (!document.Parse(fuzz::Bytes(data, size)).ok) {
    if (document.Root()) std::abort();  // a failed parse leaves nothing behind
    return 0;
  }
  XmlNode root = document.Root();
  if (!root || !root.HasChildren()) return 0;
  for (const char* name : {"bannericonads", "bannerrectads", "interstitialads"}) {
    XmlNode section = root.FirstChildElement(name);
    if (!section) continue;
    bool kept = FilterAdSection(section, self);
    if (kept != section.HasChildren()) std::abort();
    for (const XmlNode& ad : section.Children()) {
      if (ad.Name() != "ad" || !ad.FirstChildElement(kAdImageLink) || !ad.FirstChildElement(kAdStoreLink) ||
          !ad.FirstChildElement(kAdIdentifier))
        std::abort();
      auto entry = CpAdEntryOf(ad);
      if (!entry->identifier.empty() && entry->identifier == self) std::abort();
    }
  }
  return 0;
}
