#include "printprog/render/uColorUtil.h"

#include <stdexcept>

#include "printprog/render/uCommaText.h"

namespace {

// SVG 1.1 colour keywords, less beige and the five "grey" spellings of slate and dim grey.
const std::vector<RNamedColor>& namedColors() {
  static const std::vector<RNamedColor> list = {
      {u"aliceblue", {240, 248, 255}},
      {u"antiquewhite", {250, 235, 215}},
      {u"aqua", {0, 255, 255}},
      {u"aquamarine", {127, 255, 212}},
      {u"azure", {240, 255, 255}},
      {u"bisque", {255, 228, 196}},
      {u"black", {0, 0, 0}},
      {u"blanchedalmond", {255, 235, 205}},
      {u"blue", {0, 0, 255}},
      {u"blueviolet", {138, 43, 226}},
      {u"brown", {165, 42, 42}},
      {u"burlywood", {222, 184, 135}},
      {u"cadetblue", {95, 158, 160}},
      {u"chartreuse", {127, 255, 0}},
      {u"chocolate", {210, 105, 30}},
      {u"coral", {255, 127, 80}},
      {u"cornflowerblue", {100, 149, 237}},
      {u"cornsilk", {255, 248, 220}},
      {u"crimson", {220, 20, 60}},
      {u"cyan", {0, 255, 255}},
      {u"darkblue", {0, 0, 139}},
      {u"darkcyan", {0, 139, 139}},
      {u"darkgoldenrod", {184, 134, 11}},
      {u"darkgray", {169, 169, 169}},
      {u"darkgreen", {0, 100, 0}},
      {u"darkgrey", {169, 169, 169}},
      {u"darkkhaki", {189, 183, 107}},
      {u"darkmagenta", {139, 0, 139}},
      {u"darkolivegreen", {85, 107, 47}},
      {u"darkorange", {255, 140, 0}},
      {u"darkorchid", {153, 50, 204}},
      {u"darkred", {139, 0, 0}},
      {u"darksalmon", {233, 150, 122}},
      {u"darkseagreen", {143, 188, 143}},
      {u"darkslateblue", {72, 61, 139}},
      {u"darkslategray", {47, 79, 79}},
      {u"darkturquoise", {0, 206, 209}},
      {u"darkviolet", {148, 0, 211}},
      {u"deeppink", {255, 20, 147}},
      {u"deepskyblue", {0, 191, 255}},
      {u"dimgray", {105, 105, 105}},
      {u"dodgerblue", {30, 144, 255}},
      {u"firebrick", {178, 34, 34}},
      {u"floralwhite", {255, 250, 240}},
      {u"forestgreen", {34, 139, 34}},
      {u"fuchsia", {255, 0, 255}},
      {u"gainsboro", {220, 220, 220}},
      {u"ghostwhite", {248, 248, 255}},
      {u"gold", {255, 215, 0}},
      {u"goldenrod", {218, 165, 32}},
      {u"gray", {128, 128, 128}},
      {u"green", {0, 128, 0}},
      {u"greenyellow", {173, 255, 47}},
      {u"honeydew", {240, 255, 240}},
      {u"hotpink", {255, 105, 180}},
      {u"indianred", {205, 92, 92}},
      {u"indigo", {75, 0, 130}},
      {u"ivory", {255, 255, 240}},
      {u"khaki", {240, 230, 140}},
      {u"lavender", {230, 230, 250}},
      {u"lavenderblush", {255, 240, 245}},
      {u"lawngreen", {124, 252, 0}},
      {u"lemonchiffon", {255, 250, 205}},
      {u"lightblue", {173, 216, 230}},
      {u"lightcoral", {240, 128, 128}},
      {u"lightcyan", {224, 255, 255}},
      {u"lightgoldenrodyellow", {250, 250, 210}},
      {u"lightgray", {211, 211, 211}},
      {u"lightgreen", {144, 238, 144}},
      {u"lightgrey", {211, 211, 211}},
      {u"lightpink", {255, 182, 193}},
      {u"lightsalmon", {255, 160, 122}},
      {u"lightseagreen", {32, 178, 170}},
      {u"lightskyblue", {135, 206, 250}},
      {u"lightslategray", {119, 136, 153}},
      {u"lightsteelblue", {176, 196, 222}},
      {u"lightyellow", {255, 255, 224}},
      {u"lime", {0, 255, 0}},
      {u"limegreen", {50, 205, 50}},
      {u"linen", {250, 240, 230}},
      {u"magenta", {255, 0, 255}},
      {u"maroon", {128, 0, 0}},
      {u"mediumaquamarine", {102, 205, 170}},
      {u"mediumblue", {0, 0, 205}},
      {u"mediumorchid", {186, 85, 211}},
      {u"mediumpurple", {147, 112, 219}},
      {u"mediumseagreen", {60, 179, 113}},
      {u"mediumslateblue", {123, 104, 238}},
      {u"mediumspringgreen", {0, 250, 154}},
      {u"mediumturquoise", {72, 209, 204}},
      {u"mediumvioletred", {199, 21, 133}},
      {u"midnightblue", {25, 25, 112}},
      {u"mintcream", {245, 255, 250}},
      {u"mistyrose", {255, 228, 225}},
      {u"moccasin", {255, 228, 181}},
      {u"navajowhite", {255, 222, 173}},
      {u"navy", {0, 0, 128}},
      {u"oldlace", {253, 245, 230}},
      {u"olive", {128, 128, 0}},
      {u"olivedrab", {107, 142, 35}},
      {u"orange", {255, 165, 0}},
      {u"orangered", {255, 69, 0}},
      {u"orchid", {218, 112, 214}},
      {u"palegoldenrod", {238, 232, 170}},
      {u"palegreen", {152, 251, 152}},
      {u"paleturquoise", {175, 238, 238}},
      {u"palevioletred", {219, 112, 147}},
      {u"papayawhip", {255, 239, 213}},
      {u"peachpuff", {255, 218, 185}},
      {u"peru", {205, 133, 63}},
      {u"pink", {255, 192, 203}},
      {u"plum", {221, 160, 221}},
      {u"powderblue", {176, 224, 230}},
      {u"purple", {128, 0, 128}},
      {u"red", {255, 0, 0}},
      {u"rosybrown", {188, 143, 143}},
      {u"royalblue", {65, 105, 225}},
      {u"saddlebrown", {139, 69, 19}},
      {u"salmon", {250, 128, 114}},
      {u"sandybrown", {244, 164, 96}},
      {u"seagreen", {46, 139, 87}},
      {u"seashell", {255, 245, 238}},
      {u"sienna", {160, 82, 45}},
      {u"silver", {192, 192, 192}},
      {u"skyblue", {135, 206, 235}},
      {u"slateblue", {106, 90, 205}},
      {u"slategray", {112, 128, 144}},
      {u"snow", {255, 250, 250}},
      {u"springgreen", {0, 255, 127}},
      {u"steelblue", {70, 130, 180}},
      {u"tan", {210, 180, 140}},
      {u"teal", {0, 128, 128}},
      {u"thistle", {216, 191, 216}},
      {u"tomato", {255, 99, 71}},
      {u"turquoise", {64, 224, 208}},
      {u"violet", {238, 130, 238}},
      {u"wheat", {245, 222, 179}},
      {u"white", {255, 255, 255}},
      {u"whitesmoke", {245, 245, 245}},
      {u"yellow", {255, 255, 0}},
      {u"yellowgreen", {154, 205, 50}},
  };
  return list;
}

std::u16string trimmed(const std::u16string& s) {
  size_t b = 0, e = s.size();
  while (b < e && s[b] <= u' ') ++b;
  while (e > b && s[e - 1] <= u' ') --e;
  return s.substr(b, e - b);
}

int hexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// Two characters from pos (as far as the text reaches); empty or not hex gives 0.
uint8_t hexPart(const std::u16string& s, size_t pos) {
  if (pos >= s.size()) return 0;
  std::u16string part = s.substr(pos, 2);
  int v = 0;
  for (char16_t c : part) {
    int d = hexDigit(c);
    if (d < 0) return 0;
    v = v * 16 + d;
  }
  return static_cast<uint8_t>(v);
}

// A whole decimal integer (optional sign); false when the text is not one.
bool readInteger(const std::u16string& s, long long& out) {
  if (s.empty()) return false;
  size_t i = 0;
  bool neg = false;
  if (s[0] == u'+' || s[0] == u'-') {
    neg = s[0] == u'-';
    i = 1;
  }
  if (i >= s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < u'0' || s[i] > u'9') return false;
    if (v < 1000000000000LL) v = v * 10 + (s[i] - u'0');
  }
  out = neg ? -v : v;
  return true;
}

}  // namespace

