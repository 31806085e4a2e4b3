/*
 * Reads the two slot files, picks the newest valid one and gathers what SlotWriter needs to carry
 * on from it. Each read is first reduced to one kind of SlotContent, and RecoverSlots acts on
 * that: damaged and newer files are renamed aside, while an unreadable one stays put and makes the
 * store read-only. What happened is joined into a single report line.
 */
#include "platform/store/store_slots.h"

#include "platform/store/durable_file.h"

namespace hf::store {
namespace {

SlotContent FromFile(const FileRead& file) {
  SlotContent slot;
  switch (file.status) {
    case FileRead::Status::Missing: return slot;
    // Breaking out without decoding leaves the store's status at its default, Damaged, which the
    // mapping below turns into the slot's kind.
    case FileRead::Status::TooLarge: slot.store.problem = "over 16 MiB"; break;
    case FileRead::Status::Failed: slot.store.problem = file.error; break;
    case FileRead::Status::Unreadable:
      // Returns early, since the mapping below would call it damaged and the file, which may hold
      // a good save, would then be renamed.
      slot.kind = SlotContent::Kind::Unreadable;
      slot.store.problem = file.error;
      return slot;
    case FileRead::Status::Ok: slot.store = DecodeStore(file.bytes); break;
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
std::string PutAside(const std::filesystem::path& dir, int slot, const SlotContent& content, Recovered& out,
                     FileFaults* faults) {
  std::string tag = content.kind == SlotContent::Kind::Newer ? "newer" : "damaged";
  std::string error;
  auto aside = MoveAside(SlotPath(dir, slot), tag, error, faults);
  if (aside) return Describe(slot, content) + ", kept as " + aside->string();
  // Remembered by slot, so that SlotWriter tries the move again before it writes there.
  out.pending_aside[slot] = tag;
  return Describe(slot, content) + ", left in place (" + error + ")";
}

}  // namespace

std::filesystem::path SlotPath(const std::filesystem::path& dir, int slot) {
  return dir / std::string(kSlotNames[slot]);
}

SlotContent ReadSlot(const std::filesystem::path& dir, int slot, FileFaults* faults) {
  return FromFile(ReadWholeFile(SlotPath(dir, slot), kMaxFileBytes, faults));
}

// Gives -1 when neither slot is valid. With generations 7 and 8 slot 1 wins; on a tie slot 0 does.
int NewestValid(const std::array<SlotContent, 2>& slots) {
  bool a = slots[0].kind == SlotContent::Kind::Valid;
  bool b = slots[1].kind == SlotContent::Kind::Valid;
  if (a && b) return IsNewerGeneration(slots[1].store.generation, slots[0].store.generation) ? 1 : 0;
  return a ? 0 : b ? 1 : -1;
}

Recovered RecoverSlots(const std::filesystem::path& dir, FileFaults* faults) {
  std::array<SlotContent, 2> slots;
  Recovered out;
  std::string report;
  for (int slot = 0; slot < 2; ++slot) {
    slots[slot] = ReadSlot(dir, slot, faults);
    // The read above counts as the first try, so a slot is read at most kReadTries times.
    for (int tries = 1; tries < kReadTries && slots[slot].kind == SlotContent::Kind::Unreadable; ++tries)
      slots[slot] = ReadSlot(dir, slot, faults);
    auto kind = slots[slot].kind;
    if (kind == SlotContent::Kind::Unreadable) {
      // One such slot stops all saving even if the other loads, because it may hold the newer save
      // and its generation is unknown.
      out.read_only = true;
      report += (report.empty() ? "PrefStore: " : "; ") + std::string(kSlotNames[slot]) + " cannot be read (" +
                slots[slot].store.problem + ", " + std::to_string(kReadTries) + " tries), left as it is";
      continue;
    }
    if (kind != SlotContent::Kind::Damaged && kind != SlotContent::Kind::Newer) continue;
    report += (report.empty() ? "PrefStore: " : "; ") + PutAside(dir, slot, slots[slot], out, faults);
  }
  out.loaded_slot = NewestValid(slots);
  if (out.loaded_slot >= 0) {
    // With no valid slot this is skipped, and loaded_slot stays at -1, which makes SlotWriter
    // begin with slot 0.
    out.values = std::move(slots[out.loaded_slot].store.values);
    out.generation = slots[out.loaded_slot].store.generation;
  }
  // Missing slots add nothing to the report, so a first start with an empty directory logs no
  // line.
  if (report.empty()) return out;
  if (out.loaded_slot >= 0)
    report +=
        "; loaded " + std::string(kSlotNames[out.loaded_slot]) + " (generation " + std::to_string(out.generation) + ")";
  else
    report += "; starting from defaults";
  if (out.read_only) report += "; nothing will be saved until the game is started again";
  out.report = std::move(report);
  return out;
}

}  // namespace hf::store
