/*
 * Copies three child texts of an "ad" element into a record that no longer depends on the
 * document.
 */
#include "advertising/cp_ad_entry.h"

namespace hf {

HF_DEFINE_RECORD(CpAdEntry)

void CpAdEntry::Reflect(TypeBuilder<CpAdEntry>& t) {
  HF_FIELD(t, identifier);
  HF_FIELD(t, storelink);
  HF_FIELD(t, imagelink);
}

std::string AdText(const XmlNode& ad, const char* childName) { return ad.FirstChildElement(childName).WholeText(); }

// Completeness is not checked here: a missing child simply gives an empty field.
std::shared_ptr<CpAdEntry> CpAdEntryOf(const XmlNode& ad) {
  auto entry = std::make_shared<CpAdEntry>();
  entry->identifier = AdText(ad, kAdIdentifier);
  entry->storelink = AdText(ad, kAdStoreLink);
  entry->imagelink = AdText(ad, kAdImageLink);
  return entry;
}

}  // namespace hf
