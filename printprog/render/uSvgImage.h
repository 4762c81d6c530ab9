// The image element: a raster picture named by xlink:href (embedded Base64 data, a web address or a
// relative reference fetched through the local server, or a local file) drawn stretched into the element's
// rectangle.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <cairo.h>

#include <pugixml.hpp>

namespace lmp {
class CBrowser;
}
class CSvgChildNode;

// Pictures larger than this many pixels, or wider or higher than kMaxImageSide, are not decoded.
constexpr int64_t kMaxImagePixels = int64_t(64) << 20;
constexpr int kMaxImageSide = 32767;
// Picture files larger than this are not read.
constexpr size_t kMaxImageFileBytes = size_t(128) << 20;

using TImageSurface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Decodes a PNG, JPEG, GIF, BMP, ICO, TIFF, WMF or EMF picture into an image surface; null when the data is
// no such picture, is damaged or is over the limits. Metafiles are drawn at their size at 96 per inch.
TImageSurface decodeImage(const uint8_t* data, size_t size);
TImageSurface decodeImageFile(const std::u16string& fileName);

// The pixels of the picture of a data: URL as its header gives them (PNG, GIF, BMP, JPEG), read from the start of
// its data alone; 0 for another reference, another format or a header that does not read.
int64_t embeddedPicturePixels(std::u16string_view href);

// While it lives, pictures of the document session with index b are fetched through browser.
class TImageBrowserScope {
 public:
  TImageBrowserScope(int b, lmp::CBrowser* browser);
  ~TImageBrowserScope();
  TImageBrowserScope(const TImageBrowserScope&) = delete;
  TImageBrowserScope& operator=(const TImageBrowserScope&) = delete;

 private:
  int b_;
  lmp::CBrowser* previous_;
};

// Draws one image element with the renderer's current style context.
void read_image(CSvgChildNode& renderer, pugi::xml_node node);

// Makes the element renderer draw image elements; safe to call more than once.
void registerImageElement();
