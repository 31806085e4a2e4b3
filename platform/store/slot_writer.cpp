#include "platform/store/slot_writer.h"

#include "platform/store/durable_file.h"

namespace hf::store {

SlotWriter::SlotWriter(std::filesystem::path dir, const Recovered& loaded, std::shared_ptr<FileFaults> faults)
    : dir_(std::move(dir)),
      faults_(std::move(faults)),
      generation_(loaded.generation),
      target_slot_(loaded.loaded_slot == 0 ? 1 : 0),
      pending_aside_(loaded.pending_aside),
      read_only_(loaded.read_only) {}

bool SlotWriter::ClearTargetSlot(SaveResult& result) {
  std::string& tag = pending_aside_[target_slot_];
  if (tag.empty()) return true;
  std::string error;
  if (!MoveAside(SlotPath(dir_, target_slot_), tag, error, faults_.get())) {
    result.log.push_back("PrefStore: save failed: " + error);
    return false;
  }
  tag.clear();
  prune_pending_ = true;
  return true;
}

// A name that can never be opened as a file (a link to nothing) is put aside like damage,
// and the save goes to the freed name.
FileWrite SlotWriter::WriteTarget(const std::string& bytes, SaveResult& result) {
  auto path = SlotPath(dir_, target_slot_);
  FileWrite written = OverwriteDurably(path, bytes, faults_.get());
  if (!written.name_unusable) return written;
  std::string error;
  auto aside = MoveAside(path, "damaged", error, faults_.get());
  if (!aside) return written;
  prune_pending_ = true;
  result.log.push_back("PrefStore: " + std::string(kSlotNames[target_slot_]) + " cannot be written (" + written.error +
                       "), kept as " + aside->string());
  return OverwriteDurably(path, bytes, faults_.get());
}

// The target slot never holds the newest save, so while it is being overwritten the
// other slot still has a complete, checksummed copy of the previous one.
SaveResult SlotWriter::Write(const EncodedEntries& entries) {
  SaveResult result;
  if (read_only_ || !ClearTargetSlot(result)) return result;
  FileWrite written = WriteTarget(FrameStore(entries, generation_ + 1), result);
  dir_sync_pending_ = dir_sync_pending_ || written.created;
  if (!written.ok) {
    result.log.push_back("PrefStore: save failed: " + written.error);
    return result;
  }
  std::string error;
  if (dir_sync_pending_ && !SyncDirectory(dir_, error, faults_.get())) {
    result.log.push_back("PrefStore: save failed: " + error);
    return result;
  }
  dir_sync_pending_ = false;
  ++generation_;  // wraps past 2^64-1 to 0, which still reads as newer
  target_slot_ = 1 - target_slot_;
  result.ok = true;
  PruneSetAsideCopies();
  return result;
}

// Only once a save has landed: then no copy set aside can be the last good save.
void SlotWriter::PruneSetAsideCopies() {
  if (!prune_pending_) return;
  prune_pending_ = false;
  for (int slot = 0; slot < 2; ++slot)
    for (const char* tag : {"damaged", "newer"}) PruneSetAside(SlotPath(dir_, slot), tag, kSetAsideKept);
}

}  // namespace hf::store
