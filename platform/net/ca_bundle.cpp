/*
 * Certificate files are read whole into memory and joined into one PEM text. A file the caller
 * named must be readable or loading stops with an error, while a missing default system file is
 * tolerated.
 */
#include "platform/net/ca_bundle.h"

#include <fstream>
#include <sstream>

#include "platform/net/curl_handles.h"

namespace hf {

namespace {

// A CA bundle is a few hundred KB; anything far bigger is not one.
constexpr std::streamoff kMaxBundleBytes = 16 << 20;

// Opening at the end makes tellg the file's size, which is checked before memory is taken for it.
// An empty file counts as read.
bool ReadFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxBundleBytes) return false;
  in.seekg(0);
  text.assign(static_cast<size_t>(size), '\0');
  return static_cast<bool>(in.read(text.data(), size));
}

std::string DefaultSystemBundle() {
  CurlEasyPtr easy(Curl().easy_init());
  char* path = nullptr;
  // If the query fails or knows no path, path stays null and the fixed location is used. The
  // returned string is a copy, made before the handle that owns the path is freed.
  if (easy) Curl().easy_getinfo(easy.get(), CURLINFO_CAINFO, &path);
  return path ? path : "/etc/ssl/certs/ca-certificates.crt";
}

}  // namespace

std::string JoinPem(const std::string& first, const std::string& second) {
  if (first.empty() || first.back() == '\n') return first + second;
  return first + "\n" + second;
}

CaBundle LoadCaBundle(const std::string& systemFile, const std::string& extraFile) {
  if (systemFile.empty() && extraFile.empty()) return {};
  std::string systemPem, extraPem;
  // A device without the usual bundle file still has libcurl's CA folder.
  if (systemFile.empty())
    ReadFile(DefaultSystemBundle(), systemPem);
  else if (!ReadFile(systemFile, systemPem))
    return {{}, "cannot read CA bundle " + systemFile};
  if (!extraFile.empty() && !ReadFile(extraFile, extraPem)) return {{}, "cannot read CA bundle " + extraFile};
  return {JoinPem(systemPem, extraPem), {}};
}

}  // namespace hf
