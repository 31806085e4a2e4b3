#pragma once
// Limits and trust settings for downloads; every number the client uses lives here.
#include <cstddef>
#include <string>

namespace hf {

// What a response body is for decides how large it may grow.
enum class HttpBodyKind { Text, Picture };

struct HttpSettings {
  double connectTimeoutSeconds = 10;
  // Covers the whole request, redirects included.
  double totalTimeoutSeconds = 30;
  size_t maxTextBytes = 1 << 20;
  size_t maxPictureBytes = 8 << 20;
  // Extra PEM bundle trusted on top of the system store; empty = none.
  std::string caFile;
  // The system store; empty = libcurl's built-in default bundle.
  std::string systemCaFile;
  int maxRedirects = 5;
};

inline size_t MaxBodyBytes(const HttpSettings& settings, HttpBodyKind kind) {
  return kind == HttpBodyKind::Text ? settings.maxTextBytes : settings.maxPictureBytes;
}

}  // namespace hf
