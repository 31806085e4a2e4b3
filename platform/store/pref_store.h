#pragma once
// The game's persistent key-value store. Writes stay in memory until Save(), which is
// atomic and durable with a single flush; see docs/store.md for the file format, the
// save protocol and how damaged files are recovered.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/store/pref_value.h"
#include "platform/store/store_format.h"

namespace hf {

class PrefStore {
 public:
  using LogFn = std::function<void(const std::string&)>;

  // Loads the store kept in `dir` (created if missing). Damaged store files are renamed
  // aside and reported to `log` in one line.
  explicit PrefStore(std::filesystem::path dir, LogFn log = {});

  // A missing key, or one holding another type, reads as `def`.
  int32_t GetInt(const std::string& key, int32_t def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;
  bool HasKey(const std::string& key) const;

  // In memory until Save(). A write that would make the store unsaveable (key over
  // 64 KiB, store over 16 MiB) is refused and logged.
  void SetInt(const std::string& key, int32_t v);
  void SetFloat(const std::string& key, float v);
  void SetString(const std::string& key, const std::string& v);
  void DeleteAll();  // memory only, like every write

  // When it returns true the whole store is on disk and survives a power cut. On failure
  // it logs and returns false; memory is unchanged and the previous save stays intact.
  bool Save();

  std::optional<PrefValue> Get(const std::string& key) const;
  // As in the newest valid store file on disk now (read again from disk).
  std::optional<PrefValue> GetSaved(const std::string& key) const;
  const std::filesystem::path& Dir() const;
  // Saves that succeeded since this store was opened.
  int SaveCount() const;

  // --data-dir DIR, else $XDG_DATA_HOME/huefire, else ~/.local/share/huefire.
  static std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& cli);

 private:
  const PrefValue* Find(const std::string& key, PrefType type) const;
  void Put(const std::string& key, PrefValue value);
  void Log(const std::string& line) const;
  bool ClearTargetSlot();

  std::filesystem::path dir_;
  LogFn log_;
  store::PrefMap values_;
  size_t encoded_bytes_ = store::kHeaderBytes;
  uint64_t generation_ = 0;
  int target_slot_ = 0;  // never the slot holding the newest save
  std::array<std::string, 2> pending_aside_;
  bool dir_sync_pending_ = false;
  int save_count_ = 0;
};

}  // namespace hf
