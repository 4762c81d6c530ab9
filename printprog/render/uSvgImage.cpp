#include "printprog/render/uSvgImage.h"

#include <dlfcn.h>
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <optional>
#include <vector>

#include "platform/gdi/device_colour.h"
#include "platform/text/text.h"
#include "printprog/render/uBase64Util.h"
#include "printprog/render/uImageFailure.h"
#include "printprog/render/uRenderTally.h"
#include "printprog/render/uSvgChildNode.h"
#include "printprog/session/uBrowser3.h"
#include "printprog/session/uCommandParams.h"
#include "printprog/session/uLog.h"
#include "printprog/session/uStrUtils.h"
#include "printprog/session/uTypeConv.h"
#include "printprog/session/uUrl.h"

using lmp::vstr;

namespace {

const char16_t* const kLoc = u"CSvgChildNode";

std::map<int, lmp::CBrowser*>& browsers() {
  static std::map<int, lmp::CBrowser*> table;
  return table;
}

lmp::CBrowser* browserOf(int b) {
  auto it = browsers().find(b);
  return it == browsers().end() ? nullptr : it->second;
}

struct LoaderCheck {
  bool refused = false;
  // The picture would pass what the page's or the document's pictures may hold.
  bool pastBound = false;
  int64_t pixels = 0;
  // SVG is read only as the drawing an EMF picture was turned into.
  bool svgAllowed = false;
  // The picture is past what one picture may be: its size says by how much.
  bool tooLarge = false;
  int width = 0, height = 0;
  // The size of a WMF picture from its placeable header, at 96 per inch; 0 when it has none.
  int wmfWidth = 0, wmfHeight = 0;
};

// The picture decoder, loaded by its system name when the first picture is decoded: a job without pictures
// does not load it, nor the libraries it brings.
struct PixbufApi {
#define LMP_PIXBUF_FUNCTIONS(X)                                                                              \
  X(gdk_pixbuf_loader_new) X(gdk_pixbuf_loader_write) X(gdk_pixbuf_loader_close) X(gdk_pixbuf_loader_set_size) \
  X(gdk_pixbuf_loader_get_pixbuf) X(gdk_pixbuf_loader_get_format) X(gdk_pixbuf_format_get_name)               \
  X(gdk_pixbuf_get_colorspace) X(gdk_pixbuf_get_bits_per_sample) X(gdk_pixbuf_get_width)                      \
  X(gdk_pixbuf_get_height) X(gdk_pixbuf_get_n_channels) X(gdk_pixbuf_get_rowstride)                          \
  X(gdk_pixbuf_get_has_alpha) X(gdk_pixbuf_read_pixels) X(g_signal_connect_data) X(g_object_unref)           \
  X(g_clear_error) X(g_free)
#define LMP_PIXBUF_MEMBER(name) decltype(&::name) name = nullptr;
  LMP_PIXBUF_FUNCTIONS(LMP_PIXBUF_MEMBER)
#undef LMP_PIXBUF_MEMBER
  bool loaded = false;
};

// Null when the decoder or one of its functions is missing.
const PixbufApi* pixbuf() {
  static const PixbufApi api = [] {
    PixbufApi a;
    void* lib = dlopen("libgdk_pixbuf-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return a;
    bool all = true;
#define LMP_PIXBUF_BIND(name)                                             \
  a.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name)); \
  all = all && a.name;
    LMP_PIXBUF_FUNCTIONS(LMP_PIXBUF_BIND)
#undef LMP_PIXBUF_BIND
    a.loaded = all;
    return a;
  }();
  return api.loaded ? &api : nullptr;
}
#undef LMP_PIXBUF_FUNCTIONS

std::string formatName(const PixbufApi& px, GdkPixbufLoader* loader) {
  GdkPixbufFormat* format = px.gdk_pixbuf_loader_get_format(loader);
  if (!format) return {};
  gchar* name = px.gdk_pixbuf_format_get_name(format);
  const std::string n = name ? name : "";
  px.g_free(name);
  return n;
}

bool allowedFormat(const std::string& n, const LoaderCheck& check) {
  if (n == "svg") return check.svgAllowed;
  return n == "png" || n == "jpeg" || n == "gif" || n == "bmp" || n == "ico" || n == "tiff" || n == "wmf";
}

bool withinLimits(int64_t width, int64_t height) {
  return width > 0 && height > 0 && width <= kMaxImageSide && height <= kMaxImageSide &&
         width * height <= kMaxImagePixels;
}

// While a page is rendered, a picture past one of a picture's bounds stops it with the bound.
void pictureBound(const std::string& reason) {
  if (TPageRendering::current()) throw ERenderBound(reason);
}

