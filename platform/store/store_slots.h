#pragma once
// The two alternating store files ("slots") of a data folder: reading them, picking the
// newest valid one, and putting damaged ones aside.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/store/file_faults.h"
#include "platform/store/store_format.h"

namespace hf::store {

inline constexpr std::array<std::string_view, 2> kSlotNames = {"prefs.a", "prefs.b"};

std::filesystem::path SlotPath(const std::filesystem::path& dir, int slot);

struct SlotContent {
  // Unreadable: the system refused the read (EIO, EMFILE, EACCES...); the content is unknown
  // and may well be the newest save, so it is neither damage nor missing.
  enum class Kind { Missing, Valid, Damaged, Newer, Unreadable };
  Kind kind = Kind::Missing;
  DecodedStore store;  // values and generation when Valid, version when Newer, problem otherwise
};

// Reads one slot without changing anything on disk.
SlotContent ReadSlot(const std::filesystem::path& dir, int slot, FileFaults* faults = nullptr);

// The slot holding the newest valid store, or -1 when neither is valid.
int NewestValid(const std::array<SlotContent, 2>& slots);

struct Recovered {
  PrefMap values;
  uint64_t generation = 0;  // of the store loaded; 0 when starting from defaults
  int loaded_slot = -1;
  // Tag ("damaged", "newer") of an unusable file that could not be moved aside and is
  // still in its slot; empty when the slot may be written.
  std::array<std::string, 2> pending_aside;
  // A slot stayed unreadable after retries: nothing may be written this run, so that no
  // save lands over a file that may hold the player's newest progress.
  bool read_only = false;
  std::string report;  // one log line when anything was put aside or unreadable, else empty
};

inline constexpr int kReadTries = 3;

// Loads the newest valid slot after renaming every damaged or newer-version file aside.
Recovered RecoverSlots(const std::filesystem::path& dir, FileFaults* faults = nullptr);

}  // namespace hf::store
