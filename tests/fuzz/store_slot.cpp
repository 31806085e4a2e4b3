// One store slot holding any bytes: the store opens (setting damage aside),
// and a save made after that is what the next start reads.
#include <cstdlib>

#include "fuzz/fuzz_scratch.h"
#include "platform/store/pref_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hf;
  static const std::filesystem::path dir = fuzz::ScratchDir("store-slot");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  fuzz::WriteFile(dir / "prefs.a", fuzz::Bytes(data, size));
  std::string cash;
  {
    PrefStore store(dir);
    cash = std::to_string(store.GetInt("Curreny")) + "+1";
    store.SetString("FuzzProbe", cash);
    if (!store.Save()) std::abort();
  }
  PrefStore again(dir);
  if (again.GetString("FuzzProbe") != cash) std::abort();
  return 0;
}
