// Conversions from attribute texts to values, and from values to texts for log lines.
// Numbers are read and written with "." as the decimal separator whatever the process locale.
// The names live in namespace lmp (as does the global log, which would clash with ::log of <cmath>).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "platform/win/types.h"
#include "printprog/render/uGpTypes.h"
#include "printprog/session/uStringList.h"

namespace lmp {

// 16.16 fixed-point value of the glyph-metrics records: signed integer half, unsigned fraction half.
struct TFixed {
  WORD fract = 0;
  SHORT value = 0;
  bool operator==(const TFixed&) const = default;
};

// The largest integer not above the number (saturated to the int range; NaN gives 0).
int vint(double value);
// The text as a whole decimal number (blanks around it allowed); `def` when it is not one or does not fit.
int vint(std::u16string_view text, int def);

// The text as a floating-point number ("1.5", "-2", ".5", "1e3"); `def` when it is not one.
double vfloat(std::u16string_view text, double def);
double vfloat(TFixed value);
// The 16.16 form of the number; throws std::range_error when its integer part does not fit 16 bits.
TFixed vFix(double value);

// True for "YES" or "TRUE" in any case.
bool vbool(std::u16string_view text);
// True for "YES"/"TRUE", false for "NO"/"FALSE" (any case), else `def`.
bool vbool(std::u16string_view text, bool def);

// "" gives 0, "50%" gives 0.5, "0.5" gives 0.5; what does not parse gives 0.
double vPercentToFloat(std::u16string_view text);

// Declarations split at ";" and trimmed; name-value separator ":". An empty piece between two ";" stays;
// the piece after the last ";" is kept only when it is not empty.
TStringList vStyle(std::u16string_view text);

std::u16string vstr(const std::u16string& text);
std::u16string vstr(std::u16string_view text);
std::u16string vstr(const char16_t* text);
std::u16string vstr(const SIZE& size);    // cx "/" cy
std::u16string vstr(const TRectF& rect);  // x "/" y "/" width "/" height
std::u16string vstr(int value);
std::u16string vstr(unsigned value);
std::u16string vstr(uint16_t value);
std::u16string vstr(long value);
std::u16string vstr(unsigned long value);
std::u16string vstr(long long value);
std::u16string vstr(unsigned long long value);
// General format, up to 15 significant digits: "0.5", "3.0304", "1E20", "1.5E-6".
std::u16string vstr(double value);
std::u16string vstr(bool value);  // "true" or "false"
// "null" for a missing node; else name "//hasChild:" bool "/attrs:" n, and "/" children when it has any.
std::u16string vstr(const pugi::xml_node& node);
// The bytes of a stream decoded from the machine's ANSI code page.
std::u16string vstr(const std::vector<uint8_t>& stream);

// Removes characters up to and including the blank from both ends.
std::u16string trim(std::u16string_view text);

}  // namespace lmp
