// The window and headless builds decode on the CPU with libspng and TurboJPEG
// (the phone build hands pictures to the browser, platform/web/net/).
#include "platform/net/picture_decoder.h"

#include "platform/net/picture_formats.h"

namespace hf {

PictureResult DecodePicture(std::string_view bytes, const PictureFit& fit) {
  switch (FormatOf(bytes)) {
    case PictureFormat::Png: return DecodePng(bytes, fit);
    case PictureFormat::Jpeg: return DecodeJpeg(bytes, fit);
    case PictureFormat::Other: break;
  }
  return Refused(kNotAPicture);
}

}  // namespace hf
