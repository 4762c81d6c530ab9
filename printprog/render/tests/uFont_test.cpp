/*
 * Tests text fonts against fonts installed on the machine: selection and substitution, advances,
 * outlines, synthetic bold and vertical forms. Advances and outlines depend on the current
 * selection, so each test selects first and most skip when their font is absent. The results are
 * held against known font units, FreeType's own decomposition of a glyph, or cairo's rendering of
 * it. Outlines have y pointing up from the baseline, so drawing them on a surface means flipping
 * y.
 */
#include <gtest/gtest.h>

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_OUTLINE_H
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>

#include "printprog/render/uFont.h"
#include "printprog/render/uFontSubst.h"
#include "printprog/render/uGpGraphics.h"

namespace {

const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Starts inside out, so the first point sets all four sides; an outline without points leaves it
// that way.
struct Box {
  double x0 = 1e18, y0 = 1e18, x1 = -1e18, y1 = -1e18;
};

// Bounds of the end points of an outline (the test glyphs are made of straight lines).
Box endPointBox(const TGlyphOutline& o) {
  Box b;
  for (const TOutlineStep& s : o) {
    // The number of points a step carries: three for a cubic, none for a close, one for a move or
    // line. Control points of a cubic are included, so for curved glyphs the box may be larger
    // than the shape.
    const int n = s.kind == TOutlineStep::Cubic ? 3 : s.kind == TOutlineStep::Close ? 0 : 1;
    for (int i = 0; i < n; ++i) {
      b.x0 = std::min(b.x0, s.x[i]);
      b.x1 = std::max(b.x1, s.x[i]);
      b.y0 = std::min(b.y0, s.y[i]);
      b.y1 = std::max(b.y1, s.y[i]);
    }
  }
  return b;
}

// Demands the exact file, since the expected numbers hold for that font only; callers skip the
// test on false.
bool selectFile(TTextFont& f, const std::u16string& family, const char* file, int em) {
  f.Select(family, em, false, false);
  return f.IsSelected() && f.FilePath() == file;
}

// Goes by the family name, so it does not matter where the file is installed.
bool selectGothic(TTextFont& f, const std::u16string& family, int em, bool bold = false) {
  f.Select(family, em, false, bold);
  return f.IsSelected() && f.FamilyName() == u"IPAGothic";
}

// Values are cut to 1/65536: 0.3 * 65536 = 19660.8 becomes 19660. Such fractions are exact in
// binary, which allows comparing with EXPECT_EQ. The scale acts along the glyph's own x axis only,
// so at 90 degrees a scale of 2 leaves this matrix unchanged.
TEST(TextFont, GlyphMatrixIsCutToFixedPoint) {
  struct Case {
    float angle, scale;
    TGlyphMatrix m;
  };
  const Case cases[] = {
      {0, 1, {1, 0, 0, 1}},
      {90, 1, {0, -1, 1, 0}},
      {0, 0.5f, {0.5, 0, 0, 1}},
      {90, 2, {0, -1, 1, 0}},
      {0, 1.3f, {1 + 19660 / 65536.0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    const TGlyphMatrix m = glyphMatrix(c.angle, c.scale);
    EXPECT_EQ(m.eM11, c.m.eM11) << c.angle << "/" << c.scale;
    EXPECT_EQ(m.eM12, c.m.eM12) << c.angle << "/" << c.scale;
    EXPECT_EQ(m.eM21, c.m.eM21) << c.angle << "/" << c.scale;
    EXPECT_EQ(m.eM22, c.m.eM22) << c.angle << "/" << c.scale;
  }
}

TEST(TextFont, AdvancesOfAKnownFont) {
  TTextFont f;
  if (!selectFile(f, u"DejaVu Sans", kDejaVu, 100)) GTEST_SKIP() << "DejaVu Sans not installed";
  struct Case {
    char32_t ch;
    int em, advance;  // advances 1401, 2025, 569, 651 of 2048 units
  };
  // Advances are rounded to whole units: 'A' at 100 is 1401 * 100 / 2048 = 68.4, giving 68, and
  // 'W' is 98.9, giving 99.
  const Case cases[] = {
      {U'A', 2048, 1401}, {U'A', 100, 68}, {U'W', 100, 99}, {U'i', 1000, 278}, {U' ', 100, 32}, {U'A', 5000, 3420},
  };
  for (const Case& c : cases) {
    f.Select(u"DejaVu Sans", c.em, false, false);
    EXPECT_EQ(f.Advance(c.ch), c.advance) << char(c.ch) << " at " << c.em;
  }
}

TEST(TextFont, OutlinesOfAKnownFont) {
  TTextFont f;
  if (!selectFile(f, u"DejaVu Sans", kDejaVu, 2048)) GTEST_SKIP() << "DejaVu Sans not installed";
  // 'A' spans 16..1384 by 0..1493 font units.
  struct Case {
    int em;
    float angle, scale;
    Box box;
  };
  // Halving the em halves both directions, and 1493 becomes 746.5, so outlines are not rounded as
  // advances are. A scale of 0.5 narrows x alone. The turn sends (x, y) to (y, -x), which puts the
  // box at -1384 to -16.
  const Case cases[] = {
      {2048, 0, 1, {16, 0, 1384, 1493}},
      {1024, 0, 1, {8, 0, 692, 746.5}},
      {2048, 0, 0.5f, {8, 0, 692, 1493}},
      {2048, 90, 1, {0, -1384, 1493, -16}},  // a quarter turn clockwise on the page
  };
  for (const Case& c : cases) {
    f.Select(u"DejaVu Sans", c.em, false, false);
    TGlyphOutline o;
    ASSERT_TRUE(f.Outline(U'A', glyphMatrix(c.angle, c.scale), o));
    const Box b = endPointBox(o);
    EXPECT_NEAR(b.x0, c.box.x0, 1e-9) << c.em << "/" << c.angle;
    EXPECT_NEAR(b.y0, c.box.y0, 1e-9) << c.em << "/" << c.angle;
    EXPECT_NEAR(b.x1, c.box.x1, 1e-9) << c.em << "/" << c.angle;
    EXPECT_NEAR(b.y1, c.box.y1, 1e-9) << c.em << "/" << c.angle;
  }
  // A blank and a line break have no contours: the answer is false and the outline stays empty.
  TGlyphOutline none;
  EXPECT_FALSE(f.Outline(U' ', glyphMatrix(0, 1), none));
  EXPECT_FALSE(f.Outline(U'\n', glyphMatrix(0, 1), none));
  EXPECT_TRUE(none.empty());
}

// Curved glyphs filled from our outlines stay within a sliver of the font's own rendering: the quadratic arcs are
// drawn as the cubics through their control points, near the arcs but not on them.
TEST(TextFont, CurvedOutlinesMatchTheFontRenderer) {
  TTextFont f;
  if (!selectFile(f, u"DejaVu Sans", kDejaVu, 120)) GTEST_SKIP() << "DejaVu Sans not installed";
  FT_Library lib;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(lib, kDejaVu, 0, &face), 0);
  // Hinting would shift the reference shape towards the pixel grid, and the comparison would then
  // measure that shift.
  cairo_font_face_t* cf = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
  const int W = 200, H = 160;
  // The A8 format has one byte per pixel, so x needs no factor.
  auto data = [](cairo_surface_t* s, int x, int y) {
    return cairo_image_surface_get_data(s)[y * cairo_image_surface_get_stride(s) + x];
  };
  for (char32_t ch : {U'g', U'@', U'S', U'8'}) {
    auto render = [&](bool ours) {
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, W, H);
      cairo_t* cr = cairo_create(s);
      // Without smoothing a pixel is either covered or not, so unequal pixels can simply be
      // counted.
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
      if (ours) {
        TGlyphOutline o;
        EXPECT_TRUE(f.Outline(ch, glyphMatrix(0, 1), o));
        // Matches cairo's default winding rule, which fills the reference glyph.
        TGpPath p(FillModeWinding);
        // The path calls take their own start point, so the pen position is carried from step to
        // step.
        float cx = 0, cy = 0;
        for (const TOutlineStep& st : o) {
          // Places the origin at (40, 120), the same spot as the reference glyph, and flips y for
          // the surface.
          auto X = [&](int i) { return float(40 + st.x[i]); };
          auto Y = [&](int i) { return float(120 - st.y[i]); };
          if (st.kind == TOutlineStep::Move) {
            p.StartFigure();
            cx = X(0), cy = Y(0);
          } else if (st.kind == TOutlineStep::Line) {
            p.AddLine(cx, cy, X(0), Y(0));
            cx = X(0), cy = Y(0);
          } else if (st.kind == TOutlineStep::Cubic) {
            p.AddBezier(cx, cy, X(0), Y(0), X(1), Y(1), X(2), Y(2));
            cx = X(2), cy = Y(2);
          } else {
            p.CloseFigure();
          }
        }
        p.toCairo(cr);
        cairo_fill(cr);
      } else {
        cairo_set_font_face(cr, cf);
        cairo_set_font_size(cr, 120);
        cairo_glyph_t g{FT_Get_Char_Index(face, ch), 40, 120};
        cairo_glyph_path(cr, &g, 1);
        cairo_fill(cr);
      }
      cairo_destroy(cr);
      cairo_surface_flush(s);
      return s;
    };
    cairo_surface_t* a = render(true);
    cairo_surface_t* b = render(false);
    int inked = 0, differ = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        inked += data(b, x, y) != 0;
        differ += data(a, x, y) != data(b, x, y);
      }
    // A blank reference would make the comparison below meaningless.
    EXPECT_GT(inked, 500) << char(ch);
    // Up to about a twenty-fifth of the inked pixels may differ: with 1000 inked the limit is 1000
    // / 25 + 4 = 44, and the count must stay under it.
    EXPECT_LT(differ, inked / 25 + 4) << char(ch);
    cairo_surface_destroy(a);
    cairo_surface_destroy(b);
  }
  // Released from the user to the used: the cairo face refers to the FreeType face, which belongs
  // to the library.
  cairo_font_face_destroy(cf);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}

