/*
 * Gives the store tests a private folder and the means to read, write and forge the files in it. A
 * test creates the folder object first, opens a PrefStore on its path, and may then inspect or
 * replace the slot files behind the store's back. The forging helpers build on one another, from a
 * number to an entry to a framed file, and write the format by hand so that the decoder can be
 * given content the encoder would not produce.
 */
#pragma once
// A fresh data folder per test, and direct access to the store files behind the PrefStore.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/store/crc32.h"
#include "platform/store/pref_store.h"
#include "platform/store/store_format.h"
#include "platform/store/store_slots.h"

namespace hf::store_test {

namespace fs = std::filesystem;

// Two saves in `dir`: prefs.a holds "first" (generation 1), prefs.b "second" (generation 2),
// so prefs.a is the next to be written.
inline void SaveFirstAndSecond(const fs::path& dir) {
  PrefStore store(dir);
  for (const char* name : {"first", "second"}) {
    store.SetString("name", name);
    ASSERT_TRUE(store.Save());
  }
}

// An unset or empty variable falls back to the system's temporary folder.
inline fs::path TestTmpRoot() {
  const char* env = std::getenv("HF_TEST_TMP");
  return env && *env ? fs::path(env) : fs::temp_directory_path();
}

// Removed again when the test ends.
class StoreDir {
 public:
  // Takes its name from the running test, so it can only be created while one runs. Slashes in the
  // names of parameterised tests are replaced, as they would make subfolders. The process id and a
  // counter keep parallel runs and several folders in one test apart. Only the parent is created:
  // the folder itself is cleared away, so a store starts with none.
  StoreDir() {
    static int counter = 0;
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    path_ = TestTmpRoot() / ("store-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    fs::create_directories(path_.parent_path());
    fs::remove_all(path_);
  }
  ~StoreDir() {
    // With an error code the removal does not throw on a failure, which in a destructor would end
    // the program.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  // A copy would delete the folder while the other object still uses it.
  StoreDir(const StoreDir&) = delete;
  StoreDir& operator=(const StoreDir&) = delete;

  const fs::path& path() const { return path_; }
  fs::path Slot(int slot) const { return store::SlotPath(path_, slot); }
  fs::path File(const std::string& name) const { return path_ / name; }

  std::vector<std::string> FileNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so the names are sorted to let tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

// Collects what a PrefStore logs.
struct LogLines {
  std::vector<std::string> lines;
  PrefStore::LogFn Fn() {
    // The function points back at this object, which therefore has to stay in place and outlive
    // the store that logs to it.
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

// A file that cannot be opened reads as an empty string.
inline std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Hand-made store files, for contents the store itself never writes.
inline std::string U32(uint32_t v) {
  std::string out;
  // Lowest byte first: 1000, or 0x3E8, becomes E8 03 00 00.
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  return out;
}

// The key length is taken from the key, while the value bytes go in as given. A string value has
// to bring its own length, which may be a false one.
inline std::string RawEntry(uint8_t type, const std::string& key, const std::string& value_bytes) {
  return std::string(1, static_cast<char>(type)) + U32(static_cast<uint32_t>(key.size())) + key + value_bytes;
}

inline std::string IntEntry(const std::string& key, int32_t v) {
  return RawEntry(0, key, U32(static_cast<uint32_t>(v)));
}

// Header with a correct checksum around any payload.
inline std::string Frame(uint32_t version, uint64_t generation, uint32_t count, const std::string& payload) {
  std::string head = "HFPS" + U32(version) + U32(static_cast<uint32_t>(generation)) +
                     U32(static_cast<uint32_t>(generation >> 32)) + U32(static_cast<uint32_t>(payload.size())) +
                     U32(count);
  // The header's checksum seeds that of the payload, so a change in either is noticed.
  return head + U32(store::Crc32(payload, store::Crc32(head))) + payload;
}

}  // namespace hf::store_test
