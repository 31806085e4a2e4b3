// The sky over a phone-wide screen (2340x1080) at every graphics quality: its
// gradient shows no bands. A gradient quantised to 8 bits without dither is a
// staircase: each row's colour sits up to half a step off the smooth curve
// through its neighbours, and those steps are the bands (about 0.35 of a step
// here without dither). Dithered, a strip's blocks average to the curve (under 0.12). With HF_PICTURE_DIR set the
// pictures are saved there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/fps_movement.h"
#include "open_window_match.h"
#include "platform/app/application.h"

namespace hf::test {
namespace {

constexpr int kStrip = 16;  // pixels wide and
constexpr int kBlock = 8;   // rows high: whole tiles of the dither, at any of the 3D's scales
constexpr int kCurve = 24;  // rows each side of a row that the smooth curve through it takes in

struct Banding {
  double worst = 0;  // the largest distance of a block from the curve, in steps of 8 bits
  double span = 0;   // how many steps the gradient covers
};

// The mean over `half` rows each side of each row (fewer at the ends are left out).
std::vector<double> Smoothed(const std::vector<double>& rows, int half) {
  std::vector<double> out;
  for (size_t i = half; i + half < rows.size(); ++i) {
    double sum = 0;
    for (size_t j = i - half; j <= i + half; ++j) sum += rows[j];
    out.push_back(sum / (2 * half + 1));
  }
  return out;
}

// Of one colour channel in the strip from column x0, rows y0..y1 (from the top).
Banding Measure(const std::vector<uint8_t>& rgba, int width, int x0, int y0, int y1, int channel) {
  std::vector<double> rows;
  for (int y = y0; y < y1; ++y) {
    double sum = 0;
    for (int x = x0; x < x0 + kStrip; ++x) sum += rgba[(static_cast<size_t>(y) * width + x) * 4 + channel];
    rows.push_back(sum / kStrip);
  }
  Banding b;
  b.span = *std::max_element(rows.begin(), rows.end()) - *std::min_element(rows.begin(), rows.end());
  auto blocks = Smoothed(rows, kBlock / 2);
  auto curve = Smoothed(rows, kCurve);
  for (size_t i = 0; i < curve.size(); ++i)
    b.worst = std::max(b.worst, std::abs(blocks[i + kCurve - kBlock / 2] - curve[i]));
  return b;
}

TEST(SkyDrawn, TheSkysGradientShowsNoBandsAtAnyQuality) {
  auto match = OpenTestWindowMatch("sky_drawn", 2340, 1080);
  ASSERT_TRUE(match);
  match->StartLevel(1, 1);
  // Up into the open sky, over the arena's walls.
  match->engine().world().FindObjectOfType<FpsMovement>()->Look(0, -55);
  for (int quality = 0; quality < 3; ++quality) {
    match->engine().Get<Application>().SetQualityLevel(quality);
    match->Run(3);
    if (const char* dir = std::getenv("HF_PICTURE_DIR")) {
      std::string why;
      EXPECT_TRUE(match->Save(std::filesystem::path(dir) / ("sky_" + std::to_string(quality) + ".png"), why)) << why;
    }
    int width = 0, height = 0;
    auto rgba = match->Picture(width, height);
    ASSERT_EQ(width, 2340);
    // Strips left and right of the crosshair, clear of the display's top and bottom rows.
    double span = 0;
    for (int x0 : {width / 4, width * 2 / 5})
      for (int channel = 0; channel < 3; ++channel) {
        Banding b = Measure(rgba, width, x0, height / 5, height * 3 / 4, channel);
        span = std::max(span, b.span);
        EXPECT_LT(b.worst, 0.2) << "quality " << quality << ", strip at " << x0 << ", channel " << channel;
      }
    EXPECT_GT(span, 10) << "quality " << quality << ": too little gradient in the strips to show a band";
  }
}

}  // namespace
}  // namespace hf::test