void pictureTooLarge(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return;  // no size: a damaged picture
  if (width > kMaxImageSide || height > kMaxImageSide)
    pictureBound("a picture is " + groupedDigits(width) + " x " + groupedDigits(height) + " pixels, more than " +
                 groupedDigits(kMaxImageSide) + " a side");
  if (width * height > kMaxImagePixels)
    pictureBound("a picture has " + groupedDigits(width * height) + " pixels, more than " +
                 groupedDigits(kMaxImagePixels));
}

// Refuses other formats and oversized pictures before their pixels are allocated.
void onSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
  auto* check = static_cast<LoaderCheck*>(data);
  const PixbufApi& px = *pixbuf();
  const std::string format = formatName(px, loader);
  if (format == "wmf") {
    // The WMF reader names no size of its own: the placeable header gives it, and one without is refused.
    width = check->wmfWidth;
    height = check->wmfHeight;
  }
  const bool fits = withinLimits(width, height) && TPageRendering::picturesFit(int64_t(width) * height);
  if (!allowedFormat(format, *check) || !fits) {
    check->refused = true;
    check->pastBound = withinLimits(width, height) && !fits;
    check->tooLarge = allowedFormat(format, *check) && !withinLimits(width, height);
    check->width = width;
    check->height = height;
    check->pixels = int64_t(width) * height;
    px.gdk_pixbuf_loader_set_size(loader, 0, 0);
  } else if (format == "wmf") {
    px.gdk_pixbuf_loader_set_size(loader, width, height);
  }
}

uint16_t le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

// An EMF picture starts with its header record, which carries the signature " EMF" at byte 40.
bool isEmf(const uint8_t* data, size_t size) {
  return size >= 88 && le32(data) == 1 && le32(data + 40) == 0x464D4520;
}

// The EMF converter, loaded by its system name when the first EMF picture arrives. It is kept out of the
// program's global symbols: its metafile library shares a function name with the WMF reader's.
struct EmfOptions {
  char* nameSpace;
  bool verbose;
  bool emfplus;
  bool svgDelimiter;
  double imgHeight;
  double imgWidth;
};
using EmfToSvg = int (*)(char*, size_t, char**, size_t*, EmfOptions*);

EmfToSvg emfConverter() {
  static const EmfToSvg fn = [] {
    void* lib = dlopen("libemf2svg.so.1", RTLD_NOW | RTLD_LOCAL);
    return lib ? reinterpret_cast<EmfToSvg>(dlsym(lib, "emf2svg")) : nullptr;
  }();
  return fn;
}

TImageSurface decodePixbuf(const uint8_t* data, size_t size, bool svgAllowed);

// The records of a metafile, walked by their sizes from `at` to the end record (or to where the data ends or a
// size is broken): WMF records give theirs in 16-bit words at their start, EMF records in bytes after their type.
int64_t wmfRecords(const uint8_t* data, size_t size, size_t at) {
  int64_t records = 0;
  while (at + 6 <= size) {
    const uint64_t words = le32(data + at);
    ++records;
    if (le16(data + at + 4) == 0 || words < 3) break;
    at += size_t(std::min<uint64_t>(words * 2, size));
  }
  return records;
}

int64_t emfRecords(const uint8_t* data, size_t size) {
  int64_t records = 0;
  for (size_t at = 0; at + 8 <= size;) {
    const uint32_t type = le32(data + at), bytes = le32(data + at + 4);
    ++records;
    if (type == 14 || bytes < 8) break;  // the end record
    at += bytes;
  }
  return records;
}

// Turns an EMF picture into a drawing and draws that at the picture's frame size at 96 per inch.
TImageSurface decodeEmf(const uint8_t* data, size_t size) {
  TImageSurface none(nullptr, cairo_surface_destroy);
  const auto frame = [&](size_t at) { return double(int32_t(le32(data + at))); };
  const double w = std::round((frame(32) - frame(24)) * 96.0 / 2540.0);
  const double h = std::round((frame(36) - frame(28)) * 96.0 / 2540.0);
  if (!withinLimits(int64_t(w), int64_t(h))) {
    if (std::isfinite(w) && std::isfinite(h) && std::fabs(w) < 1e15 && std::fabs(h) < 1e15)
      pictureTooLarge(int64_t(w), int64_t(h));
    return none;
  }
  TPageRendering::metafile(emfRecords(data, size), int64_t(w) * int64_t(h));
  const EmfToSvg convert = emfConverter();
  if (!convert) return none;
  std::vector<char> bytes(data, data + size);
  char ns[] = "";
  EmfOptions options{ns, false, true, true, h, w};
  char* svg = nullptr;
  size_t svgSize = 0;
  const int ok = convert(bytes.data(), bytes.size(), &svg, &svgSize, &options);
  const std::unique_ptr<char, decltype(&free)> drawing(svg, &free);
  return ok && svg && svgSize > 0 ? decodePixbuf(reinterpret_cast<const uint8_t*>(svg), svgSize, true)
                                  : std::move(none);
}

