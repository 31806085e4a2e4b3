#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/pref_store.h"

namespace hf {
namespace {

std::filesystem::path HomeDir() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
  return ".";
}

}  // namespace

std::filesystem::path PrefStore::ResolveDataDir(const std::optional<std::filesystem::path>& cli) {
  if (cli && !cli->empty()) return *cli;
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "huefire";
  return HomeDir() / ".local" / "share" / "huefire";
}

}  // namespace hf
