#include "platform/desktop/net/ca_bundle.h"

#include <utility>

#include "platform/desktop/net/curl_handles.h"
#include "platform/files/bounded_file.h"

namespace hf {

namespace {

// A CA bundle is a few hundred KB; anything far bigger is not one.
constexpr size_t kMaxBundleBytes = size_t{16} << 20;

// The extra bundle's path comes from the settings file: a FIFO or a device there must not
// hang or flood the first secure download.
bool ReadFile(const std::string& path, std::string& text) {
  BoundedRead read = ReadBoundedFile(path, kMaxBundleBytes);
  if (!read.bytes) return false;
  text = std::move(*read.bytes);
  return true;
}

std::string DefaultSystemBundle() {
  CurlEasyPtr easy(Curl().easy_init());
  char* path = nullptr;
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