const std::vector<RNamedColor>& slSVGColorList = namedColors();
CColorUtil colorUtil;

bool CColorUtil::findNamedColor(const std::u16string& name, RColor& color) const {
  std::u16string lower = name;
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  for (const RNamedColor& e : slSVGColorList) {
    if (e.name == lower) {
      color = e.color;
      return true;
    }
  }
  return false;
}

bool CColorUtil::tryToSolidColor(const std::u16string& text, RColor& color) const {
  color = RColor{};
  const std::u16string s = trimmed(text);
  if (s.empty()) return false;

  if (s[0] == u'#') {
    std::u16string hex = s;
    if (hex.size() == 4) hex = {u'#', s[1], s[1], s[2], s[2], s[3], s[3]};
    color.red = hexPart(hex, 1);
    color.green = hexPart(hex, 3);
    color.blue = hexPart(hex, 5);
    return true;
  }

  if (s.compare(0, 3, u"rgb") == 0) {
    const std::u16string rest = trimmed(s.substr(3));
    if (rest.size() < 2 || rest.front() != u'(' || rest.back() != u')') return false;
    const std::u16string inner = rest.substr(1, rest.size() - 2);
    const std::vector<std::u16string> items = splitCommaText(inner);
    if (items.size() != 3) return false;
    uint8_t parts[3];
    for (int k = 0; k < 3; ++k) {
      long long v = 0;
      if (!readInteger(items[k], v)) v = 0;
      if (v < 0 || v > 255) throw std::runtime_error("rgb component out of range: " + std::to_string(v));
      parts[k] = static_cast<uint8_t>(v);
    }
    color.red = parts[0];
    color.green = parts[1];
    color.blue = parts[2];
    return true;
  }

  if (s.find(u'(') == std::u16string::npos) {
    if (findNamedColor(s, color)) return true;
    color = RColor{};
  }
  return false;
}
