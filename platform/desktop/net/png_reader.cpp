// PNG through libspng. Rows of a plain (non-interlaced) picture are scaled as
// they are decoded, so a large picture never exists whole in memory; an
// interlaced picture has to be decoded whole first and is held to the work limit.
#include <spng.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/net/picture_formats.h"
#include "platform/net/picture_shrink.h"

namespace hf {

namespace {

// Text and other side chunks a picture might carry are of no use to us.
constexpr size_t kMaxChunkBytes = size_t{1} << 20;
constexpr size_t kMaxChunkCacheBytes = size_t{4} << 20;
constexpr int kMaxChunkCount = 256;

struct ContextDeleter {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using Context = std::unique_ptr<spng_ctx, ContextDeleter>;

PictureResult Failed(const char* what, int code) { return Refused(std::string(what) + ": " + spng_strerror(code)); }

PictureResult Finish(PictureShrinker& shrinker) {
  if (!shrinker.Complete()) return Refused("picture does not decode: rows are missing");
  return {std::make_shared<Picture>(shrinker.Take()), {}};
}

PictureResult DecodeRows(spng_ctx* context, PictureSize size, PictureShrinker& shrinker) {
  std::vector<uint8_t> row(static_cast<size_t>(size.width) * 4);
  if (int code = spng_decode_image(context, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE))
    return Failed("picture does not decode", code);
  int code = 0;
  do {
    code = spng_decode_row(context, row.data(), row.size());
    if (code == 0 || code == SPNG_EOI) shrinker.AddRow(row.data());
  } while (code == 0);
  if (code != SPNG_EOI) return Failed("picture does not decode", code);
  return Finish(shrinker);
}

PictureResult DecodeWhole(spng_ctx* context, PictureSize size, PictureShrinker& shrinker) {
  if (RgbaBytes(size) > kMaxDecodeWorkBytes)
    return Refused("an interlaced picture of " + std::to_string(size.width) + "x" + std::to_string(size.height) +
                   " needs more memory to decode than a picture may take");
  std::vector<uint8_t> pixels(RgbaBytes(size));
  if (int code = spng_decode_image(context, pixels.data(), pixels.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS))
    return Failed("picture does not decode", code);
  for (int y = 0; y < size.height; ++y) shrinker.AddRow(&pixels[static_cast<size_t>(y) * size.width * 4]);
  return Finish(shrinker);
}

}  // namespace

PictureResult DecodePng(std::string_view bytes, const PictureFit& fit) {
  Context context(spng_ctx_new(0));
  if (!context) return Refused("out of memory");
  spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
  spng_set_chunk_limits(context.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
  spng_set_option(context.get(), SPNG_CHUNK_COUNT_LIMIT, kMaxChunkCount);
  if (int code = spng_set_png_buffer(context.get(), bytes.data(), bytes.size()))
    return Failed("unreadable picture", code);
  spng_ihdr header{};
  if (int code = spng_get_ihdr(context.get(), &header)) return Failed("unreadable picture", code);
  // Wider than an int is larger than any accepted size; clamp so the message can still show it.
  PictureSize size{static_cast<int>(std::min<uint32_t>(header.width, INT32_MAX)),
                   static_cast<int>(std::min<uint32_t>(header.height, INT32_MAX))};
  if (auto problem = SizeProblem(size); !problem.empty()) return Refused(problem);
  PictureSize scaled = FitInside(size, fit);
  if (auto problem = RoomProblem(scaled, fit); !problem.empty()) return Refused(problem);
  PictureShrinker shrinker(size, scaled);
  if (header.interlace_method != SPNG_INTERLACE_NONE) return DecodeWhole(context.get(), size, shrinker);
  return DecodeRows(context.get(), size, shrinker);
}

}  // namespace hf