TImageSurface toSurface(const PixbufApi& px, GdkPixbuf* pixbuf) {
  TImageSurface none(nullptr, cairo_surface_destroy);
  if (!pixbuf || px.gdk_pixbuf_get_colorspace(pixbuf) != GDK_COLORSPACE_RGB ||
      px.gdk_pixbuf_get_bits_per_sample(pixbuf) != 8)
    return none;
  const int w = px.gdk_pixbuf_get_width(pixbuf), h = px.gdk_pixbuf_get_height(pixbuf);
  const int channels = px.gdk_pixbuf_get_n_channels(pixbuf), stride = px.gdk_pixbuf_get_rowstride(pixbuf);
  const bool alpha = px.gdk_pixbuf_get_has_alpha(pixbuf);
  if (w <= 0 || h <= 0 || channels < (alpha ? 4 : 3)) return none;
  TImageSurface s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
  if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS) return none;
  cairo_surface_flush(s.get());
  const guchar* src = px.gdk_pixbuf_read_pixels(pixbuf);
  unsigned char* dst = cairo_image_surface_get_data(s.get());
  const int dstStride = cairo_image_surface_get_stride(s.get());
  for (int y = 0; y < h; ++y) {
    const guchar* p = src + size_t(y) * size_t(stride);
    auto* q = reinterpret_cast<uint32_t*>(dst + size_t(y) * size_t(dstStride));
    for (int x = 0; x < w; ++x, p += channels) {
      const uint32_t a = alpha ? p[3] : 255;
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      q[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(s.get());
  return s;
}

// To two decimal places, ties to even.
float round2(double v) { return float(std::nearbyint(v * 100.0) / 100.0); }

// Percent-encoded when it is a full web address; a reference the encoder cannot take stays as it is.
std::u16string encodedOrAsItIs(const std::u16string& ref) {
  try {
    return lmp::CString::URLEncode(ref);
  } catch (const std::invalid_argument&) {
    return ref;
  }
}

void fail(int b, const std::u16string& message, const std::u16string& reference) {
  lmp::log.error(kLoc, message, reference);
  noteImageFailure(b, reference);
}

}  // namespace

namespace {

TImageSurface decodePixbuf(const uint8_t* data, size_t size, bool svgAllowed) {
  TImageSurface none(nullptr, cairo_surface_destroy);
  LoaderCheck check;
  check.svgAllowed = svgAllowed;
  if (size >= 22 && le32(data) == 0x9AC6CDD7) {
    const auto at = [&](size_t k) { return int(int16_t(le16(data + k))); };
    const int inch = le16(data + 14);
    if (inch > 0) {
      check.wmfWidth = int(std::lround(std::abs(at(10) - at(6)) * 96.0 / inch));
      check.wmfHeight = int(std::lround(std::abs(at(12) - at(8)) * 96.0 / inch));
    }
    // The records follow the placeable header and the file's own (its size in words after its type).
    if (withinLimits(check.wmfWidth, check.wmfHeight) && size >= 26)
      TPageRendering::metafile(wmfRecords(data, size, 22 + size_t(le16(data + 24)) * 2),
                               int64_t(check.wmfWidth) * check.wmfHeight);
  }
  const PixbufApi* px = pixbuf();
  if (!px) return none;
  GdkPixbufLoader* loader = px->gdk_pixbuf_loader_new();
  px->g_signal_connect_data(loader, "size-prepared", G_CALLBACK(onSizePrepared), &check, nullptr, GConnectFlags(0));
  GError* error = nullptr;
  bool ok = px->gdk_pixbuf_loader_write(loader, data, size, &error);
  px->g_clear_error(&error);
  ok = px->gdk_pixbuf_loader_close(loader, &error) && ok;
  px->g_clear_error(&error);
  TImageSurface s =
      ok && !check.refused ? toSurface(*px, px->gdk_pixbuf_loader_get_pixbuf(loader)) : std::move(none);
  px->g_object_unref(loader);
  // Says which bound the picture would pass.
  if (check.tooLarge) pictureTooLarge(check.width, check.height);
  if (check.pastBound) TPageRendering::pixels(check.pixels);
  return s;
}

}  // namespace

TImageSurface decodeImage(const uint8_t* data, size_t size) {
  if (!data || size == 0) return TImageSurface(nullptr, cairo_surface_destroy);
  if (isEmf(data, size)) return decodeEmf(data, size);
  return decodePixbuf(data, size, false);
}

TImageSurface decodeImageFile(const std::u16string& fileName) {
  TImageSurface none(nullptr, cairo_surface_destroy);
  const std::filesystem::path path(plat::Utf16ToUtf8(fileName));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return none;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxImageFileBytes)
    pictureBound("a picture file has " + groupedDigits(int64_t(size)) + " bytes, more than " +
                 groupedDigits(int64_t(kMaxImageFileBytes)));
  if (ec || size == 0 || size > kMaxImageFileBytes) return none;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  std::ifstream f(path, std::ios::binary);
  if (!f.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()))) return none;
  return decodeImage(bytes.data(), bytes.size());
}

