// JPEG through libjpeg-turbo's TurboJPEG API. A large picture is scaled down
// by the decoder itself (1/2 ... 1/8) and the rest of the way by averaging;
// a picture whose decode would need more than the work limit is refused.
#include <turbojpeg.h>

#include <memory>
#include <vector>

#include "platform/net/jpeg_layout.h"
#include "platform/net/picture_formats.h"
#include "platform/net/picture_shrink.h"

namespace hf {

namespace {

struct HandleDeleter {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using Handle = std::unique_ptr<void, HandleDeleter>;

// Two bytes per coefficient, one coefficient per pixel and component, blocks rounded up to 16 pixels.
size_t CoefficientBytes(PictureSize size, const JpegLayout& layout) {
  if (!layout.NeedsWholeCoefficients()) return 0;
  size_t width = (static_cast<size_t>(size.width) + 15) / 16 * 16,
         height = (static_cast<size_t>(size.height) + 15) / 16 * 16;
  return width * height * 2 * static_cast<size_t>(layout.components);
}

struct DecodePlan {
  PictureSize decoded;  // what the decoder itself produces
  bool ok = false;
};

// The smallest decoder scale that still covers the target, or when that costs
// too much, the largest that fits the work limit.
DecodePlan PlanScale(PictureSize size, PictureSize target, size_t coefficientBytes) {
  int count = 0;
  tjscalingfactor* factors = tjGetScalingFactors(&count);
  DecodePlan covering, affordable;
  for (int i = 0; factors && i < count; ++i) {
    const tjscalingfactor& factor = factors[i];
    if (factor.num > factor.denom) continue;
    PictureSize scaled{TJSCALED(size.width, factor), TJSCALED(size.height, factor)};
    if (scaled.width < 1 || scaled.height < 1) continue;
    if (coefficientBytes + RgbaBytes(scaled) > kMaxDecodeWorkBytes) continue;
    size_t pixels = RgbaBytes(scaled);
    if (scaled.width >= target.width && scaled.height >= target.height &&
        (!covering.ok || pixels < RgbaBytes(covering.decoded)))
      covering = {scaled, true};
    if (!affordable.ok || pixels > RgbaBytes(affordable.decoded)) affordable = {scaled, true};
  }
  return covering.ok ? covering : affordable;
}

}  // namespace

PictureResult DecodeJpeg(std::string_view bytes, const PictureFit& fit) {
  Handle handle(tjInitDecompress());
  if (!handle) return Refused("out of memory");
  auto data = reinterpret_cast<const unsigned char*>(bytes.data());
  auto length = static_cast<unsigned long>(bytes.size());
  int width = 0, height = 0, subsampling = 0, colourspace = 0;
  if (tjDecompressHeader3(handle.get(), data, length, &width, &height, &subsampling, &colourspace) != 0)
    return Refused(std::string("unreadable picture: ") + tjGetErrorStr2(handle.get()));
  PictureSize size{width, height};
  if (auto problem = SizeProblem(size); !problem.empty()) return Refused(problem);
  std::optional<JpegLayout> layout = ReadJpegLayout(bytes);
  if (!layout) return Refused("unreadable picture: its markers do not lead to a frame and a scan");
  PictureSize target = FitInside(size, fit);
  DecodePlan plan = PlanScale(size, target, CoefficientBytes(size, *layout));
  if (!plan.ok) return Refused("the picture needs more memory to decode than a picture may take");
  target = FitInside(target, {plan.decoded.width, plan.decoded.height});
  if (auto problem = RoomProblem(target, fit); !problem.empty()) return Refused(problem);

  std::vector<uint8_t> pixels(RgbaBytes(plan.decoded));
  // A file of endless progressive scans would keep the decoder busy for minutes.
  int flags = TJFLAG_LIMITSCANS;
  if (tjDecompress2(handle.get(), data, length, pixels.data(), plan.decoded.width, plan.decoded.width * 4,
                    plan.decoded.height, TJPF_RGBA, flags) != 0 &&
      tjGetErrorCode(handle.get()) != TJERR_WARNING)
    return Refused(std::string("picture does not decode: ") + tjGetErrorStr2(handle.get()));

  auto picture = std::make_shared<Picture>();
  if (target == plan.decoded) {
    *picture = Picture{target.width, target.height, std::move(pixels)};
    return {picture, {}};
  }
  PictureShrinker shrinker(plan.decoded, target);
  for (int y = 0; y < plan.decoded.height; ++y)
    shrinker.AddRow(&pixels[static_cast<size_t>(y) * plan.decoded.width * 4]);
  *picture = shrinker.Take();
  return {picture, {}};
}

}  // namespace hf