// Every quadratic arc of a glyph (control point q, end point p) is the cubic with the controls q and p; lines and
// cubic arcs stay as the font has them.
TEST(TextFont, QuadraticArcsBecomeCubicsThroughTheirControlPoint) {
  TTextFont f;
  if (!selectFile(f, u"DejaVu Sans", kDejaVu, 2048)) GTEST_SKIP() << "DejaVu Sans not installed";
  FT_Library lib;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(lib, kDejaVu, 0, &face), 0);
  // The font was selected at an em of 2048, so with as many units per em its outlines come in
  // plain font units and compare directly with the unscaled glyph.
  ASSERT_EQ(face->units_per_EM, 2048);
  // Collects the expected steps. FreeType does not report the end of a contour, so open remembers
  // that one still needs its Close.
  struct Want {
    TGlyphOutline steps;
    bool open = false;
    int conics = 0;
    void add(TOutlineStep::Kind k, std::initializer_list<const FT_Vector*> points) {
      TOutlineStep s;
      s.kind = k;
      int i = 0;
      for (const FT_Vector* v : points) {
        s.x[i] = double(v->x);
        s.y[i] = double(v->y);
        ++i;
      }
      steps.push_back(s);
    }
  };
  // The callbacks capture nothing, as FreeType takes plain function pointers; the Want arrives
  // through the user pointer. Zeroing the struct also sets shift and delta to 0, which leaves
  // coordinates as they are.
  FT_Outline_Funcs funcs{};
  funcs.move_to = [](const FT_Vector* to, void* u) {
    auto& w = *static_cast<Want*>(u);
    // A new contour ends the previous one. The last has no successor and is closed after the
    // decomposition.
    if (w.open) w.add(TOutlineStep::Close, {});
    w.open = true;
    w.add(TOutlineStep::Move, {to});
    // Zero lets FreeType go on; any other value would stop the decomposition.
    return 0;
  };
  funcs.line_to = [](const FT_Vector* to, void* u) {
    static_cast<Want*>(u)->add(TOutlineStep::Line, {to});
    return 0;
  };
  funcs.conic_to = [](const FT_Vector* q, const FT_Vector* to, void* u) {
    auto& w = *static_cast<Want*>(u);
    ++w.conics;
    w.add(TOutlineStep::Cubic, {q, to, to});
    return 0;
  };
  funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* u) {
    static_cast<Want*>(u)->add(TOutlineStep::Cubic, {c1, c2, to});
    return 0;
  };
  for (char32_t ch : {U'g', U'@', U'S', U'8', U'O'}) {
    ASSERT_EQ(FT_Load_Glyph(face, FT_Get_Char_Index(face, ch), FT_LOAD_NO_SCALE), 0);
    Want want;
    ASSERT_EQ(FT_Outline_Decompose(&face->glyph->outline, &funcs, &want), 0);
    if (want.open) want.add(TOutlineStep::Close, {});
    // Makes sure the glyph has enough quadratic arcs to put the rule to the test.
    EXPECT_GT(want.conics, 4) << char(ch);
    TGlyphOutline got;
    ASSERT_TRUE(f.Outline(ch, glyphMatrix(0, 1), got));
    // Fatal, because the loop indexes both lists by the same number.
    ASSERT_EQ(got.size(), want.steps.size()) << char(ch);
    for (size_t i = 0; i < got.size(); ++i) {
      ASSERT_EQ(got[i].kind, want.steps[i].kind) << char(ch) << " step " << i;
      // All three points are compared for each kind of step, so the entries a step does not use
      // must agree as well.
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(got[i].x[k], want.steps[i].x[k], 1e-9) << char(ch) << " step " << i << " point " << k;
        EXPECT_NEAR(got[i].y[k], want.steps[i].y[k], 1e-9) << char(ch) << " step " << i << " point " << k;
      }
    }
  }
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
}