int64_t embeddedPicturePixels(std::u16string_view href) {
  constexpr std::u16string_view embedded = u"data:;base64,";
  if (href.substr(0, embedded.size()) != embedded) return 0;
  // The headers lie in the first bytes; a JPEG's size may follow some 64 KB of other segments.
  constexpr size_t kHead = 65536;
  TMemoryStream head;
  if (!base64.Base64ToMemStream(href.substr(embedded.size(), kHead / 3 * 4), head) || head.size() < 2) return 0;
  head.pop_back();  // the stream's closing byte 0
  const uint8_t* d = head.data();
  const size_t n = head.size();
  const auto be16 = [&](size_t k) { return uint32_t(d[k]) << 8 | d[k + 1]; };
  const auto be32 = [&](size_t k) { return be16(k) << 16 | be16(k + 2); };
  const auto area = [](int64_t w, int64_t h) { return w > 0 && h > 0 ? w * h : 0; };
  static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  if (n >= 24 && std::equal(kPng, kPng + 8, d)) return area(be32(16), be32(20));
  if (n >= 10 && d[0] == 'G' && d[1] == 'I' && d[2] == 'F') return area(le16(d + 6), le16(d + 8));
  if (n >= 26 && d[0] == 'B' && d[1] == 'M')
    return area(std::abs(int64_t(int32_t(le32(d + 18)))), std::abs(int64_t(int32_t(le32(d + 22)))));
  if (n >= 4 && d[0] == 0xFF && d[1] == 0xD8) {
    for (size_t k = 2; k + 9 <= n && d[k] == 0xFF;) {
      const uint8_t marker = d[k + 1];
      if (marker == 0xFF) {  // fill byte
        ++k;
        continue;
      }
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
        return area(be16(k + 7), be16(k + 5));
      if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
        k += 2;
        continue;
      }
      k += 2 + be16(k + 2);
    }
  }
  return 0;
}

TImageBrowserScope::TImageBrowserScope(int b, lmp::CBrowser* browser) : b_(b), previous_(browserOf(b)) {
  browsers()[b] = browser;
}

TImageBrowserScope::~TImageBrowserScope() {
  if (previous_)
    browsers()[b_] = previous_;
  else
    browsers().erase(b_);
}

