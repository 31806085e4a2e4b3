#include "platform/store/store_slots.h"

#include "platform/store/durable_file.h"

namespace hf::store {
namespace {

SlotContent FromFile(const FileRead& file) {
  SlotContent slot;
  switch (file.status) {
    case FileRead::Status::Missing:
      return slot;
    case FileRead::Status::TooLarge:
      slot.store.problem = "over 16 MiB";
      break;
    case FileRead::Status::Failed:
      slot.store.problem = file.error;
      break;
    case FileRead::Status::Ok:
      slot.store = DecodeStore(file.bytes);
      break;
  }
  using S = DecodeStatus;
  slot.kind = slot.store.status == S::Ok             ? SlotContent::Kind::Valid
              : slot.store.status == S::NewerVersion ? SlotContent::Kind::Newer
                                                     : SlotContent::Kind::Damaged;
  return slot;
}

std::string Describe(int slot, const SlotContent& content) {
  std::string name(kSlotNames[slot]);
  if (content.kind == SlotContent::Kind::Newer)
    return name + " is from a newer version of the game (format " + std::to_string(content.store.version) + ")";
  return name + " is damaged (" + content.store.problem + ")";
}

// Puts an unusable slot file aside and says what became of it.
std::string PutAside(const std::filesystem::path& dir, int slot, const SlotContent& content, Recovered& out) {
  std::string tag = content.kind == SlotContent::Kind::Newer ? "newer" : "damaged";
  std::string error;
  auto aside = MoveAside(SlotPath(dir, slot), tag, error);
  if (aside) return Describe(slot, content) + ", kept as " + aside->string();
  out.pending_aside[slot] = tag;
  return Describe(slot, content) + ", left in place (" + error + ")";
}

}  // namespace

std::filesystem::path SlotPath(const std::filesystem::path& dir, int slot) {
  return dir / std::string(kSlotNames[slot]);
}

SlotContent ReadSlot(const std::filesystem::path& dir, int slot) {
  return FromFile(ReadWholeFile(SlotPath(dir, slot), kMaxFileBytes));
}

int NewestValid(const std::array<SlotContent, 2>& slots) {
  bool a = slots[0].kind == SlotContent::Kind::Valid;
  bool b = slots[1].kind == SlotContent::Kind::Valid;
  if (a && b) return slots[1].store.generation > slots[0].store.generation ? 1 : 0;
  return a ? 0 : b ? 1 : -1;
}

Recovered RecoverSlots(const std::filesystem::path& dir) {
  std::array<SlotContent, 2> slots = {ReadSlot(dir, 0), ReadSlot(dir, 1)};
  Recovered out;
  std::string report;
  for (int slot = 0; slot < 2; ++slot) {
    auto kind = slots[slot].kind;
    if (kind != SlotContent::Kind::Damaged && kind != SlotContent::Kind::Newer) continue;
    report += (report.empty() ? "PrefStore: " : "; ") + PutAside(dir, slot, slots[slot], out);
  }
  out.loaded_slot = NewestValid(slots);
  if (out.loaded_slot >= 0) {
    out.values = std::move(slots[out.loaded_slot].store.values);
    out.generation = slots[out.loaded_slot].store.generation;
  }
  if (report.empty()) return out;
  if (out.loaded_slot >= 0)
    report += "; loaded " + std::string(kSlotNames[out.loaded_slot]) + " (generation " +
              std::to_string(out.generation) + ")";
  else
    report += "; starting from defaults";
  out.report = std::move(report);
  return out;
}

}  // namespace hf::store