TEST(TextFont, JapaneseNamesSelectTheSubstitutes) {
  struct Case {
    const char16_t* name;
    const char* file;
  };
  // Besides the full-width names, a lower-case Latin name and one with the "@" of vertical fonts
  // must lead to the same files.
  const Case cases[] = {
      {u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"},
      {u"\uFF2D\uFF33 \uFF30\u30B4\u30B7\u30C3\u30AF", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf"},
      {u"\uFF2D\uFF33 \u660E\u671D", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"},
      {u"\uFF2D\uFF33 \uFF30\u660E\u671D", "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf"},
      {u"ms gothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf"},
      {u"@\uFF2D\uFF33 \u660E\u671D", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf"},
  };
  for (const Case& c : cases) {
    // A font that is not installed only drops its own row.
    if (!std::filesystem::exists(c.file)) continue;
    TTextFont f;
    f.Select(c.name, 100, false, false);
    ASSERT_TRUE(f.IsSelected());
    // The distribution may reach a font through an alias file; compare the real files.
    EXPECT_TRUE(std::filesystem::equivalent(f.FilePath(), c.file)) << f.FilePath();
  }
}

// Latin names match in any case. A name not in the table comes back unchanged, and a trailing
// blank is enough to miss it.
TEST(TextFont, SubstitutionTable) {
  struct Case {
    const char16_t* name;
    const char16_t* family;
  };
  const Case cases[] = {
      {u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF", u"IPAGothic"},
      {u"MS \u660E\u671D", u"IPAMincho"},
      {u"MS-PGothic", u"IPAPGothic"},
      {u"ms pmincho", u"IPAPMincho"},
      {u"\u30E1\u30A4\u30EA\u30AA", u"IPAPGothic"},
      {u"Arial", u"Arial"},
      {u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF ", u"\uFF2D\uFF33 \u30B4\u30B7\u30C3\u30AF "},
      {u"", u""},
  };
  for (const Case& c : cases) EXPECT_EQ(substituteFontName(c.name), c.family);
}

TEST(TextFont, MissingCharactersComeFromAFallbackFont) {
  TTextFont f;
  if (!selectFile(f, u"DejaVu Sans", kDejaVu, 100)) GTEST_SKIP() << "DejaVu Sans not installed";
  TGlyphOutline o;
  // False here means that no installed font could supply the character, which says nothing about
  // the fallback itself.
  if (!f.Outline(U'\u3042', glyphMatrix(0, 1), o)) GTEST_SKIP() << "no Japanese font installed";
  EXPECT_FALSE(o.empty());
  EXPECT_GT(f.Advance(U'\u3042'), 80);  // a full-width character
  EXPECT_EQ(f.FilePath(), kDejaVu);     // the selection itself stays
}

// The same family is selected both times, and the bold stem must be more than 20 units wider at an
// em of 1000.
TEST(TextFont, SyntheticBoldWidensTheGlyph) {
  TTextFont f;
  if (!selectGothic(f, u"IPAGothic", 1000)) GTEST_SKIP() << "IPAGothic not installed";
  TGlyphOutline regular, bold;
  ASSERT_TRUE(f.Outline(U'l', glyphMatrix(0, 1), regular));
  ASSERT_TRUE(selectGothic(f, u"IPAGothic", 1000, true));
  ASSERT_TRUE(f.Outline(U'l', glyphMatrix(0, 1), bold));
  const Box r = endPointBox(regular), b = endPointBox(bold);
  EXPECT_GT(b.x1 - b.x0, r.x1 - r.x0 + 20);
}

// Vertical fonts stand full-width characters upright (after the quarter turn of vertical text) and use the
// font's vertical forms; other characters lie on their side.
TEST(TextFont, VerticalForms) {
  TTextFont h, v;
  if (!selectGothic(h, u"IPAGothic", 1000) || !selectGothic(v, u"@IPAGothic", 1000))
    GTEST_SKIP() << "IPAGothic not installed";
  ASSERT_TRUE(v.IsVertical());
  // Vertical text is drawn with a quarter turn, so the vertical font is asked for turned glyphs
  // and compared with the flat ones of the horizontal font.
  const TGlyphMatrix turn = glyphMatrix(90, 1), flat = glyphMatrix(0, 1);
  struct Case {
    char32_t ch;
    bool upright;
  };
  for (const Case c : {Case{U'\u3042', true}, Case{U'\u6F22', true}, Case{U'A', false}, Case{U'1', false}}) {
    TGlyphOutline ho, vo;
    ASSERT_TRUE(h.Outline(c.ch, flat, ho));
    ASSERT_TRUE(v.Outline(c.ch, turn, vo));
    const Box hb = endPointBox(ho), vb = endPointBox(vo);
    // An upright character keeps its width and height in spite of the turn, because the font has
    // turned it back. One lying on its side has the two exchanged and keeps its horizontal
    // advance.
    if (c.upright) {
      EXPECT_NEAR(vb.x1 - vb.x0, hb.x1 - hb.x0, 1e-6) << uint32_t(c.ch);
      EXPECT_NEAR(vb.y1 - vb.y0, hb.y1 - hb.y0, 1e-6) << uint32_t(c.ch);
      // The em box hangs below the pen.
      EXPECT_LE(vb.y1, 1e-6) << uint32_t(c.ch);
      EXPECT_GE(vb.y0, -1000 - 1e-6) << uint32_t(c.ch);
      EXPECT_EQ(v.Advance(c.ch), 1000) << uint32_t(c.ch);
    } else {
      EXPECT_NEAR(vb.x1 - vb.x0, hb.y1 - hb.y0, 1e-6) << uint32_t(c.ch);
      EXPECT_NEAR(vb.y1 - vb.y0, hb.x1 - hb.x0, 1e-6) << uint32_t(c.ch);
      EXPECT_EQ(v.Advance(c.ch), h.Advance(c.ch)) << uint32_t(c.ch);
    }
  }
  // The ideographic comma takes its vertical form, in the upper right of the cell.
  TGlyphOutline flatComma, comma;
  ASSERT_TRUE(h.Outline(U'\u3001', flat, flatComma));
  ASSERT_TRUE(v.Outline(U'\u3001', turn, comma));
  const Box fb = endPointBox(flatComma), cb = endPointBox(comma);
  // The comma is judged by the middle of its box. In vertical text the em box reaches from 0 down
  // to -1000, so a middle above -500 lies in the upper half.
  EXPECT_LT((fb.y0 + fb.y1) / 2, 300);   // horizontally it sits low
  EXPECT_GT((cb.x0 + cb.x1) / 2, 150);   // vertically right of the column's middle
  EXPECT_GT((cb.y0 + cb.y1) / 2, -500);  // and in the upper half (y up)
  EXPECT_TRUE(isUprightInVerticalText(U'\u3001'));
  EXPECT_FALSE(isUprightInVerticalText(U'a'));
}

}  // namespace
