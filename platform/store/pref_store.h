#pragma once
// The game's persistent key-value store. Writes stay in memory until Save(), which is
// atomic and durable with a single flush; see docs/store.md for the file format, the
// save protocol and how damaged files are recovered.
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/file_faults.h"
#include "platform/store/pref_value.h"
#include "platform/store/store_format.h"

namespace hf::store {
class SaveQueue;
struct SaveResult;
class SlotWriter;
}  // namespace hf::store

namespace hf {

class PrefStore {
 public:
  using LogFn = std::function<void(const std::string&)>;

  // Loads the store kept in `dir` (created if missing). Damaged store files are renamed
  // aside and reported to `log` in one line. A slot the system will not let us read (after
  // retries) makes the store read-only for this run. `faults` lets tests fail file steps.
  explicit PrefStore(std::filesystem::path dir, LogFn log = {}, std::shared_ptr<store::FileFaults> faults = {});
  // Finishes any save still being written.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A missing key, or one holding another type, reads as `def`.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  std::string GetString(std::string_view key, const std::string& def = "") const;
  bool HasKey(std::string_view key) const;

  // In memory until Save(). A write that would make the store unsaveable (key over
  // 64 KiB, store over 16 MiB) is refused and logged.
  void SetInt(std::string_view key, int32_t v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, const std::string& v);
  void DeleteAll();  // memory only, like every write

  // When it returns true the whole store is on disk and survives a power cut, also with
  // WriteInBackground(): the write then runs on the I/O thread while this waits for it. On
  // failure it logs and returns false; memory is unchanged and the previous save stays intact.
  bool Save();
  // A save that may finish after it returns (the once-a-second play-time tick, where a kill
  // loses at most that second). With WriteInBackground() it hands a snapshot to the I/O
  // thread and returns true once it is queued, waiting only as the Wait says; the outcome
  // shows in LastSaveFailed() and the log after Poll() or Flush(). Without it, as Save().
  bool SaveInBackground();

  // Whether SaveInBackground() waits for the I/O thread's write and returns its outcome
  // (Save() always does):
  //   Never: the outcome shows after Poll() or Flush();
  //   EachSave: the files and the log come out the same on every run;
  //   WhileDiskFails: only while `faults` are set or the last save failed, so that a failure
  //   and the save that lands after it show in the same frame of every run; a healthy disk
  //   is never waited for.
  enum class Wait { Never, EachSave, WhileDiskFails };
  // From now on saves are written and flushed on one I/O thread; a request made while a
  // write is in flight folds into the next write. Call before any Save().
  void WriteInBackground(Wait wait = Wait::Never);
  // Waits until every save asked for so far is written; false when the last one failed.
  bool Flush();
  // On the main thread, once a frame: logs what the I/O thread reported.
  void Poll();
  // The latest save that finished failed (or was refused).
  bool LastSaveFailed() const;
  // A store file could not be read at start: nothing is written this run.
  bool ReadOnly() const;

  std::optional<PrefValue> Get(std::string_view key) const;
  // As in the newest valid store file on disk now (read again from disk, once queued
  // saves are written).
  std::optional<PrefValue> GetSaved(std::string_view key) const;
  const std::filesystem::path& Dir() const;
  // Saves that succeeded since this store was opened (and were reported by Poll()).
  int SaveCount() const;

  // --data-dir DIR, else $XDG_DATA_HOME/huefire, else ~/.local/share/huefire.
  static std::filesystem::path ResolveDataDir(const std::optional<std::filesystem::path>& cli);

 private:
  const PrefValue* Find(std::string_view key, PrefType type) const;
  void Put(std::string_view key, PrefValue value);
  void Log(const std::string& line) const;
  void Note(const store::SaveResult& result);
  bool SaveNow(bool durable);

  std::filesystem::path dir_;
  LogFn log_;
  std::shared_ptr<store::FileFaults> faults_;
  store::PrefMap values_;
  size_t encoded_bytes_ = store::kHeaderBytes;
  bool read_only_ = false;
  bool refusal_logged_ = false;
  bool last_save_failed_ = false;
  Wait wait_ = Wait::Never;
  int save_count_ = 0;
  store::EncodedEntries snapshot_;  // reused by every save
  std::vector<store::SaveResult> results_;
  std::unique_ptr<store::SlotWriter> writer_;
  std::unique_ptr<store::SaveQueue> queue_;  // after writer_: stops before it goes
};

}  // namespace hf
