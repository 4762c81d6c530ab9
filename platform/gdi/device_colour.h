// Colours as a page prints them. A page whose device mode prints no colour, and a surface marked grey (a
// drawing recorded for such a page), take each colour given through these functions as its grey: the luminance
// 0.3 R + 0.59 G + 0.11 B, alpha kept. Other targets take the colours as they are. Nothing else turns a page
// grey, so whatever is drawn on one gives its colours through these.
#pragma once

#include <cairo.h>

namespace plat::gdi {

// The grey of a colour (components 0 to 1).
double Luminance(double r, double g, double b);

// Marks a surface as a grey target (or not); a printer DC marks its page at StartPage.
void MarkGrey(cairo_surface_t* surface, bool grey);
bool PrintsGrey(cairo_surface_t* surface);
// Whether what cr draws lands on a grey target (its own target, also inside a group).
bool PrintsGrey(cairo_t* cr);

// cairo_set_source_rgba, grey on a grey target.
void SetSourceRgba(cairo_t* cr, double r, double g, double b, double a = 1);
// cairo_pattern_add_color_stop_rgba for a pattern to be drawn with cr.
void AddColorStop(cairo_t* cr, cairo_pattern_t* pattern, double offset, double r, double g, double b, double a = 1);
// A picture (an ARGB32 or RGB24 image surface) about to be drawn with cr: on a grey target its pixels are
// made grey, in place. Other surfaces are left as they are.
void DevicePicture(cairo_t* cr, cairo_surface_t* image);

}  // namespace plat::gdi
