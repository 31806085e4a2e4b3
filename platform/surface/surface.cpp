/*
 * Answers for a backend that overrides neither picture call: no pixels at size 0 by 0, or false
 * with a reason.
 */
#include "platform/surface/surface.h"

namespace hf {

Surface::~Surface() = default;

std::vector<uint8_t> Surface::ReadPicture(int& width, int& height) const {
  width = height = 0;
  return {};
}

bool Surface::SaveScreenshot(const std::filesystem::path&, std::string& why) const {
  why = "this build saves no screenshots";
  return false;
}

}  // namespace hf
