// The phone build's picture queue: the browser decodes (createImageBitmap on
// the bytes as a blob, scaled to the slot, its pixels read back through an
// OffscreenCanvas, or a canvas element where that is missing), outside the
// WebAssembly heap. Only the header is read in
// here, with the same checks as the window build's decoders; the heap only
// ever holds the downloaded bytes and the scaled picture. One picture at a
// time, as the window build's worker decodes them.
#include <emscripten.h>

#include <cstdlib>
#include <deque>
#include <iterator>
#include <map>
#include <vector>

#include "platform/net/finished_decode.h"
#include "platform/net/picture_header.h"
#include "platform/net/picture_queue.h"

namespace hf {

namespace {

// Answers with hf_picture_decoded (malloc'd RGBA of width x height) or
// hf_picture_refused (malloc'd reason), later, on the main thread. The bytes
// are copied out before this returns.
EM_JS(void, hf_browser_decode_picture, (int id, const char* bytes, int length, int width, int height), {
  var refuse = function(why) {
    var size = lengthBytesUTF8(why) + 1;
    var text = _malloc(size);
    stringToUTF8(why, text, size);
    _hf_picture_refused(id, text);
  };
  var canvasOf = function(w, h) {
    if (typeof OffscreenCanvas !== "undefined") return new OffscreenCanvas(w, h);
    var element = document.createElement("canvas");
    element.width = w;
    element.height = h;
    return element;
  };
  if (typeof createImageBitmap === "undefined" ||
      (typeof OffscreenCanvas === "undefined" && typeof document === "undefined")) {
    refuse("no picture decoder here (createImageBitmap is missing)");
    return;
  }
  var blob = new Blob([HEAPU8.slice(bytes, bytes + length)]);
  createImageBitmap(blob, {
    premultiplyAlpha: "none",
    colorSpaceConversion: "none",
    resizeWidth: width,
    resizeHeight: height,
    resizeQuality: "high"
  }).then(function(bitmap) {
    var context = canvasOf(width, height).getContext("2d");
    // A browser that ignores the resize options gives the whole picture: the canvas scales it then.
    context.imageSmoothingQuality = "high";
    context.drawImage(bitmap, 0, 0, width, height);
    bitmap.close();
    var pixels = context.getImageData(0, 0, width, height).data;
    var out = _malloc(pixels.length);
    if (!out) return refuse("out of memory");
    HEAPU8.set(pixels, out);
    _hf_picture_decoded(id, out, width, height);
  }).catch(function(e) {
    refuse("picture does not decode: " + ((e && e.message) || e));
  });
});

struct Job {
  int id = 0;
  std::string bytes;
  PictureSize scaled;
  std::weak_ptr<PictureDecode> owner;
};

// What the browser's answers land in, between frames.
struct Inbox {
  std::vector<FinishedDecode> finished;
  std::weak_ptr<PictureDecode> current;
  int currentId = 0;  // 0 while the browser decodes nothing for this queue
};

// The browser answers by id; an answer for a queue already gone is dropped.
std::map<int, Inbox*>& Owners() {
  static std::map<int, Inbox*> owners;
  return owners;
}
int nextId = 1;

void Answer(int id, PictureResult result) {
  auto found = Owners().find(id);
  if (found == Owners().end()) return;
  Inbox& inbox = *found->second;
  Owners().erase(found);
  if (id != inbox.currentId) return;
  inbox.finished.push_back({std::move(result), std::move(inbox.current)});
  inbox.currentId = 0;
}

}  // namespace

struct PictureQueue::Impl {
  Inbox inbox;
  std::deque<Job> jobs;
  size_t pending = 0;

  void StartNext() {
    while (inbox.currentId == 0 && !jobs.empty()) {
      Job job = std::move(jobs.front());
      jobs.pop_front();
      if (job.owner.expired()) {
        Owners().erase(job.id);
        --pending;
        continue;
      }
      inbox.current = std::move(job.owner);
      inbox.currentId = job.id;
      hf_browser_decode_picture(job.id, job.bytes.data(), static_cast<int>(job.bytes.size()), job.scaled.width,
                                job.scaled.height);
    }
  }
};

PictureQueue::PictureQueue() : impl_(std::make_unique<Impl>()) {}

PictureQueue::~PictureQueue() {
  for (auto it = Owners().begin(); it != Owners().end();)
    it = it->second == &impl_->inbox ? Owners().erase(it) : std::next(it);
}

std::shared_ptr<PictureDecode> PictureQueue::Start(std::string bytes, const PictureFit& fit) {
  auto decode = std::make_shared<PictureDecode>();
  ++impl_->pending;
  PictureHeaderRead read = ReadPictureHeader(bytes);
  std::string problem = read.error.empty() ? HeaderProblem(read.header) : read.error;
  PictureSize scaled = FitInside(read.header.size, fit);
  if (problem.empty()) problem = RoomProblem(scaled, fit);
  if (!problem.empty()) {
    impl_->inbox.finished.push_back({Refused(problem), decode});
    return decode;
  }
  int id = nextId++;
  Owners()[id] = &impl_->inbox;
  impl_->jobs.push_back({id, std::move(bytes), scaled, decode});
  impl_->StartNext();
  return decode;
}

void PictureQueue::Poll() {
  std::vector<FinishedDecode> ready;
  ready.swap(impl_->inbox.finished);
  impl_->pending -= HandOver(ready);
  impl_->StartNext();
}

size_t PictureQueue::PendingCount() const { return impl_->pending; }

}  // namespace hf

extern "C" EMSCRIPTEN_KEEPALIVE void hf_picture_decoded(int id, uint8_t* rgba, int width, int height) {
  auto picture = std::make_shared<hf::Picture>();
  picture->width = width;
  picture->height = height;
  picture->rgba.assign(rgba, rgba + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  std::free(rgba);
  hf::Answer(id, {std::move(picture), {}});
}

extern "C" EMSCRIPTEN_KEEPALIVE void hf_picture_refused(int id, char* why) {
  std::string text = why ? why : "picture does not decode";
  std::free(why);
  hf::Answer(id, hf::Refused(std::move(text)));
}
