/*
 * Checks how paint text is read into an existing colour record, both what a text sets and what it
 * leaves alone, and how a record packs into one number. A url text goes through the owner, which
 * notes the id it was asked for and may overwrite the whole record. Without an owner the status
 * stays at none.
 */
#include <gtest/gtest.h>

#include "printprog/render/uCssStyleParser.h"
#include "printprog/render/uSvgColor.h"
#include "printprog/render/uSvgNodeOwner.h"

namespace {

// Owner that knows one paint definition.
class PaintOwner : public CSvgNodeOwner {
 public:
  const TCssStyleParser& getCssStyles() const override { return styles; }
  pugi::xml_node getNodeFromID(const std::u16string&) override { return {}; }
  void readNodes(pugi::xml_node) override {}
  // An unknown id leaves the colour untouched, which is why url(#nope) still shows 10, 20, 30 in
  // the table of forms.
  void read_defs_color(const std::u16string& id, RSvgColor& color) override {
    asked = id;
    if (id == u"g1") color = grad;
  }
  TCssStyleParser styles;
  RSvgColor grad;
  std::u16string asked;
};

TEST(PaintText, Forms) {
  struct Case {
    const char16_t* text;
    EnumSvgColorStatus status;
    int r, g, b;
  };
  const Case cases[] = {
      {u"none", COLOR_STATUS_NONE, 10, 20, 30},         {u"None", COLOR_STATUS_SOLID, 10, 20, 30},
      {u" none", COLOR_STATUS_SOLID, 10, 20, 30},       {u"currentColor", COLOR_STATUS_SOLID, 10, 20, 30},
      {u"inherit", COLOR_STATUS_SOLID, 10, 20, 30},     {u"transparent", COLOR_STATUS_SOLID, 10, 20, 30},
      {u"blue", COLOR_STATUS_SOLID, 0, 0, 255},         {u"#fff", COLOR_STATUS_SOLID, 255, 255, 255},
      {u"url(#nope)", COLOR_STATUS_SOLID, 10, 20, 30},
  };
  PaintOwner owner;
  for (const Case& c : cases) {
    RSvgColor paint;
    paint.status = COLOR_STATUS_SOLID;
    paint.alpha = 51;
    // Start values that no text in the table stands for, so a text that is not recognised shows as
    // 10, 20, 30 left in place. Matching is exact: "None" and " none" do not count as none.
    paint.colorFactor = {10, 20, 30};
    colorFactory.toColor(c.text, &owner, paint);
    SCOPED_TRACE(std::string(c.text, c.text + std::char_traits<char16_t>::length(c.text)));
    EXPECT_EQ(paint.status, c.status);
    EXPECT_EQ(paint.colorFactor.red, c.r);
    EXPECT_EQ(paint.colorFactor.green, c.g);
    EXPECT_EQ(paint.colorFactor.blue, c.b);
    EXPECT_EQ(paint.alpha, 51);  // opacity never comes from the paint text
  }
}

TEST(PaintText, UrlCopiesTheDefinition) {
  PaintOwner owner;
  owner.grad.status = COLOR_STATUS_LINEAR_GRADIENT;
  owner.grad.alpha = 200;
  RSvgColor paint;
  colorFactory.toColor(u"url(#g1)", &owner, paint);
  EXPECT_EQ(owner.asked, u"g1");
  EXPECT_EQ(paint.status, COLOR_STATUS_LINEAR_GRADIENT);
  // Here alpha does change, because the definition is copied as a whole record.
  EXPECT_EQ(paint.alpha, 200);

  RSvgColor alone;  // no owner: the reference is not resolved
  colorFactory.toColor(u"url(#g1)", nullptr, alone);
  EXPECT_EQ(alone.status, COLOR_STATUS_NONE);
}

TEST(PaintText, Argb) {
  RSvgColor paint;
  paint.alpha = 0x80;
  paint.colorFactor = {0x11, 0x22, 0x33};
  EXPECT_EQ(paint.argb(), 0x80112233u);
}

}  // namespace
