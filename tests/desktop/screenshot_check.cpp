// Checks a screenshot of the window build: it decodes, it is not one flat
// colour, and chosen points show the colours the test scene puts there.
//   screenshot_check FILE [--min-colours N] [--max-share F] [--probe FX,FY,#RRGGBB,TOL]...
// FX, FY are fractions of the picture's width and height from its top-left corner.
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Pixels are packed RGB, three bytes each, row by row from the top. The pointer owns stb's buffer
// and gives it back through stbi_image_free.
struct Picture {
  int width = 0, height = 0;
  std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};
  // Does no bounds check, so callers keep x and y inside the picture. In a picture 100 wide, At(2,
  // 1) starts at byte 3 * (1 * 100 + 2) = 306. The cast makes the product a size_t, which a large
  // picture would need.
  const unsigned char* At(int x, int y) const { return pixels.get() + 3 * (static_cast<size_t>(y) * width + x); }
};

struct Probe {
  float fx = 0, fy = 0;
  int rgb[3] = {0, 0, 0};
  int tolerance = 0;
};

// All four values must be read. "0.5,0.25,#336699,8" gives the colour 51, 102, 153 and a tolerance
// of 8. On false, p may be partly filled and must be dropped.
bool ParseProbe(const std::string& text, Probe& p) {
  unsigned hex = 0;
  if (std::sscanf(text.c_str(), "%f,%f,#%6x,%d", &p.fx, &p.fy, &hex, &p.tolerance) != 4) return false;
  p.rgb[0] = (hex >> 16) & 255;
  p.rgb[1] = (hex >> 8) & 255;
  p.rgb[2] = hex & 255;
  // Written as what must hold, so a NaN fraction fails as well.
  return p.fx >= 0 && p.fx <= 1 && p.fy >= 0 && p.fy <= 1;
}

// Distinct colours, and the share of the picture the commonest one covers.
bool CheckVariety(const Picture& pic, int minColours, double maxShare) {
  std::unordered_map<unsigned, int> counts;
  int commonest = 0;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const unsigned char* p = pic.At(x, y);
      // Packs the colour into one number as 0xRRGGBB. A colour seen for the first time starts at
      // 0.
      int& n = counts[(unsigned{p[0]} << 16) | (unsigned{p[1]} << 8) | p[2]];
      if (++n > commonest) commonest = n;
    }
  // Width becomes a double before the multiplication, so the pixel count cannot overflow an int.
  double share = static_cast<double>(commonest) / (static_cast<double>(pic.width) * pic.height);
  std::printf("%zu colours; the commonest covers %.1f%%\n", counts.size(), share * 100);
  // Both limits are themselves allowed: with a minimum of 16, 16 colours pass and 15 fail.
  if (static_cast<int>(counts.size()) < minColours || share > maxShare) {
    std::printf("FAIL: too little variety (want at least %d colours, none over %.0f%%)\n", minColours, maxShare * 100);
    return false;
  }
  return true;
}

bool CheckProbe(const Picture& pic, const Probe& probe) {
  // A fraction of 1 would land one past the last column: at width 1280, 0.5 gives 640, while 1
  // gives 1280 and is pulled back to 1279.
  int x = std::min(pic.width - 1, static_cast<int>(probe.fx * static_cast<float>(pic.width)));
  int y = std::min(pic.height - 1, static_cast<int>(probe.fy * static_cast<float>(pic.height)));
  const unsigned char* p = pic.At(x, y);
  bool ok = true;
  // Each channel is judged alone, limits included: wanting 51 within 8 accepts 43 to 59.
  for (int c = 0; c < 3; ++c) ok = ok && std::abs(p[c] - probe.rgb[c]) <= probe.tolerance;
  std::printf("%s: (%d, %d) is #%02x%02x%02x, want #%02x%02x%02x within %d\n", ok ? "ok" : "FAIL", x, y, p[0], p[1],
              p[2], probe.rgb[0], probe.rgb[1], probe.rgb[2], probe.tolerance);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: screenshot_check FILE [--min-colours N] [--max-share F] [--probe FX,FY,#RRGGBB,TOL]...\n");
    return 2;
  }
  Picture pic;
  int channels = 0;
  // The final 3 asks stb for RGB whatever the file holds, which At's stride of three relies on.
  pic.pixels.reset(stbi_load(argv[1], &pic.width, &pic.height, &channels, 3));
  if (!pic.pixels) {
    std::printf("FAIL: %s does not decode: %s\n", argv[1], stbi_failure_reason());
    return 1;
  }
  std::printf("%s: %dx%d\n", argv[1], pic.width, pic.height);
  int minColours = 16;
  double maxShare = 0.9;
  std::vector<Probe> probes;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string option = argv[i], value = argv[i + 1];
    Probe probe;
    if (option == "--min-colours") {
      minColours = std::atoi(value.c_str());
    } else if (option == "--max-share") {
      maxShare = std::atof(value.c_str());
    } else if (option == "--probe" && ParseProbe(value, probe)) {
      probes.push_back(probe);
    } else {
      // A --probe that does not parse ends up here too. Exit code 2 means unusable arguments; 1
      // means the picture failed.
      std::fprintf(stderr, "screenshot_check: cannot use %s %s\n", option.c_str(), value.c_str());
      return 2;
    }
  }
  bool ok = CheckVariety(pic, minColours, maxShare);
  // CheckProbe stands before && ok so that later probes still run and print after one has failed.
  for (auto& probe : probes) ok = CheckProbe(pic, probe) && ok;
  return ok ? 0 : 1;
}
