/*
 * Turns colours and pictures grey just before cairo draws them, when the target surface carries a
 * grey mark. The mark is cairo user data on the surface itself, so it lives and goes with the
 * surface and needs no table here. The drawing functions look it up at each call, so a mark
 * affects only what is drawn after it is set.
 */
#include "platform/gdi/device_colour.h"

#include <cstddef>
#include <cstdint>

namespace plat::gdi {

namespace {

cairo_user_data_key_t greyKey;
int greyMark;  // the key's value on a grey surface

}  // namespace

double Luminance(double r, double g, double b) { return 0.3 * r + 0.59 * g + 0.11 * b; }

void MarkGrey(cairo_surface_t* surface, bool grey) {
  // A null value removes the entry. No destroy function is given because greyMark is static.
  if (surface) cairo_surface_set_user_data(surface, &greyKey, grey ? &greyMark : nullptr, nullptr);
}

bool PrintsGrey(cairo_surface_t* surface) {
  return surface && cairo_surface_get_user_data(surface, &greyKey) == &greyMark;
}

bool PrintsGrey(cairo_t* cr) { return cr && PrintsGrey(cairo_get_target(cr)); }

void SetSourceRgba(cairo_t* cr, double r, double g, double b, double a) {
  if (PrintsGrey(cr)) r = g = b = Luminance(r, g, b);
  cairo_set_source_rgba(cr, r, g, b, a);
}

void AddColorStop(cairo_t* cr, cairo_pattern_t* pattern, double offset, double r, double g, double b, double a) {
  if (PrintsGrey(cr)) r = g = b = Luminance(r, g, b);
  cairo_pattern_add_color_stop_rgba(pattern, offset, r, g, b, a);
}

void DevicePicture(cairo_t* cr, cairo_surface_t* image) {
  if (!PrintsGrey(cr) || !image || cairo_surface_get_type(image) != CAIRO_SURFACE_TYPE_IMAGE) return;
  const cairo_format_t format = cairo_image_surface_get_format(image);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24) return;
  // cairo must finish pending drawing before the pixels are touched directly, and be told
  // afterwards through cairo_surface_mark_dirty, or it may go on using stale contents.
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  if (!data) return;
  const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      // Premultiplied components: their luminance is the premultiplied grey, never above alpha.
      const uint32_t grey = (30 * ((p >> 16) & 0xFF) + 59 * ((p >> 8) & 0xFF) + 11 * (p & 0xFF) + 50) / 100;
      // Opaque red 0xFFFF0000 gives (30 * 255 + 50) / 100 = 77, so the pixel becomes 0xFF4D4D4D;
      // the 50 rounds to nearest.
      row[x] = (p & 0xFF000000u) | (grey << 16) | (grey << 8) | grey;
    }
  }
  cairo_surface_mark_dirty(image);
}

}  // namespace plat::gdi
