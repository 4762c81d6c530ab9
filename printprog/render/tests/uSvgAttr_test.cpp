/*
 * Checks how CSvgAttr turns XML attributes into CCss values by feeding it one small element at a
 * time and comparing the fields that result. Element parses the snippet and reads the attributes
 * in its constructor, so a test sees finished values through css(). FakeOwner answers the calls
 * back out of the reader: style rules, lookup by id and the walk over a clip path's children, for
 * which its current pointer must name the context being read. Errors and warnings are checked
 * through the shared lmp::log, whose lines may come from earlier tests, so tests take a count
 * first and compare the difference.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/testing/fixture.h"
#include "platform/text/text.h"
#include "printprog/render/uCssStyleParser.h"
#include "printprog/render/uGpPath.h"
#include "printprog/session/uLog.h"
#include "printprog/session/tests/log_capture.h"
#include "printprog/render/uSvgAttr.h"
#include "printprog/render/uSvgNodeOwner.h"

namespace {

// One px in the stored length unit, a tenth of a millimetre: an inch is 254 units and 96 px, so 1
// px is about 2.6458 units.
constexpr double kPx = 254.0 / 96.0;

// Stands in for the element renderer: style rules, definitions by id, and the child walk of clip paths.
class FakeOwner : public CSvgNodeOwner {
 public:
  const TCssStyleParser& getCssStyles() const override { return styles; }
  // Searches depth first, so of two elements with the same id the first in document order is
  // returned; without a match the result is an empty node.
  pugi::xml_node getNodeFromID(const std::u16string& id) override {
    return doc.find_node([&](pugi::xml_node n) { return plat::Utf8ToUtf16(n.attribute("id").value()) == id; });
  }
  // Gives each child a context derived from the current one and makes that current while the
  // child's attributes are read. A clip-path on the child therefore re-enters here with the child
  // as parent, which is how nested clips are followed. Dereferences current, so it must be set
  // beforehand.
  void readNodes(pugi::xml_node node) override {
    for (pugi::xml_node child : node.children()) {
      CSvgAttr attr(*current, this);
      CSvgAttr* saved = current;
      current = &attr;
      ++drawn;
      // Looked at before the child's own attributes are read, so it records the mode inherited
      // from the parent. Once true it stays true.
      clipModeSeen = clipModeSeen || attr.css->isClipSettingMode;
      attr.readAttrs(child);
      // The child context lives on the stack of this iteration, so current has to leave it before
      // the iteration ends.
      current = saved;
    }
  }
  // Leaves the colour as it came in, so paint references have no effect on the values under test.
  void read_defs_color(const std::u16string&, RSvgColor&) override {}

  TCssStyleParser styles;
  pugi::xml_document doc;
  // Not owned. After an Element is gone this still points at its context, so another must be set
  // before the next walk.
  CSvgAttr* current = nullptr;
  // Counts children at all nesting levels together, which the clip depth test relies on.
  int drawn = 0;
  bool clipModeSeen = false;
};

// Reads the attributes of the single element in xml (UTF-8) into a root context.
struct Element {
  // The order matters: a clip-path attribute calls back into the owner during readAttrs, so
  // current must be set by then, and percentages are converted as they are read, so the full size
  // must be in place too.
  explicit Element(const char* xml, FakeOwner* owner = nullptr) : attr(owner) {
    doc.load_string(xml);
    if (owner) owner->current = &attr;
    // An A4 page in tenths of a millimetre; a width of 50% becomes 1050 and a height of 50%
    // becomes 1485.
    attr.css->fullWidth = 2100;
    attr.css->fullHeight = 2970;
    attr.readAttrs(doc.first_child());
  }
  CCss& css() { return *attr.css; }
  pugi::xml_document doc;
  CSvgAttr attr;
};

// Counts lines, not occurrences, over all that the log's list holds at the moment. Callers
// subtract an earlier count to see what one element added.
size_t logCount(const std::u16string& needle) {
  size_t n = 0;
  for (const std::u16string& line : lmp::log.list().lines())
    if (line.find(needle) != std::u16string::npos) ++n;
  return n;
}

// Drops the alpha byte so that colours compare as 0xRRGGBB whatever their opacity.
uint32_t rgb(const RSvgColor& c) { return c.argb() & 0xFFFFFF; }

// Attributes take effect in the order they are written, without CSS precedence: a style does not
// outrank a fill that follows it. The same holds inside a class list, where "d,c" applies magenta
// and then green, and an unknown class such as "none" is passed over.
TEST(SvgAttrOrder, LaterValuesWin) {
  struct Case {
    const char* xml;
    uint32_t fill;
  };
  const Case cases[] = {
      {R"~(<rect fill="blue" style="fill:red"/>)~", 0xFF0000},
      {R"~(<rect style="fill:red" fill="blue"/>)~", 0x0000FF},
      {R"~(<rect fill="blue" class="c"/>)~", 0x008000},
      {R"~(<rect class="c" fill="blue"/>)~", 0x0000FF},
      {R"~(<rect class="none c"/>)~", 0x008000},
      {R"~(<rect class="d,c"/>)~", 0x008000},
      {R"~(<rect class="d"/>)~", 0xFF00FF},
      {R"~(<rect style=" fill : red ;stroke:blue"/>)~", 0xFF0000},
  };
  for (const Case& c : cases) {
    FakeOwner owner;
    owner.styles.AddStyle(u".c{fill:green} .d { fill : magenta }");
    Element e(c.xml, &owner);
    EXPECT_EQ(rgb(e.css().fill), c.fill) << c.xml;
  }
}

// An error in one attribute is logged once and the element's remaining attributes are left unread.
// The stroke is written last in each case as a probe: it stays unset if reading stopped early.
TEST(SvgAttrErrors, ErrorEndsTheElementsAttributes) {
  struct Case {
    const char* xml;
    bool strokeRead;  // whether the stroke written last was read
  };
  // A semicolon at the very end of a style is accepted, but "fill:red; " leaves a blank item after
  // it, which is an error, as is an empty item in the middle. A rule reached through a class fails
  // the element in the same way.
  const Case cases[] = {
      {R"~(<rect style="fill:red" stroke="blue"/>)~", true},
      {R"~(<rect style="fill:red;" stroke="blue"/>)~", true},
      {R"~(<rect style="fill:red; " stroke="blue"/>)~", false},
      {R"~(<rect style="fill:red;;x:1" stroke="blue"/>)~", false},
      {R"~(<rect style="fill" stroke="blue"/>)~", false},
      {R"~(<rect fill="rgb(300,0,0)" stroke="blue"/>)~", false},
      {R"~(<rect stroke-linecap="" stroke="blue"/>)~", false},
      {R"~(<rect stroke-linejoin="" stroke="blue"/>)~", false},
      {R"~(<rect font-stretch=" " stroke="blue"/>)~", false},
      {R"~(<path d="M0 0 A10 10 0 0 1" stroke="blue"/>)~", false},
      {R"~(<rect class="e" stroke="blue"/>)~", false},
  };
  for (const Case& c : cases) {
    FakeOwner owner;
    owner.styles.AddStyle(u".e{fill:red;;x:1}");
    const size_t before = logCount(u"err attr.");
    Element e(c.xml, &owner);
    EXPECT_EQ(e.css().stroke.status == COLOR_STATUS_SOLID, c.strokeRead) << c.xml;
    EXPECT_EQ(logCount(u"err attr.") - before, c.strokeRead ? 0u : 1u) << c.xml;
  }
  // What was read before the error stays.
  Element e(R"~(<rect style="fill:red; " stroke="blue"/>)~");
  EXPECT_EQ(rgb(e.css().fill), 0xFF0000u);
  // Called directly, readAttr throws; it is readAttrs that turns the exception into a log line and
  // stops.
  EXPECT_THROW(e.attr.readAttr(u"", u"x"), std::exception);
}

// Path data replaces the old path only once it has been read whole. The value 1.5 stands where the
// arc's large-arc flag must be 0 or 1, so the read fails and the two points from before remain.
TEST(SvgAttrErrors, BadPathDataKeepsThePreviousPath) {
  Element e(R"~(<path d="M1 1 L2 2"/>)~");
  ASSERT_EQ(e.css().PathData.size(), 2u);
  EXPECT_THROW(e.attr.readAttr(u"d", u"M0 0 A10 10 0 1.5 1 5 5"), std::exception);
  EXPECT_EQ(e.css().PathData.size(), 2u);
  // Empty data counts as no change, whereas numbers without a command letter are accepted and
  // leave an empty path.
  e.attr.readAttr(u"d", u"");
  EXPECT_EQ(e.css().PathData.size(), 2u);
  e.attr.readAttr(u"d", u"10 10");
  EXPECT_TRUE(e.css().PathData.empty());
}

// Names are matched with their case, so Fill is not fill. Unlike a bad value, an unknown name does
// not end the reading: the stroke after it still arrives.
TEST(SvgAttrNames, UnknownNamesAreSkipped) {
  const size_t before = logCount(u"readAttr.skipped.");
  Element e(R"~(<rect Fill="red" fil="red" xml:id="a" zzz="1" stroke="blue"/>)~");
  EXPECT_EQ(e.css().fill.colorFactor.red, 0);  // still the default black
  EXPECT_EQ(e.css().stroke.status, COLOR_STATUS_SOLID);
  // Warnings (which the run's list keeps) only for Fill and zzz.
  EXPECT_EQ(logCount(u"readAttr.skipped.") - before, 2u);
}

// Opacity overwrites the fill and stroke alpha instead of multiplying them, so the later attribute
// decides: 0.2 then 0.5 gives 127, the reverse gives 51 for the fill. The product with 255 is cut,
// not rounded (127.5 becomes 127), numbers outside 0 to 1 are clamped, and text that is not a
// plain number, "50%" included, gives 0. Setting a colour afterwards keeps the alpha.
TEST(SvgAttrOpacity, AlphaOrder) {
  struct Case {
    const char* xml;
    int fill, stroke, solid;
  };
  const Case cases[] = {
      {R"~(<g fill-opacity="0.2" opacity="0.5"/>)~", 127, 127, 255},
      {R"~(<g opacity="0.5" fill-opacity="0.2"/>)~", 51, 127, 255},
      {R"~(<g stroke-opacity="1" solid-opacity="0"/>)~", 255, 255, 0},
      {R"~(<g fill-opacity="2" stroke-opacity="-1"/>)~", 255, 0, 255},
      {R"~(<g fill-opacity="50%" stroke-opacity="x"/>)~", 0, 0, 255},
      {R"~(<g fill-opacity="0.5" fill="#00f"/>)~", 127, 255, 255},
  };
  for (const Case& c : cases) {
    Element e(c.xml);
    EXPECT_EQ(e.css().fill.alpha, c.fill) << c.xml;
    EXPECT_EQ(e.css().stroke.alpha, c.stroke) << c.xml;
    EXPECT_EQ(e.css().solid_color.alpha, c.solid) << c.xml;
  }
}

// Lengths become page units at the moment they are read, so a relative length depends on what has
// been read before it.
TEST(SvgAttrLengths, ConvertedWhenRead) {
  Element a(R"~(<text font-size="10" x="2em"/>)~");
  EXPECT_NEAR(a.css().getX(0), 20 * kPx, 1e-3);
  Element b(R"~(<text x="2em" font-size="10"/>)~");
  EXPECT_EQ(b.css().getX(0), 0);  // the font size was still 0

  // A percentage of y is taken from the full width, so 50% of 2100 is 1050; height uses the full
  // height of 2970 and gives 1485.
  Element c(R"~(<rect y="50%" height="50%" width="50%"/>)~");
  EXPECT_NEAR(c.css().getY(0), 1050, 1e-3);
  EXPECT_NEAR(c.css().height, 1485, 1e-3);
  EXPECT_NEAR(c.css().width, 1050, 1e-3);

  // The raw fields keep the number before conversion, with a percentage as a fraction: 50% is 0.5.
  // A single r fills both radii and both raw radii.
  Element d(R"~(<circle cx="10mm" cy="50%" r="5"/>)~");
  EXPECT_NEAR(d.css().cx, 100, 1e-4);
  EXPECT_EQ(d.css().cx_raw, 0);  // "10mm" does not read as a plain number
  EXPECT_NEAR(d.css().cy, 1050, 1e-3);
  EXPECT_DOUBLE_EQ(d.css().cy_raw, 0.5);
  EXPECT_NEAR(d.css().rx, 5 * kPx, 1e-4);
  EXPECT_EQ(d.css().ry, d.css().rx);
  EXPECT_EQ(d.css().rx_raw, 5);
  EXPECT_EQ(d.css().ry_raw, 5);

  Element l(R"~(<line x1="0.25" y1="50%" x2="10" y2="1"/>)~");
  EXPECT_DOUBLE_EQ(l.css().x1_raw, 0.25);
  EXPECT_DOUBLE_EQ(l.css().y1_raw, 0.5);
  EXPECT_NEAR(l.css().x2, 10 * kPx, 1e-4);

  // Empty values come out as 0 for the line increment and as 1.0, a neutral factor, for the line
  // spacing.
  Element t(R"~(<text line-increment="" sodipodi:linespacing="" rotate="10 20" start-angle="30"/>)~");
  EXPECT_EQ(t.css().lineIncrement, 0);
  EXPECT_EQ(t.css().sodipodi_linespacing, 1.0);
  EXPECT_EQ(t.css().Rotate, 0);  // a list reads as 0
  EXPECT_EQ(t.css().startAngle, 30);
  Element s(R"~(<text sodipodi:linespacing="125%" line-increment="1mm" stroke-width="1in"/>)~");
  EXPECT_DOUBLE_EQ(s.css().sodipodi_linespacing, 1.25);
  EXPECT_NEAR(s.css().lineIncrement, 10, 1e-4);
  EXPECT_NEAR(s.css().strokeWidth, 254, 1e-3);
}

TEST(SvgAttrLists, PositionsPointsAndDashes) {
  // Commas and blanks both separate entries, and each entry is converted on its own: the third x
  // is 3 px, about 7.94 units.
  Element a(R"~(<text x="1,2 3" dx="4"/>)~");
  EXPECT_EQ(a.css().getXSize(), 3u);
  EXPECT_NEAR(a.css().getX(2), 3 * kPx, 1e-4);
  EXPECT_NEAR(a.css().getDx(0), 4 * kPx, 1e-4);

  // An empty list does not clear the positions; one entry is still there.
  Element keep(R"~(<text x=""/>)~");
  EXPECT_EQ(keep.css().getXSize(), 1u);

  // A coordinate without a partner discards the whole list, not just the last number.
  Element odd(R"~(<polygon points="1 2 3"/>)~");
  EXPECT_TRUE(odd.css().points.empty());
  Element pairs(R"~(<polygon points="1,2 3,4"/>)~");
  ASSERT_EQ(pairs.css().points.size(), 2u);
  EXPECT_NEAR(pairs.css().points[1].Y, 4 * kPx, 1e-4);

  // A single dash length gives no pattern at all, the same as "none".
  for (const char* xml : {R"~(<line stroke-dasharray="5"/>)~", R"~(<line stroke-dasharray="none"/>)~"}) {
    Element e(xml);
    EXPECT_EQ(e.css().StrokeDashArrayCount, 0) << xml;
  }
  std::string many = "<line stroke-dasharray=\"";
  // Builds the list 1 to 25; the last number closes the attribute and the element. Entries past
  // the twentieth are dropped, so the last one kept is 20 px.
  for (int i = 1; i <= 25; ++i) many += std::to_string(i) + (i < 25 ? "," : "\"/>");
  Element e(many.c_str());
  EXPECT_EQ(e.css().StrokeDashArrayCount, 20);
  EXPECT_NEAR(e.css().StrokeDashArray[19], 20 * kPx, 1e-4);
}

TEST(SvgAttrKeywords, Table) {
  using Check = std::function<bool(const CCss&)>;
  struct Case {
    const char* xml;
    Check check;
  };
  // Keywords the reader does not support fall back or change nothing, depending on the attribute:
  // oblique and 700 give the normal style and weight, while an unknown text-anchor or line cap
  // keeps the value read before it. The doubled text-anchor works because pugixml accepts repeated
  // attributes and hands them over in order. Font stretch takes names in either case as well as
  // plain numbers, and anything else gives 1.0.
  const Case cases[] = {
      {R"~(<g display="none"/>)~", [](const CCss& c) { return !c.display; }},
      {R"~(<g display="inline"/>)~", [](const CCss& c) { return c.display; }},
      {R"~(<g visibility="hidden"/>)~", [](const CCss& c) { return !c.visibility; }},
      {R"~(<g font-style="italic"/>)~", [](const CCss& c) { return c.font_style == FONT_STYLE_ITALIC; }},
      {R"~(<g font-style="oblique"/>)~", [](const CCss& c) { return c.font_style == FONT_STYLE_NORMAL; }},
      {R"~(<g font-weight="bold"/>)~", [](const CCss& c) { return c.font_weight == FONT_WEIGHT_BOLD; }},
      {R"~(<g font-weight="700"/>)~", [](const CCss& c) { return c.font_weight == FONT_WEIGHT_NORMAL; }},
      {R"~(<g text-anchor="middle"/>)~", [](const CCss& c) { return c.text_anchor == ANCHOR_MIDDLE; }},
      {R"~(<g text-anchor="end" text-anchor="x"/>)~", [](const CCss& c) { return c.text_anchor == ANCHOR_END; }},
      {R"~(<g text-decoration="line-through"/>)~",
       [](const CCss& c) { return c.text_decoration == TEXT_DECORATION_LINETHROUGH; }},
      {R"~(<g lengthAdjust="spacingAndGlyphs"/>)~",
       [](const CCss& c) { return c.lengthAdjust == ADJUST_SPACING_AND_GLYPHS; }},
      {R"~(<g stroke-linecap="round" stroke-linejoin="bevel"/>)~",
       [](const CCss& c) { return c.strokeLineCap == LINE_CAP_ROUND && c.StrokeLinejoin == LINE_JOIN_BEVEL; }},
      {R"~(<g style="stroke-linecap:square;stroke-linecap:x"/>)~",
       [](const CCss& c) { return c.strokeLineCap == LINE_CAP_SQUARE; }},
      {R"~(<g writing-mode="tb-rl"/>)~", [](const CCss& c) { return c.writing_mode == WRITING_TB; }},
      {R"~(<g writing-mode="lr"/>)~", [](const CCss& c) { return c.writing_mode == WRITING_LR; }},
      {R"~(<g gradientUnits="userSpaceOnUse"/>)~",
       [](const CCss& c) { return c.gradientUnits == GRAD_UNITS_userSpaceOnUse; }},
      {R"~(<g gradientUnits="bogus"/>)~", [](const CCss& c) { return c.gradientUnits == GRAD_UNIT_objectBoundingBox; }},
      {R"~(<g font-stretch="condensed"/>)~", [](const CCss& c) { return c.font_strech == 0.6; }},
      {R"~(<g font-stretch="1.3"/>)~", [](const CCss& c) { return c.font_strech == 1.3; }},
      {R"~(<g font-stretch="ULTRA-EXPANDED"/>)~", [](const CCss& c) { return c.font_strech == 3.0; }},
      {R"~(<g font-stretch="wider"/>)~", [](const CCss& c) { return c.font_strech == 1.0; }},
      {R"~(<g lmd:polar-coordinate="Yes"/>)~", [](const CCss& c) { return c.isPolar; }},
      {R"~(<g lmd:polar-coordinate="1"/>)~", [](const CCss& c) { return !c.isPolar; }},
      {R"~(<g id="a b" unicode="&#x3042;"/>)~", [](const CCss& c) { return c.id == u"a b" && c.unicode == u"\u3042"; }},
      {R"~(<g viewBox="0 0 1 1" xlink:href="#x" lmd:barcode_type="qr" type="t"/>)~",
       [](const CCss& c) { return c.id.empty(); }},
  };
  for (const Case& c : cases) {
    Element e(c.xml);
    EXPECT_TRUE(c.check(e.css())) << c.xml;
  }
  // Counted from here because the table above already logged this warning for its own bogus row.
  const size_t before = logCount(u"gradientUnits error.");
  Element bad(R"~(<g gradientUnits="bogus"/>)~");
  EXPECT_EQ(logCount(u"gradientUnits error.") - before, 1u);
}

// Stands in for the installed fonts: an empty result means that the name is not available, which
// sends the reader on to the next candidate.
std::u16string mapFont(const std::u16string& name) {
  if (name == u"MS-Gothic") return u"MS Gothic";
  if (name == u"Unknown") return u"";
  return name;
}

TEST(SvgAttrFonts, FamilyCandidates) {
  // The lookup is global, so the end of the test must put a pass-through back, or later tests
  // would see these mappings.
  fontNameLookup = mapFont;
  struct Case {
    const char* xml;
    std::u16string family;
  };
  // Quotes are stripped, but the blank after a comma stays, hence " Arial". When no candidate is
  // found, or none is given, the family is MS Gothic.
  const Case cases[] = {
      {R"~(<text font-family="'Times New Roman', serif"/>)~", u"Times New Roman"},
      {R"~(<text font-family='"Times New Roman", serif'/>)~", u"Times New Roman"},
      {R"~(<text font-family=""/>)~", u"MS Gothic"},
      {R"~(<text font-family="Unknown, Arial"/>)~", u" Arial"},
      {R"~(<text font-family="Unknown"/>)~", u"MS Gothic"},
  };
  for (const Case& c : cases) {
    Element e(c.xml);
    EXPECT_EQ(e.css().font_family, c.family) << c.xml;
  }
  fontNameLookup = [](const std::u16string& n) { return n; };
}

// The trace lines of one element's font family and line increment carry the texts they are given, no more.
TEST(SvgAttrFonts, FamilyAndIncrementTraces) {
  plat::testing::MachineFixture machine;
  lmp::CapturedLog capture(machine, machine.folder() / "data", "trace");
  // Without trace level the list of lines would be empty and the comparison below would say
  // nothing useful about the cause.
  ASSERT_TRUE(lmp::log.isTrace());
  { Element e(R"~(<text font-family="Arial" line-increment="10mm"/>)~"); }
  const auto lines = capture.Lines([](const std::string& l) {
    return l.find("font_family") != std::string::npos || l.find("_lineIncrement") != std::string::npos;
  });
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "TRACE[CSvgAttr]> read_font_family. : ",
                       "TRACE[CSvgAttr]font_family : Arial",
                       "TRACE[CSvgAttr]< read_font_family. : ",
                       "TRACE[CSvgAttr]read_lineIncrement. : ",
                   }));
}

// Rule a names itself twice, so unlimited reading would not only fail to end but double at each
// level. Reaching the limit is a warning, not an error: the rest of the rule and the element's
// later attributes still count. More than one branch can reach it, hence at least one line.
TEST(SvgAttrClasses, SelfReferenceStopsAtTheDepthLimit) {
  FakeOwner owner;
  owner.styles.AddStyle(u".a{class:a a;fill:red} .b{class:c} .c{class:b;stroke:blue}");
  const size_t before = logCount(u"read_class.");
  Element e(R"~(<rect class="a" width="5"/>)~", &owner);
  EXPECT_EQ(rgb(e.css().fill), 0xFF0000u);
  EXPECT_NEAR(e.css().width, 5 * kPx, 1e-4);  // later attributes are still read
  EXPECT_GE(logCount(u"read_class.") - before, 1u);

  // A cycle over two rules ends as well, and the stroke written after the inner reference is still
  // applied.
  Element f(R"~(<rect class="b"/>)~", &owner);
  EXPECT_EQ(f.css().stroke.status, COLOR_STATUS_SOLID);
}

// The blanks around the reference are ignored. The clipPath's two children are walked with
// collecting mode on, and afterwards the mode is off again in the referencing context, with the
// reset flag set.
TEST(SvgAttrClip, CollectsTheClipPathChildren) {
  FakeOwner owner;
  owner.doc.load_string(R"~(<defs><clipPath id="c"><rect/><circle/></clipPath></defs>)~");
  Element e(R"~(<g clip-path=" url(#c) "/>)~", &owner);
  EXPECT_EQ(owner.drawn, 2);
  EXPECT_TRUE(owner.clipModeSeen);
  EXPECT_TRUE(e.css().isClipReset);
  EXPECT_FALSE(e.css().isClipSettingMode);
  ASSERT_TRUE(e.css().clipPath);
  EXPECT_EQ(e.css().clipPath->GetFillMode(), FillModeAlternate);

  // A child shares the clip path object.
  CSvgAttr child(e.attr, &owner);
  // Compares the pointers, so this shows one shared object and not an equal copy.
  EXPECT_EQ(child.css->clipPath, e.css().clipPath);
}

// A clip reference collects into the context's clip path when it has one (an earlier reference's, or the one
// shared with the parent), and makes a new one only when it has none.
TEST(SvgAttrClip, AFurtherReferenceAddsToTheClipPathItHas) {
  FakeOwner owner;
  owner.doc.load_string(R"~(<defs><clipPath id="a"><rect/></clipPath><clipPath id="b"><circle/></clipPath></defs>)~");
  Element e(R"~(<g style="clip-path:url(#a)" clip-path="url(#b)"/>)~", &owner);
  EXPECT_EQ(owner.drawn, 2);
  ASSERT_TRUE(e.css().clipPath);
  // Holding a reference keeps the object alive, so a new clip path could not turn up at the same
  // address and pass for the old one.
  const std::shared_ptr<TGpPath> first = e.css().clipPath;
  e.attr.readAttr(u"clip-path", u"url(#a)");
  EXPECT_EQ(e.css().clipPath, first);

  CSvgAttr child(e.attr, &owner);
  // The owner's current is still e.attr here, so the circle's context is derived from the parent,
  // which holds the same clip path object.
  child.readAttr(u"clip-path", u"url(#b)");
  EXPECT_EQ(child.css->clipPath, first);
  EXPECT_TRUE(child.css->isClipReset);
  // One child per reference: two from the element, one from the repeated reference and one from
  // the child.
  EXPECT_EQ(owner.drawn, 4);
}

TEST(SvgAttrClip, BadReferencesWarn) {
  struct Case {
    const char* xml;
    const char16_t* warning;
    const char16_t* line;  // the whole line: a reference without an id has no detail
  };
  // Only a well-formed reference with an unknown id reports that id. "#c" is refused although the
  // id exists, because it is not wrapped in url().
  const Case cases[] = {
      {R"~(<g clip-path="url(#nope)"/>)~", u"clip_path : \"id\" not found.",
       u"WARN [CSvgAttr]clip_path : \"id\" not found.:nope"},
      {R"~(<g clip-path="url(#)"/>)~", u"read_clip_path. \"id\" not found.",
       u"WARN [CSvgAttr]read_clip_path. \"id\" not found.:"},
      {R"~(<g clip-path="#c"/>)~", u"read_clip_path. \"id\" not found.",
       u"WARN [CSvgAttr]read_clip_path. \"id\" not found.:"},
  };
  for (const Case& c : cases) {
    FakeOwner owner;
    owner.doc.load_string(R"~(<clipPath id="c"><rect/></clipPath>)~");
    const size_t before = logCount(c.warning);
    Element e(c.xml, &owner);
    EXPECT_EQ(logCount(c.warning) - before, 1u) << c.xml;
    // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
    // logged.
    ASSERT_FALSE(lmp::log.list().lines().empty());
    EXPECT_EQ(plat::Utf16ToUtf8(lmp::log.list().lines().back()), plat::Utf16ToUtf8(c.line)) << c.xml;
    EXPECT_FALSE(e.css().isClipReset) << c.xml;
    EXPECT_EQ(owner.drawn, 0) << c.xml;
  }
}

// Each walk of the clip path finds one rect that refers to it again, so the chain has no branches:
// one child is drawn per level until the limit, and the limit is logged once.
TEST(SvgAttrClip, ClipPathInsideItselfStops) {
  FakeOwner owner;
  owner.doc.load_string(R"~(<clipPath id="c"><rect clip-path="url(#c)"/></clipPath>)~");
  const size_t before = logCount(u"read_clip_path.");
  Element e(R"~(<g clip-path="url(#c)"/>)~", &owner);
  EXPECT_EQ(owner.drawn, CSvgAttr::kMaxClipDepth);
  EXPECT_EQ(logCount(u"read_clip_path.") - before, 1u);
  EXPECT_TRUE(e.css().isClipReset);
}

}  // namespace

namespace {

// Every name the reader knows, with malformed values: each is read or refused with an error, never a crash.
TEST(SvgAttrRobustness, MalformedValuesNeverCrash) {
  const char16_t* const names[] = {
      u"cx", u"cy", u"r", u"rx", u"ry", u"fx", u"fy", u"x1", u"y1", u"x2", u"y2", u"width", u"height",
      u"stroke-width", u"font-size", u"letter-spacing", u"textLength", u"textlength", u"distance",
      u"line-increment", u"rotate", u"start-angle", u"sweep-angle", u"sodipodi:linespacing", u"fill-opacity",
      u"stroke-opacity", u"solid-opacity", u"opacity", u"display", u"visibility", u"font-style", u"font-weight",
      u"text-anchor", u"text-decoration", u"lengthAdjust", u"stroke-linecap", u"stroke-linejoin",
      u"writing-mode", u"gradientUnits", u"font-stretch", u"lmd:polar-coordinate", u"fill", u"stroke",
      u"solid-color", u"style", u"class", u"clip-path", u"transform", u"gradientTransform", u"d",
      u"font-family", u"id", u"unicode", u"x", u"y", u"dx", u"dy", u"points", u"stroke-dasharray",
      u"baseline-shift", u"clipPathUnits", u"data", u"glyph", u"glyph-orientation-vertical", u"i:visible",
      u"mode", u"type", u"viewBox", u"xlink:href", u"xml:space", u"xml:id", u"lmd:barcode_type",
      u"lmd:barcode_data", u"lmd:barcode_cd", u"lmd:barcode_element", u"lmd:barcode_mode",
      u"lmd:barcode_startcode"};
  // Makes a name lost from the list, or added to it, a build error until the count is adjusted
  // too.
  static_assert(std::size(names) == 77);
  // As a number this is far beyond the range of a double, as is 1e999 below; the last value puts a
  // percent sign after such a number.
  const std::u16string longText(5000, u'9');
  const std::u16string values[] = {u"",          u" ",       u"%",          u";",       u":",
                                   u"url(#",     u"url(#)",  u"rgb(",       u"rgb()",   u"(((",
                                   u")",         u"1e999",   u"-",          u"e",       std::u16string{u'\uFFFF', char16_t(0xD800)},
                                   u"matrix(,,", u"A",       u"M1 A1 1 1 1", u"'\"'\"", longText,
                                   u"1" + longText + u"%"};
  FakeOwner owner;
  owner.styles.AddStyle(u".a{fill:red;class:a}");
  owner.doc.load_string("<clipPath id=\"c\"><rect/></clipPath>");
  // One context takes all 77 names with 21 values each, 1617 calls, so each value meets whatever
  // state the earlier ones left behind.
  CSvgAttr attr(&owner);
  owner.current = &attr;
  attr.css->fullWidth = 2100;
  for (const char16_t* name : names) {
    for (const std::u16string& v : values) {
      try {
        // Throwing a std::exception is an accepted way to refuse a value; an exception of another
        // type would escape the catch and fail the test.
        attr.readAttr(name, v);
      } catch (const std::exception&) {
      }
    }
  }
  SUCCEED();
}

}  // namespace
