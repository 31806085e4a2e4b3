// A whole store folder: two slots of any bytes, then writes, saves and
// restarts driven by the rest of the input. After every restart each key reads
// as it was at the last save that succeeded.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>

#include "fuzz/fuzz_scratch.h"
#include "platform/store/pref_store.h"

namespace {

using hf::PrefStore;
using hf::PrefValue;
using Snapshot = std::map<std::string, std::optional<PrefValue>>;

const std::array<std::string, 4> kKeys = {"Curreny", "GunIsLocked", "k", std::string("nul\0key", 7)};

bool Same(const std::optional<PrefValue>& a, const std::optional<PrefValue>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  // Floats are kept bit for bit, NaNs included.
  if (a->type == hf::PrefType::Float && b->type == hf::PrefType::Float)
    return std::memcmp(&a->f, &b->f, sizeof(float)) == 0;
  return *a == *b;
}

Snapshot Read(const PrefStore& store) {
  Snapshot values;
  for (const std::string& key : kKeys) values[key] = store.Get(key);
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::filesystem::path dir = hf::fuzz::ScratchDir("store-folder");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  FuzzedDataProvider input(data, size);
  for (const char* slot : {"prefs.a", "prefs.b"}) {
    std::string bytes = input.ConsumeRandomLengthString(size_t{64} << 10);
    if (!bytes.empty()) hf::fuzz::WriteFile(dir / slot, bytes);
  }
  auto store = std::make_unique<PrefStore>(dir);
  Snapshot saved = Read(*store);
  for (int step = 0; step < 64 && input.remaining_bytes() > 0; ++step) {
    const std::string& key = kKeys[input.ConsumeIntegralInRange<size_t>(0, kKeys.size() - 1)];
    switch (input.ConsumeIntegralInRange(0, 5)) {
      case 0: store->SetInt(key, input.ConsumeIntegral<int32_t>()); break;
      case 1: store->SetFloat(key, input.ConsumeFloatingPoint<float>()); break;
      case 2: store->SetString(key, input.ConsumeRandomLengthString(256)); break;
      case 3: store->DeleteAll(); break;
      case 4:
        if (!store->Save()) std::abort();  // a folder on tmpfs has room
        saved = Read(*store);
        break;
      default:
        store.reset();
        store = std::make_unique<PrefStore>(dir);
        for (const std::string& k : kKeys)
          if (!Same(store->Get(k), saved[k])) std::abort();
        break;
    }
  }
  return 0;
}
