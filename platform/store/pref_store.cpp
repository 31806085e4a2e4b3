/*
 * Keeps the preferences in an in-memory map and turns them into whole-store snapshots when a save
 * is asked for. Opening creates the folder, recovers the slots and builds the writer from what was
 * found; setters then change only the map and a running total of its encoded size. A save encodes
 * the full map and either writes it on the calling thread or trades it to the queue, whose
 * outcomes come back through Poll() into the same failure flag and counter.
 */
#include "platform/store/pref_store.h"

#include <system_error>
#include <utility>
#include <vector>

#include "platform/store/durable_file.h"
#include "platform/store/save_queue.h"
#include "platform/store/slot_writer.h"
#include "platform/store/store_slots.h"

namespace hf {
namespace {

// A key as it may appear in one log line: short, no control bytes.
std::string Printable(std::string_view key) {
  std::string out;
  for (unsigned char c : key.substr(0, 40)) out.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
  return key.size() > 40 ? out + "..." : out;
}

// Creates `dir` and its missing parents, flushing each new folder's entry into its parent
// so that the first save does not vanish with its folder on a power cut.
std::string CreateDataDir(const std::filesystem::path& dir) {
  std::error_code ec;
  if (std::filesystem::is_directory(dir, ec)) return "";
  std::vector<std::filesystem::path> created;
  // Must run before create_directories(), since afterwards nothing tells new folders from old.
  // With only a existing, a/b/c collects a/b/c and a/b, so the loop below flushes a/b and then a.
  for (auto d = dir; !d.empty() && !std::filesystem::exists(d, ec); d = d.parent_path()) {
    created.push_back(d);
    // The root is its own parent, so without this a root reported as missing would loop forever.
    if (d == d.parent_path()) break;
  }
  std::filesystem::create_directories(dir, ec);
  if (ec) return ec.message();
  if (!std::filesystem::is_directory(dir, ec)) return "not a folder";
  std::string error;
  for (const auto& d : created) {
    // A bare relative name such as "saves" has an empty parent path; its entry lives in the
    // current folder.
    auto parent = d.parent_path().empty() ? std::filesystem::path(".") : d.parent_path();
    if (!store::SyncDirectory(parent, error)) return error;
  }
  return "";
}

}  // namespace

PrefStore::PrefStore(std::filesystem::path dir, LogFn log, std::shared_ptr<store::FileFaults> faults)
    : dir_(std::move(dir)), log_(std::move(log)), faults_(std::move(faults)) {
  // A failure here is only logged: the store still opens and serves values from memory.
  if (std::string error = CreateDataDir(dir_); !error.empty())
    Log("PrefStore: cannot create the data folder " + dir_.string() + ": " + error);
  store::Recovered loaded = store::RecoverSlots(dir_, faults_.get());
  if (!loaded.report.empty()) Log(loaded.report);
  values_ = std::move(loaded.values);
  // From here on encoded_bytes_ equals the header plus EntryBytes() of each entry; Put() and
  // DeleteAll() must keep it so, because the size limit relies on it.
  for (const auto& [key, value] : values_) encoded_bytes_ += store::EntryBytes(key, value);
  read_only_ = loaded.read_only;
  writer_ = std::make_unique<store::SlotWriter>(dir_, loaded, faults_);
}

PrefStore::~PrefStore() {
  if (!queue_) return;
  // Order matters: wait for the last write, log its outcome, then join the thread while writer_
  // still exists.
  queue_->WaitIdle();
  Poll();
  queue_.reset();
}

void PrefStore::WriteInBackground(Wait wait) {
  wait_ = wait;
  // Once the queue exists, writer_ is used only from its thread. A second call changes just the
  // wait mode.
  if (!queue_) queue_ = std::make_unique<store::SaveQueue>([this](const auto& e) { return writer_->Write(e); });
}

const PrefValue* PrefStore::Find(std::string_view key, PrefType type) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == type ? &it->second : nullptr;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t def) const {
  const PrefValue* v = Find(key, PrefType::Int);
  return v ? v->i : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  const PrefValue* v = Find(key, PrefType::Float);
  return v ? v->f : def;
}

