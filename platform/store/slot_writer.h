#pragma once
// The disk side of saving: which slot the next save goes to, its generation, and the
// repairs a slot needs before it can be written. Used by one thread at a time: the
// caller of PrefStore::Save(), or the store's I/O thread.
#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/store/durable_file.h"
#include "platform/store/file_faults.h"
#include "platform/store/store_format.h"
#include "platform/store/store_slots.h"

namespace hf::store {

struct SaveResult {
  bool ok = false;
  std::vector<std::string> log;  // lines for the store's log, in order
};

class SlotWriter {
 public:
  SlotWriter(std::filesystem::path dir, const Recovered& loaded, std::shared_ptr<FileFaults> faults);

  // Writes `entries` as the next generation into the slot not holding the newest save.
  SaveResult Write(const EncodedEntries& entries);

 private:
  bool ClearTargetSlot(SaveResult& result);
  FileWrite WriteTarget(const std::string& bytes, SaveResult& result);
  void PruneSetAsideCopies();

  std::filesystem::path dir_;
  std::shared_ptr<FileFaults> faults_;
  uint64_t generation_ = 0;
  int target_slot_ = 0;  // never the slot holding the newest save
  std::array<std::string, 2> pending_aside_;
  bool read_only_ = false;
  bool dir_sync_pending_ = false;
  bool prune_pending_ = true;
};

}  // namespace hf::store