void read_image(CSvgChildNode& renderer, pugi::xml_node node) {
  lmp::log.trace(kLoc, u"> image.");
  TGpGraphics* g = renderer.surface();
  const int b = renderer.session();
  CCss& c = *renderer.current().css;
  if (c.x.empty()) c.x = {0.0};
  if (c.y.empty()) c.y = {0.0};
  const double x = c.getX(0), y = c.getY(0), w = c.width, h = c.height;

  std::u16string ref = plat::Utf8ToUtf16(node.attribute("xlink:href").value());
  std::optional<lmp::TStream> stream;
  std::u16string fileName, kind;
  bool deleteFile = false, fetched = false;
  lmp::CBrowser* browser = browserOf(b);
  const std::u16string_view embedded = u"data:;base64,";
  try {
    if (lmp::CString::startsWith(ref, u"http:") || lmp::CString::startsWith(ref, u"https:")) {
      kind = u"absolute";
      lmp::log.info(kLoc, u"download img.", ref);
      const std::u16string url = lmp::CString::URLEncode(ref);
      if (browser) fileName = browser->downloadFileFromBrowser(url);
      fetched = !fileName.empty();
      deleteFile = fetched;
    } else if (lmp::CString::startsWith(ref, embedded)) {
      static_assert(TRenderBounds{}.dataUrlBytes == int64_t(CBase64Util::kMaxDecodedBytes));
      const int64_t decoded = int64_t((ref.size() - embedded.size()) / 4 * 3);
      if (decoded > renderBounds().dataUrlBytes)
        pictureBound("a data: URL's picture has about " + groupedDigits(decoded) + " bytes, more than " +
                     groupedDigits(renderBounds().dataUrlBytes));
      lmp::TStream data;
      fetched = base64.Base64ToIStream(std::u16string_view(ref).substr(embedded.size()), data);
      if (fetched) stream = std::move(data);
      lmp::log.info(kLoc, u"image.base64loaded");
    } else if (!ref.empty()) {
      kind = u"related";
      if (lmp::versionDouble < 3 && browser) ref = lmp::CUrl(browser->locationURL_path()).getRealPath(ref);
      lmp::log.info(kLoc, u"image.", ref);
      if (lmp::isFromWeb) {
        if (lmp::versionDouble < 3) ref = encodedOrAsItIs(ref);
        lmp::log.info(kLoc, u"download=" + ref);
        if (browser) stream = browser->downloadStreamFromBrowser(ref);
        if (!stream) {
          if (browser) fileName = browser->downloadFileFromBrowser(ref);
          kind = u"related cache";
        }
        fetched = stream || !fileName.empty();
      } else {
        fileName = ref;
        fetched = !fileName.empty();  // a reference may resolve to no name at all
      }
    }
  } catch (const ERenderBound&) {
    throw;
  } catch (const std::exception& e) {
    lmp::log.error(kLoc, u"image.", plat::Utf8ToUtf16(e.what()));
    fetched = false;
  }
  if (!fetched) {
    fail(b, u"cannot get image file.(" + kind + u") ", ref);
    return;
  }

  // A downloaded file goes once it is read, also when the picture is past a bound.
  struct Downloaded {
    const std::u16string& name;
    bool remove;
    ~Downloaded() {
      std::error_code ec;
      if (remove) std::filesystem::remove(std::filesystem::path(plat::Utf16ToUtf8(name)), ec);
    }
  };
  TImageSurface image(nullptr, cairo_surface_destroy);
  {
    const Downloaded downloaded{fileName, deleteFile};
    image = stream ? decodeImage(stream->data(), stream->size()) : decodeImageFile(fileName);
  }
  stream.reset();
  const int iw = image ? cairo_image_surface_get_width(image.get()) : 0;
  const int ih = image ? cairo_image_surface_get_height(image.get()) : 0;
  if (ih == 0) {
    fail(b, u"cannot write image.3", ref);
    return;
  }
  if (iw == 0) {
    fail(b, u"cannot write image.4", ref);
    return;
  }
  lmp::log.debug(kLoc, u"img", vstr(iw) + u"/" + vstr(ih) + u"/0/ARGB32/96/96");
  TPageRendering::pixels(int64_t(iw) * ih);

  double dw, dh;
  if (w > 0 && h > 0) {
    dw = w;
    dh = h;
  } else if (w > 0) {
    dw = w;
    dh = w / iw * ih;
  } else if (h > 0) {
    dw = h / ih * iw;
    dh = h;
  } else {
    dw = iw;
    dh = ih;
  }
  const TRectF dest{round2(x), round2(y), round2(dw), round2(dh)};
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"xywh", vstr(dest));
  if (g && dest.Width > 0 && dest.Height > 0 && std::isfinite(dest.X) && std::isfinite(dest.Y) &&
      std::isfinite(dest.Width) && std::isfinite(dest.Height)) {
    TPageRendering::drawn(1);
    cairo_t* cr = g->cairo();
    plat::gdi::DevicePicture(cr, image.get());
    cairo_save(cr);
    cairo_rectangle(cr, dest.X, dest.Y, dest.Width, dest.Height);
    cairo_clip(cr);
    cairo_translate(cr, dest.X, dest.Y);
    cairo_scale(cr, dest.Width / iw, dest.Height / ih);
    cairo_set_source_surface(cr, image.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_paint(cr);
    cairo_restore(cr);
  }
  // Written also when the rectangle draws nothing.
  if (lmp::log.isTrace()) lmp::log.trace(kLoc, u"|image.write2.", vstr(dest));
  if (c.clipPath && g) g->ResetClip();
  lmp::log.trace(kLoc, u"< image.");
}

// The WMF reader keeps a few small blocks per picture that it never frees; they are not ours to report.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libwmf-0.2.so\nleak:libwmflite-0.2.so\n";
}

void registerImageElement() { CSvgChildNode::setElementHandler(u"image", read_image); }
