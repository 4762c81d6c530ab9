// Glyph services of the text units: installed fonts found through fontconfig, measured and outlined with
// FreeType in the device units of a measuring context (one unit per pixel of the em height asked for).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Transform of a glyph outline, y up: x' = x*eM11 + y*eM21, y' = x*eM12 + y*eM22.
struct TGlyphMatrix {
  double eM11 = 1, eM12 = 0, eM21 = 0, eM22 = 1;
};

// The matrix of a glyph turned by angle degrees (clockwise on the page) with a horizontal scale, every
// entry cut to 16.16 fixed point.
TGlyphMatrix glyphMatrix(float angleDegrees, float horizontalScale);

// One step of an outline in device units, y up, relative to the pen position.
struct TOutlineStep {
  enum Kind : uint8_t { Move, Line, Cubic, Close };
  Kind kind = Move;
  double x[3] = {0, 0, 0};
  double y[3] = {0, 0, 0};
};
using TGlyphOutline = std::vector<TOutlineStep>;

// The vertical text form of a character: drawn upright (turned back by the vertical font) or lying.
bool isUprightInVerticalText(char32_t ch);

struct TFontFaceRec;
typedef struct _cairo_font_face cairo_font_face_t;

// A glyph as a font whose glyphs are the outlines draws it (each distinct glyph written once into a PDF, and
// shown again wherever it stands): the face (one per font face and made-up style), the glyph, and the matrix
// from the face's em (one unit, y down) to device units, y down.
struct TGlyphShape {
  cairo_font_face_t* face = nullptr;
  unsigned long index = 0;
  double xx = 0, yx = 0, xy = 0, yy = 0;
};

// The font selected into a measuring context.
class TTextFont {
 public:
  TTextFont();
  ~TTextFont();
  TTextFont(const TTextFont&) = delete;
  TTextFont& operator=(const TTextFont&) = delete;

  // Selects family with an em height in device units; a family beginning with "@" selects its vertical
  // variant. Names of the substitution table are mapped first; a family that is not installed falls back
  // to fontconfig's best match.
  void Select(const std::u16string& family, int emHeight, bool italic, bool bold);
  bool IsSelected() const { return face_ != nullptr; }
  bool IsVertical() const { return vertical_; }
  int EmHeight() const { return em_; }
  // The family and file of the face that serves the selected name.
  std::u16string FamilyName() const;
  std::string FilePath() const;

  // abcA + abcB + abcC of one character in device units (0 when nothing is selected).
  int Advance(char32_t ch);
  // Appends the outline of one character under m to out; false when it has none (a space, a control
  // character, nothing selected).
  bool Outline(char32_t ch, const TGlyphMatrix& m, TGlyphOutline& out);
  // The same glyph as a shape of the outline font; false where Outline has no outline.
  bool Shape(char32_t ch, const TGlyphMatrix& m, TGlyphShape& out);

 private:
  struct Glyph {
    TFontFaceRec* face = nullptr;
    unsigned index = 0;
    bool upright = false;  // a vertical form drawn upright
  };
  Glyph glyphOf(char32_t ch);

  std::shared_ptr<TFontFaceRec> face_;
  std::vector<std::shared_ptr<TFontFaceRec>> fallbacks_;
  std::u16string family_;
  int em_ = 0;
  bool vertical_ = false;
  bool italic_ = false, bold_ = false;
  bool fakeItalic_ = false, fakeBold_ = false;
  bool japanese_ = false;
};

// The raw bytes of one table of a font file (tag 0: the whole file); false when it has none.
bool loadFontTable(const std::string& file, int index, uint32_t tag, std::vector<uint8_t>& out);

// The installed outline font families: each with its first name and its further names (other languages).
struct TInstalledFamily {
  std::u16string name;
  std::vector<std::u16string> otherNames;
};
std::vector<TInstalledFamily> installedFontFamilies();

// The file and face index fontconfig gives for a family name; false when nothing matches.
bool matchFontFile(const std::u16string& family, std::string& file, int& index);