std::string PrefStore::GetString(std::string_view key, const std::string& def) const {
  const PrefValue* v = Find(key, PrefType::String);
  return v ? v->s : def;
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::SetInt(std::string_view key, int32_t v) {
  PrefValue value;
  value.i = v;
  Put(key, std::move(value));
}

void PrefStore::SetFloat(std::string_view key, float v) {
  PrefValue value;
  value.type = PrefType::Float;
  value.f = v;
  Put(key, std::move(value));
}

void PrefStore::SetString(std::string_view key, const std::string& v) {
  PrefValue value;
  value.type = PrefType::String;
  value.s = v;
  Put(key, std::move(value));
}

void PrefStore::DeleteAll() {
  values_.clear();
  encoded_bytes_ = store::kHeaderBytes;
}

void PrefStore::Put(std::string_view key, PrefValue value) {
  if (key.size() > store::kMaxKeyBytes) {
    Log("PrefStore: refused to set \"" + Printable(key) + "\": key over 64 KiB");
    return;
  }
  auto it = values_.find(key);
  size_t old_bytes = it == values_.end() ? 0 : store::EntryBytes(key, it->second);
  // The old entry is taken off before the new one is added: at 1000 bytes, replacing a 30-byte
  // entry with a 50-byte one gives 1020. A refused write returns before anything changes, so the
  // old value stays.
  size_t new_total = encoded_bytes_ - old_bytes + store::EntryBytes(key, value);
  if (new_total > store::kMaxFileBytes) {
    Log("PrefStore: refused to set \"" + Printable(key) + "\": the store would grow over 16 MiB");
    return;
  }
  encoded_bytes_ = new_total;
  if (it != values_.end())
    it->second = std::move(value);  // a key already there: no new string
  else
    values_.emplace(std::string(key), std::move(value));
}

bool PrefStore::Save() { return SaveNow(true); }

bool PrefStore::SaveInBackground() { return SaveNow(false); }

bool PrefStore::SaveNow(bool durable) {
  if (read_only_) {
    if (!std::exchange(refusal_logged_, true))
      Log("PrefStore: not saving: a store file could not be read when the game started");
    // Makes Flush() and LastSaveFailed() report the refusal too, though no write was tried.
    last_save_failed_ = true;
    return false;
  }
  snapshot_.payload.reserve(encoded_bytes_ - store::kHeaderBytes);
  store::EncodeEntries(values_, snapshot_);
  if (queue_) {
    // This swaps buffers, so snapshot_ no longer holds the current entries afterwards.
    queue_->Exchange(snapshot_);
    bool failing = last_save_failed_ || (faults_ && faults_->Any());
    bool wait = durable || wait_ == Wait::EachSave || (wait_ == Wait::WhileDiskFails && failing);
    // Without waiting, true means only that the snapshot was queued.
    return wait ? Flush() : true;
  }
  store::SaveResult result = writer_->Write(snapshot_);
  Note(result);
  return result.ok;
}

bool PrefStore::Flush() {
  if (queue_) {
    queue_->WaitIdle();
    Poll();
  }
  return !last_save_failed_;
}

void PrefStore::Poll() {
  if (!queue_) return;
  queue_->TakeResults(results_);
  // Results arrive oldest first, so the failure flag ends up describing the latest write.
  for (const auto& result : results_) Note(result);
}

void PrefStore::Note(const store::SaveResult& result) {
  for (const auto& line : result.log) Log(line);
  last_save_failed_ = !result.ok;
  // Counts writes, not requests: three saves folded into one write add 1.
  if (result.ok) ++save_count_;
}

bool PrefStore::LastSaveFailed() const { return last_save_failed_; }

bool PrefStore::ReadOnly() const { return read_only_; }

std::optional<PrefValue> PrefStore::Get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::optional<PrefValue> PrefStore::GetSaved(std::string_view key) const {
  // Keeps the slots from being read while the I/O thread is writing one. Results stay queued for
  // the next Poll().
  if (queue_) queue_->WaitIdle();
  std::array<store::SlotContent, 2> slots = {store::ReadSlot(dir_, 0), store::ReadSlot(dir_, 1)};
  int newest = store::NewestValid(slots);
  if (newest < 0) return std::nullopt;
  auto it = slots[newest].store.values.find(key);
  if (it == slots[newest].store.values.end()) return std::nullopt;
  return it->second;
}

const std::filesystem::path& PrefStore::Dir() const { return dir_; }

int PrefStore::SaveCount() const { return save_count_; }

void PrefStore::Log(const std::string& line) const {
  if (log_) log_(line);
}

}  // namespace hf
