#pragma once
// The window tests' game: an off-screen window over a fresh data folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/window/window_match.h"
#include "support/engine_fixture.h"

namespace hf::test {

// Null, with the reason as a test failure, where no off-screen window opens.
inline std::unique_ptr<WindowMatch> OpenTestWindowMatch(const std::string& folder) {
  SessionOptions options;
  options.dataDir = FreshDir(folder);
  options.assetDir = AssetDir();
  std::string why;
  auto match = WindowMatch::Open(options, why);
  if (!match) ADD_FAILURE() << "no off-screen window: " << why;
  return match;
}

}  // namespace hf::test
