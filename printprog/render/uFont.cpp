/*
 * Turns a font family, size and style into character widths, glyph outlines and cairo font faces.
 * Select asks fontconfig for the best file, opens it with FreeType and notes which styles must be
 * made up; it has to run before Advance, Outline or Shape give results. Those three resolve a
 * character through glyphOf, which may add fallback fonts. Outline returns the transformed steps
 * at once, while Shape names a glyph of a cairo user font whose callback builds the outline when
 * it is drawn. Both rely on unitOutline, so the two forms agree. One Engine keeps the library
 * handles, opened faces and match results, without any locking.
 */
#include "printprog/render/uFont.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include <cairo.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "platform/text/text.h"
#include "printprog/render/uFontSubst.h"

namespace {

// The shaper, loaded by its system name when the first vertical form is asked for: jobs without vertical
// text do not load it, nor the libraries it brings.
struct HarfBuzzApi {
// One list drives both the members and their binding, so a function added here is declared and
// looked up without further edits. A function called through the table must be in this list.
#define LMP_HB_FUNCTIONS(X)                                                                                    \
  X(hb_blob_create_from_file) X(hb_blob_destroy) X(hb_face_create) X(hb_face_destroy) X(hb_font_create)          \
  X(hb_font_destroy) X(hb_buffer_create) X(hb_buffer_destroy) X(hb_buffer_add_utf32) X(hb_buffer_set_direction) \
  X(hb_buffer_set_language) X(hb_language_from_string) X(hb_buffer_guess_segment_properties)                   \
  X(hb_feature_from_string) X(hb_shape) X(hb_buffer_get_glyph_infos)
// decltype takes the pointer type from the header without calling the function, so no link-time
// dependency on the library arises.
#define LMP_HB_MEMBER(name) decltype(&::name) name = nullptr;
  LMP_HB_FUNCTIONS(LMP_HB_MEMBER)
#undef LMP_HB_MEMBER
  bool loaded = false;
};

// Null when the shaper or one of its functions is missing.
const HarfBuzzApi* harfBuzz() {
  // Runs once, on the first call; a failed load is remembered as well and not tried again.
  static const HarfBuzzApi api = [] {
    HarfBuzzApi a;
    // The handle is never closed, because the bound pointers must stay valid until the last face
    // record is destroyed at exit.
    void* lib = dlopen("libharfbuzz.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!lib) return a;
    bool all = true;
#define LMP_HB_BIND(name)                                           \
  a.name = reinterpret_cast<decltype(&::name)>(dlsym(lib, #name)); \
  all = all && a.name;
    LMP_HB_FUNCTIONS(LMP_HB_BIND)
#undef LMP_HB_BIND
    a.loaded = all;
    return a;
  }();
  return api.loaded ? &api : nullptr;
}
#undef LMP_HB_FUNCTIONS

}  // namespace

// One opened font file and face index, shared by the engine cache, the fonts that use it and the
// cairo faces drawn from it. It owns both library handles, so it is passed around by shared_ptr
// and must not be copied.
struct TFontFaceRec {
  std::string file;
  int index = 0;
  FT_Face face = nullptr;
  hb_font_t* hbFont = nullptr;
  // Set once creation of hbFont has been attempted, so that it is not repeated for each character.
  bool hbTried = false;
  std::u16string family;
  double ascent = 0, descent = 0;  // font units, descent positive
  std::map<unsigned, unsigned> verticalForms;

  ~TFontFaceRec() {
    // hbFont is set only after harfBuzz() returned a table, so the result needs no null test here.
    if (hbFont) harfBuzz()->hb_font_destroy(hbFont);
    if (face) FT_Done_Face(face);
  }
};

namespace {

struct Match {
  std::string file;
  int index = 0;
  int weight = FC_WEIGHT_REGULAR;
  int slant = FC_SLANT_ROMAN;
  std::u16string family;
};

// Library handles, faces and matches are kept for the whole run.
struct Engine {
  FT_Library library = nullptr;
  FcConfig* config = nullptr;
  std::map<std::string, std::shared_ptr<TFontFaceRec>> faces;
  // The bool tells whether the search succeeded; failures are stored too, which spares repeating a
  // slow search.
  std::map<std::string, std::pair<bool, Match>> matches;

  Engine() {
    // A null handle marks the failure: faceFor then opens nothing, and the destructor skips the
    // release.
    if (FT_Init_FreeType(&library) != 0) library = nullptr;
    config = FcInitLoadConfigAndFonts();
  }
  ~Engine() {
    // The faces must go first. FT_Done_FreeType also releases the faces of its library, so a
    // record destroyed afterwards would release its face a second time.
    faces.clear();
    if (library) FT_Done_FreeType(library);
    if (config) FcConfigDestroy(config);
  }
};

Engine& engine() {
  static Engine e;
  return e;
}

// Only the file name is required. Index, weight, slant and family keep the values already in m
// when the pattern lacks them. The strings belong to the pattern, so they are copied before the
// caller destroys it.
bool readMatch(FcPattern* f, Match& m) {
  FcChar8* file = nullptr;
  if (FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  m.file = reinterpret_cast<const char*>(file);
  m.index = 0;
  FcPatternGetInteger(f, FC_INDEX, 0, &m.index);
  FcPatternGetInteger(f, FC_WEIGHT, 0, &m.weight);
  FcPatternGetInteger(f, FC_SLANT, 0, &m.slant);
  FcChar8* family = nullptr;
  if (FcPatternGetString(f, FC_FAMILY, 0, &family) == FcResultMatch && family)
    m.family = plat::Utf8ToUtf16(reinterpret_cast<const char*>(family));
  return true;
}

// The caller owns the pattern and must destroy it. An empty family is left out, so that fontconfig
// chooses by the other properties.
FcPattern* makePattern(const std::u16string& family, bool italic, bool bold, bool japanese) {
  FcPattern* p = FcPatternCreate();
  if (!family.empty()) {
    const std::string f = plat::Utf16ToUtf8(family);
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(f.c_str()));
  }
  FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(p, FC_OUTLINE, FcTrue);
  if (japanese) FcPatternAddString(p, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  // The configured rules run before the defaults, which only fill in what is still unset;
  // fontconfig expects both steps before a match.
  FcConfigSubstitute(engine().config, p, FcMatchPattern);
  FcDefaultSubstitute(p);
  return p;
}

// The best installed face for a family; with need, the best one that has that character.
bool findFont(const std::u16string& family, bool italic, bool bold, bool japanese, char32_t need, Match& m) {
  Engine& e = engine();
  if (!e.config) return false;
  // The three flags take one digit each, so the number after them cannot be confused with them.
  // Family "Sans" in bold for U+3042 gives "Sans", a newline, then "010" and "12354".
  const std::string key = plat::Utf16ToUtf8(family) + '\n' + char('0' + italic) + char('0' + bold) +
                          char('0' + japanese) + std::to_string(uint32_t(need));
  if (auto it = e.matches.find(key); it != e.matches.end()) {
    m = it->second.second;
    return it->second.first;
  }
  bool found = false;
  FcPattern* p = makePattern(family, italic, bold, japanese);
  FcResult r = FcResultNoMatch;
  // A need of 0 means no particular character. FcFontMatch returns the closest font even when the
  // family is not installed, so success does not prove that the family exists.
  if (!need) {
    if (FcPattern* f = FcFontMatch(e.config, p, &r)) {
      found = readMatch(f, m);
      FcPatternDestroy(f);
    }
  } else if (FcFontSet* set = FcFontSort(e.config, p, FcFalse, nullptr, &r)) {
    // The set is sorted from best to worst match, so the first outline font that has the character
    // is the one wanted.
    for (int i = 0; i < set->nfont && !found; ++i) {
      FcCharSet* cs = nullptr;
      if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &cs) != FcResultMatch || !cs) continue;
      FcBool outline = FcTrue;
      FcPatternGetBool(set->fonts[i], FC_OUTLINE, 0, &outline);
      if (outline && FcCharSetHasChar(cs, need)) found = readMatch(set->fonts[i], m);
    }
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(p);
  // Misses are kept too. A font installed while the program runs is therefore not seen for a key
  // already looked up.
  e.matches[key] = {found, m};
  return found;
}

// Opens each file and index pair once; later calls share the record. Null means that the face
// could not be opened or has no scalable outlines.
std::shared_ptr<TFontFaceRec> faceFor(const std::string& file, int index) {
  Engine& e = engine();
  if (!e.library) return nullptr;
  const std::string key = file + '#' + std::to_string(index);
  if (auto it = e.faces.find(key); it != e.faces.end()) return it->second;
  auto rec = std::make_shared<TFontFaceRec>();
  rec->file = file;
  rec->index = index;
  if (FT_New_Face(e.library, file.c_str(), index, &rec->face) != 0 || !FT_IS_SCALABLE(rec->face)) {
    // A face that opened but is not scalable is closed here. Clearing the pointer keeps the
    // record's destructor from closing it again.
    if (rec->face) FT_Done_Face(rec->face);
    rec->face = nullptr;
    e.faces[key] = nullptr;
    return nullptr;
  }
  if (rec->face->family_name) rec->family = plat::Utf8ToUtf16(rec->face->family_name);
  rec->ascent = rec->face->ascender;
  // FreeType gives the descender as a negative number below the baseline: -200 becomes 200.
  rec->descent = -double(rec->face->descender);
  // Guarantees a positive sum, by which unitOutline divides. With 1000 units per em the
  // replacements are 880 and 120, together one em.
  if (rec->ascent + rec->descent <= 0) {
    rec->ascent = rec->face->units_per_EM * 0.88;
    rec->descent = rec->face->units_per_EM * 0.12;
  }
  e.faces[key] = rec;
  return rec;
}

// The glyph of the font's vertical form ("vert", "vrt2") of a character, or glyph itself.
unsigned verticalForm(TFontFaceRec& rec, char32_t ch, unsigned glyph) {
  // The character alone is a sufficient key, because within one face it always maps to the same
  // plain glyph.
  if (auto it = rec.verticalForms.find(uint32_t(ch)); it != rec.verticalForms.end()) return it->second;
  const HarfBuzzApi* hb = harfBuzz();
  // Built on the first request for this face. The font keeps its own references to face and blob,
  // so the local ones can be released at once.
  if (!rec.hbTried && hb) {
    rec.hbTried = true;
    hb_blob_t* blob = hb->hb_blob_create_from_file(rec.file.c_str());
    hb_face_t* face = hb->hb_face_create(blob, unsigned(rec.index));
    rec.hbFont = hb->hb_font_create(face);
    hb->hb_face_destroy(face);
    hb->hb_blob_destroy(blob);
  }
  unsigned result = glyph;
  if (rec.hbFont) {
    hb_buffer_t* buf = hb->hb_buffer_create();
    const uint32_t cp = uint32_t(ch);
    hb->hb_buffer_add_utf32(buf, &cp, 1, 0, 1);
    hb->hb_buffer_set_direction(buf, HB_DIRECTION_TTB);
    hb->hb_buffer_set_language(buf, hb->hb_language_from_string("ja", -1));
    // Fills in only what is still unset, such as the script; the direction and language set above
    // remain.
    hb->hb_buffer_guess_segment_properties(buf);
    hb_feature_t features[2];
    hb->hb_feature_from_string("vert", -1, &features[0]);
    hb->hb_feature_from_string("vrt2", -1, &features[1]);
    hb->hb_shape(rec.hbFont, buf, features, 2);
    unsigned len = 0;
    const hb_glyph_info_t* info = hb->hb_buffer_get_glyph_infos(buf, &len);
    // Accept only a single, real glyph. Glyph 0 stands for a character the font lacks, and several
    // glyphs cannot be returned as one index.
    if (len == 1 && info[0].codepoint != 0) result = info[0].codepoint;
    hb->hb_buffer_destroy(buf);
  }
  // The plain glyph is stored as well when no vertical form was found, so the character is not
  // shaped again.
  rec.verticalForms[uint32_t(ch)] = result;
  return result;
}

bool isControl(char32_t ch) { return ch < 0x20 || ch == 0x7F; }

// Collects an outline in font units; quadratic arcs become cubics through their control point.
struct Collector {
  std::vector<TOutlineStep> steps;
  double cx = 0, cy = 0;
  // True while a contour has been started but not closed. FreeType does not report the end of a
  // contour, so the next move, or the caller after the last one, adds the Close.
  bool open = false;

  // Takes the coordinates as x, y pairs, so their number must be even: none for Close, one pair
  // for Move and Line, three for Cubic.
  void add(TOutlineStep::Kind k, std::initializer_list<double> xy) {
    TOutlineStep s;
    s.kind = k;
    size_t i = 0;
    for (auto it = xy.begin(); it != xy.end(); it += 2, ++i) {
      s.x[i] = *it;
      s.y[i] = *(it + 1);
    }
    steps.push_back(s);
  }
  static int move(const FT_Vector* to, void* u) {
    auto& c = *static_cast<Collector*>(u);
    if (c.open) c.add(TOutlineStep::Close, {});
    c.open = true;
    c.cx = double(to->x);
    c.cy = double(to->y);
    c.add(TOutlineStep::Move, {c.cx, c.cy});
    // Zero tells FreeType to go on; any other value would stop the decomposition and make
    // unitOutline fail.
    return 0;
  }
  static int line(const FT_Vector* to, void* u) {
    auto& c = *static_cast<Collector*>(u);
    c.cx = double(to->x);
    c.cy = double(to->y);
    c.add(TOutlineStep::Line, {c.cx, c.cy});
    return 0;
  }
  // From (0, 0) with control (50, 100) to (100, 0), the cubic passes (68.75, 37.5) at its halfway
  // parameter, where the quadratic arc passes (50, 50). The end points are the same.
  static int conic(const FT_Vector* q, const FT_Vector* to, void* u) {
    auto& c = *static_cast<Collector*>(u);
    const double qx = double(q->x), qy = double(q->y), x = double(to->x), y = double(to->y);
    // The control point is the first cubic control and the end point the second: the curve runs near the
    // arc, not on it.
    c.add(TOutlineStep::Cubic, {qx, qy, x, y, x, y});
    c.cx = x;
    c.cy = y;
    return 0;
  }
  static int cubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
    auto& c = *static_cast<Collector*>(u);
    c.add(TOutlineStep::Cubic,
          {double(c1->x), double(c1->y), double(c2->x), double(c2->y), double(to->x), double(to->y)});
    c.cx = double(to->x);
    c.cy = double(to->y);
    return 0;
  }
};

// Cuts a value to 1/65536 steps, towards zero for either sign. -1.25 splits into -1 and -16384,
// which gives -1.25 again; 0.70710678 becomes 46340/65536, about 0.70709.
double toFixed1616(float v) {
  const int whole = int(v);  // truncation
  const int fraction = int((v - float(whole)) * 65536.0f);
  return whole + fraction / 65536.0;
}

}  // namespace

// The horizontal scale enters the first entry only. Angle 0 with scale 0.5 gives 0.5, 0, 0, 1. At
// 90 degrees the tiny cosine left by float rounding is cut to 0, so the result is exactly 0, -1,
// 1, 0.
TGlyphMatrix glyphMatrix(float angleDegrees, float horizontalScale) {
  const float a = angleDegrees * float(std::numbers::pi) / 180.0f;
  const float c = std::cos(a), s = std::sin(a);
  return {toFixed1616(c * horizontalScale), toFixed1616(-s), toFixed1616(s), toFixed1616(c)};
}

// Both ends of a range count. U+3042 falls into 0x3000 to 0x30FF and is upright, "A" falls into
// none, and 0xFF61 lies just past the range that ends at 0xFF60.
bool isUprightInVerticalText(char32_t ch) {
  static const struct {
    char32_t from, to;
  } ranges[] = {
      {0x00A7, 0x00A7}, {0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x00B1, 0x00B1}, {0x00BC, 0x00BE},
      {0x00D7, 0x00D7}, {0x00F7, 0x00F7}, {0x1100, 0x11FF}, {0x2E80, 0x2FFF}, {0x3000, 0x30FF},
      {0x3100, 0x31FF}, {0x3200, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xA000, 0xA4CF},
      {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFE10, 0xFE1F}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
      {0xFFE0, 0xFFE7}, {0x1F000, 0x1FAFF}, {0x20000, 0x3FFFD},
  };
  for (const auto& r : ranges)
    if (ch >= r.from && ch <= r.to) return true;
  return false;
}

// The engine is made first, so that it outlives every font, static ones included.
TTextFont::TTextFont() { engine(); }
TTextFont::~TTextFont() = default;

// A leading "@" asks for vertical text and is removed before the lookup. The sign of emHeight is
// dropped, so -40 and 40 select the same size.
void TTextFont::Select(const std::u16string& family, int emHeight, bool italic, bool bold) {
  vertical_ = !family.empty() && family[0] == u'@';
  const std::u16string name = vertical_ ? family.substr(1) : family;
  const TFontSubstitute* subst = findFontSubstitute(name);
  family_ = subst ? subst->family : name;
  japanese_ = subst && subst->japanese;
  em_ = emHeight < 0 ? -emHeight : emHeight;
  italic_ = italic;
  bold_ = bold;
  // The fallbacks were chosen for the former family and style, so they must not serve the new one.
  // Their faces stay open in the engine's cache.
  fallbacks_.clear();
  face_.reset();
  Match m;
  // Leaves face_ null. Advance then returns 0, and Outline and Shape return false.
  if (!findFont(family_, italic, bold, japanese_, 0, m)) return;
  face_ = faceFor(m.file, m.index);
  // Styles the face lacks are made up, as the system's font engine does.
  const long flags = face_ ? face_->face->style_flags : 0;
  fakeBold_ = bold && !(flags & FT_STYLE_FLAG_BOLD);
  fakeItalic_ = italic && !(flags & FT_STYLE_FLAG_ITALIC);
}

std::u16string TTextFont::FamilyName() const { return face_ ? face_->family : std::u16string(); }

std::string TTextFont::FilePath() const { return face_ ? face_->file : std::string(); }

// Tries the selected face, then the fallbacks found so far, then a search over the installed
// fonts. The face pointer is borrowed from face_ or fallbacks_. Index 0 with a face set means that
// no font has the character, and the selected face's glyph 0 is used.
TTextFont::Glyph TTextFont::glyphOf(char32_t ch) {
  Glyph g;
  if (!face_) return g;
  g.face = face_.get();
  if (isControl(ch)) return g;
  g.index = FT_Get_Char_Index(face_->face, FT_ULong(ch));
  if (g.index == 0) {
    for (const auto& f : fallbacks_) {
      if (const unsigned i = FT_Get_Char_Index(f->face, FT_ULong(ch))) {
        g.face = f.get();
        g.index = i;
        break;
      }
    }
  }
  if (g.index == 0) {
    Match m;
    // ch cannot be 0 at this point, since control characters have already returned; findFont would
    // take 0 as no character wanted.
    if (findFont(family_, italic_, bold_, japanese_, ch, m)) {
      if (auto f = faceFor(m.file, m.index)) {
        if (const unsigned i = FT_Get_Char_Index(f->face, FT_ULong(ch))) {
          // Keeps the face for later characters and lets Shape find the owning pointer for it.
          fallbacks_.push_back(f);
          g.face = f.get();
          g.index = i;
        }
      }
    }
  }
  // Done last, because the vertical form has to come from the face that supplied the glyph.
  if (vertical_ && g.index != 0 && isUprightInVerticalText(ch)) {
    g.upright = true;
    g.index = verticalForm(*g.face, ch, g.index);
  }
  return g;
}

// The width along the line in units of the em height, rounded to the nearest integer. An advance
// of 1024 in a face with 2048 units per em at em height 35 is 17.5, so 18 is returned.
int TTextFont::Advance(char32_t ch) {
  const Glyph g = glyphOf(ch);
  if (!g.face) return 0;
  FT_Face f = g.face->face;
  const double upem = f->units_per_EM ? f->units_per_EM : 1000;
  FT_Fixed adv = 0;
  // Without vertical metrics an upright character takes a full em, so the result equals em_.
  if (g.upright && !FT_HAS_VERTICAL(f)) {
    adv = FT_Fixed(upem);
  } else {
    // With FT_LOAD_NO_SCALE the advance comes in font units, which the division by upem below
    // relies on.
    const FT_Int32 flags = FT_LOAD_NO_SCALE | (g.upright ? FT_LOAD_VERTICAL_LAYOUT : 0);
    if (FT_Get_Advance(f, g.index, flags, &adv) != 0) return 0;
  }
  return int(std::lround(double(adv) * em_ / upem));
}

namespace {

// The outline of a glyph in font units, y up, with the styles the face lacks made up and an upright character
// of vertical text turned: its em box centred across the vertical line and its top at the pen.
bool unitOutline(TFontFaceRec& rec, unsigned index, bool upright, bool fakeBold, bool fakeItalic, TGlyphOutline& out) {
  FT_Face f = rec.face;
  // The glyph is loaded into the face's single slot, which the next load overwrites; everything
  // needed from it must be read before then.
  if (FT_Load_Glyph(f, index, FT_LOAD_NO_SCALE) != 0) return false;
  FT_GlyphSlot slot = f->glyph;
  // A blank such as the space has no points and ends here, so false can simply mean that there is
  // nothing to draw.
  if (slot->format != FT_GLYPH_FORMAT_OUTLINE || slot->outline.n_points == 0) return false;
  const double upem = f->units_per_EM ? f->units_per_EM : 1000;
  // Changes the outline in the slot, so it must come before the decomposition. Each call loads the
  // glyph afresh, so the effect does not add up. At 1000 units per em the strength is 41.
  if (fakeBold) FT_Outline_Embolden(&slot->outline, FT_Pos(upem / 24));
  Collector c;
  FT_Outline_Funcs funcs{};
  funcs.move_to = &Collector::move;
  funcs.line_to = &Collector::line;
  funcs.conic_to = &Collector::conic;
  funcs.cubic_to = &Collector::cubic;
  if (FT_Outline_Decompose(&slot->outline, &funcs, &c) != 0) return false;
  if (c.open) c.add(TOutlineStep::Close, {});
  const double total = rec.ascent + rec.descent;
  // Scales ascent and descent so that together they make one em. Ascent 1100 and descent 300 at
  // 1000 units per em become about 785.7 and 214.3.
  const double asc = upem * rec.ascent / total, desc = upem * rec.descent / total;
  const double halfAdvance = double(slot->metrics.horiAdvance) / 2;
  for (TOutlineStep& s : c.steps) {
    for (int i = 0; i < 3; ++i) {
      double x = s.x[i], y = s.y[i];
      // Slants around the baseline: a point 100 units up moves 21.26 to the right. It comes before
      // the turn, while y still means height.
      if (fakeItalic) x += y * 0.2126;
      if (upright) {
        // A quarter turn counterclockwise. With asc 880, desc 120 and an advance of 1000, the top
        // centre (500, 880) goes to (0, 380): the em's top edge lands at x 0 and its bottom edge
        // at x 1000.
        const double gx = asc - y, gy = x - halfAdvance + (asc - desc) / 2;
        x = gx;
        y = gy;
      }
      s.x[i] = x;
      s.y[i] = y;
    }
  }
  out = std::move(c.steps);
  return true;
}

// What a face of the font whose glyphs are the outlines draws a glyph from.
struct GlyphSource {
  // A shared reference, so the face stays open for as long as cairo may still call renderGlyph.
  std::shared_ptr<TFontFaceRec> rec;
  bool upright = false, fakeBold = false, fakeItalic = false;
};

// Cairo identifies the attached data by the address of this object; its content is not used.
cairo_user_data_key_t sourceKey;

// A glyph drawn in the face's em (1 unit, y down): its outline filled.
cairo_status_t renderGlyph(cairo_scaled_font_t* font, unsigned long glyph, cairo_t* cr, cairo_text_extents_t*) {
  auto* src = static_cast<GlyphSource*>(cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(font), &sourceKey));
  TGlyphOutline steps;
  if (!src || !unitOutline(*src->rec, unsigned(glyph), src->upright, src->fakeBold, src->fakeItalic, steps))
    return CAIRO_STATUS_SUCCESS;  // nothing to draw
  // Brings font units to an em of 1. The minus signs below turn y downwards: at 1000 units per em,
  // a height of 500 becomes -0.5.
  const double k = 1.0 / (src->rec->face->units_per_EM ? src->rec->face->units_per_EM : 1000);
  for (const TOutlineStep& st : steps) {
    switch (st.kind) {
      case TOutlineStep::Move: cairo_move_to(cr, st.x[0] * k, -st.y[0] * k); break;
      case TOutlineStep::Line: cairo_line_to(cr, st.x[0] * k, -st.y[0] * k); break;
      case TOutlineStep::Cubic:
        cairo_curve_to(cr, st.x[0] * k, -st.y[0] * k, st.x[1] * k, -st.y[1] * k, st.x[2] * k, -st.y[2] * k);
        break;
      case TOutlineStep::Close: cairo_close_path(cr); break;
    }
  }
  cairo_fill(cr);
  return CAIRO_STATUS_SUCCESS;
}

// The face of the font whose glyphs are a font face's outlines in a made-up style; one for the whole run.
cairo_font_face_t* outlineFace(const std::shared_ptr<TFontFaceRec>& rec, bool upright, bool fakeBold, bool fakeItalic) {
  // Kept for the whole run (recordings refer to them until the job's PDF is written).
  static auto* faces = new std::map<std::tuple<TFontFaceRec*, bool, bool, bool>, cairo_font_face_t*>;
  // The raw address works as a key because the stored GlyphSource holds the record, so its address
  // cannot be reused by another one.
  const auto key = std::make_tuple(rec.get(), upright, fakeBold, fakeItalic);
  if (auto it = faces->find(key); it != faces->end()) return it->second;
  cairo_font_face_t* face = cairo_user_font_face_create();
  cairo_user_font_face_set_render_glyph_func(face, &renderGlyph);
  auto* src = new GlyphSource{rec, upright, fakeBold, fakeItalic};
  // On success cairo owns src and deletes it through the callback. On failure that does not
  // happen, so it is deleted here; nothing is cached, and a later call tries again.
  if (cairo_font_face_set_user_data(face, &sourceKey, src, [](void* p) { delete static_cast<GlyphSource*>(p); }) !=
      CAIRO_STATUS_SUCCESS) {
    delete src;
    cairo_font_face_destroy(face);
    return nullptr;
  }
  (*faces)[key] = face;
  // The reference belongs to the map; callers borrow the face and must not destroy it.
  return face;
}

}  // namespace

// Appends to out, so several characters can be collected in one list. On false nothing has been
// added.
bool TTextFont::Outline(char32_t ch, const TGlyphMatrix& m, TGlyphOutline& out) {
  if (isControl(ch)) return false;
  const Glyph g = glyphOf(ch);
  if (!g.face) return false;
  TGlyphOutline steps;
  if (!unitOutline(*g.face, g.index, g.upright, fakeBold_, fakeItalic_, steps)) return false;
  FT_Face f = g.face->face;
  const double upem = f->units_per_EM ? f->units_per_EM : 1000;
  // Font units to em height: at 1000 units per em and em_ 40, a coordinate of 500 becomes 20.
  const double k = em_ / upem;
  for (TOutlineStep& s : steps) {
    for (int i = 0; i < 3; ++i) {
      // Both coordinates are read before either is written, since each result needs the two old
      // values.
      const double x = s.x[i] * k, y = s.y[i] * k;
      s.x[i] = x * m.eM11 + y * m.eM21;
      s.y[i] = x * m.eM12 + y * m.eM22;
    }
    out.push_back(s);
  }
  return true;
}

bool TTextFont::Shape(char32_t ch, const TGlyphMatrix& m, TGlyphShape& out) {
  if (isControl(ch)) return false;
  const Glyph g = glyphOf(ch);
  if (!g.face) return false;
  FT_Face f = g.face->face;
  // Checks now that there is something to draw, because renderGlyph runs later and cannot report
  // an empty glyph to this caller.
  if (FT_Load_Glyph(f, g.index, FT_LOAD_NO_SCALE) != 0 || f->glyph->format != FT_GLYPH_FORMAT_OUTLINE ||
      f->glyph->outline.n_points == 0)
    return false;
  // glyphOf gives only a raw pointer, while the cairo face needs shared ownership, so the owner is
  // looked up among the selected face and the fallbacks.
  std::shared_ptr<TFontFaceRec> rec;
  if (g.face == face_.get()) rec = face_;
  for (const auto& fb : fallbacks_)
    if (fb.get() == g.face) rec = fb;
  if (!rec) return false;
  out.face = outlineFace(rec, g.upright, fakeBold_, fakeItalic_);
  if (!out.face) return false;
  out.index = g.index;
  // From the em, y down, to device units, y down, under m (which takes y up).
  out.xx = em_ * m.eM11;
  // Outline computes X = x * eM11 + y * eM21 and Y = x * eM12 + y * eM22 with y up. Flipping y on
  // both the input and the output side changes the sign of the two mixed terms and leaves the
  // other two as they are.
  out.xy = -em_ * m.eM21;
  out.yx = -em_ * m.eM12;
  out.yy = em_ * m.eM22;
  return true;
}

// The first call passes no buffer and only asks for the length, the second one fills the buffer.
// out is empty whenever false is returned.
bool loadFontTable(const std::string& file, int index, uint32_t tag, std::vector<uint8_t>& out) {
  out.clear();
  std::shared_ptr<TFontFaceRec> rec = faceFor(file, index);
  if (!rec) return false;
  FT_ULong len = 0;
  if (FT_Load_Sfnt_Table(rec->face, FT_ULong(tag), 0, nullptr, &len) != 0 || len == 0) return false;
  out.resize(len);
  if (FT_Load_Sfnt_Table(rec->face, FT_ULong(tag), 0, out.data(), &len) != 0) {
    out.clear();
    return false;
  }
  out.resize(len);
  return true;
}

// Looks for the regular upright face. file and index are left unchanged on false, and fontconfig
// may return a different family from the one asked for.
bool matchFontFile(const std::u16string& family, std::string& file, int& index) {
  const TFontSubstitute* subst = findFontSubstitute(family);
  Match m;
  if (!findFont(subst ? subst->family : family, false, false, subst && subst->japanese, 0, m)) return false;
  file = m.file;
  index = m.index;
  return true;
}

std::vector<TInstalledFamily> installedFontFamilies() {
  std::vector<TInstalledFamily> out;
  Engine& e = engine();
  if (!e.config) return out;
  // An empty pattern matches every font, and the object set limits the result to the two
  // properties read below.
  FcPattern* pat = FcPatternCreate();
  FcObjectSet* os = FcObjectSetBuild(FC_FAMILY, FC_OUTLINE, nullptr);
  FcFontSet* set = FcFontList(e.config, pat, os);
  // Holds positions in out rather than pointers, because out may move its elements as it grows.
  std::map<std::u16string, size_t> seen;
  if (set) {
    for (int i = 0; i < set->nfont; ++i) {
      FcBool outline = FcTrue;
      FcPatternGetBool(set->fonts[i], FC_OUTLINE, 0, &outline);
      FcChar8* family = nullptr;
      if (!outline || FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family) continue;
      const std::u16string name = plat::Utf8ToUtf16(reinterpret_cast<const char*>(family));
      // If the name is new, out.size() is the position the push_back below will fill; if it is
      // known, emplace changes nothing and it leads to the earlier entry. Several styles of one
      // family thus share an entry.
      auto [it, added] = seen.emplace(name, out.size());
      if (added) out.push_back({name, {}});
      // The reference stays valid in the loop below, since out itself does not grow there.
      std::vector<std::u16string>& others = out[it->second].otherNames;
      // Value 0 is the entry's own name, so the further names start at 1. The loop ends at the
      // first position without a value.
      for (int k = 1; FcPatternGetString(set->fonts[i], FC_FAMILY, k, &family) == FcResultMatch; ++k) {
        const std::u16string other = plat::Utf8ToUtf16(reinterpret_cast<const char*>(family));
        if (other != name && std::find(others.begin(), others.end(), other) == others.end()) others.push_back(other);
      }
    }
    FcFontSetDestroy(set);
  }
  FcObjectSetDestroy(os);
  FcPatternDestroy(pat);
  return out;
}
