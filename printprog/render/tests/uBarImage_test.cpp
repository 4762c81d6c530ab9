#include "printprog/render/uBarImage.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ReadBarcode.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "printprog/session/uLog.h"

extern char** environ;

namespace {

struct Options {
  char16_t start = u'A';
  char16_t stop = u'A';
  bool cd = false;
  int ratio = 20;
  int scale = 1;
};

// Sets the properties the way the barcode element does: the code last.
void Configure(TBarImage& img, TBarTypes type, const std::u16string& code, const Options& o = {}) {
  img.SetScale(o.scale);
  img.BarSpaceLeft = img.BarSpaceRight = 10 * o.scale;
  img.SetBarType(type);
  img.SetStartChar(o.start);
  img.SetStopChar(o.stop);
  img.SetCD(o.cd);
  img.SetElementRatio(o.ratio);
  img.SetCode(code);
}

std::u16string U(const std::string& s) {
  return plat::Utf8ToUtf16(s);
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// The picture at one pixel per unit.
Surface Raster(const TBarImage& img) {
  Surface s(cairo_image_surface_create(CAIRO_FORMAT_RGB24, img.width(), img.height()), cairo_surface_destroy);
  cairo_t* cr = cairo_create(s.get());
  if (img.Picture()) cairo_set_source_surface(cr, img.Picture(), 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s.get());
  return s;
}

bool Dark(cairo_surface_t* s, int x, int y) {
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  uint32_t px = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
  return (px & 0xFFFFFF) == 0;
}

// Modules of the bar area on one pixel row, one character per Scale pixels.
std::string Row(const TBarImage& img, int y) {
  std::string out;
  const int x0 = img.BarLeft + img.BarSpaceLeft;
  Surface s = Raster(img);
  for (int x = x0; x < x0 + img.BarWidth(); x += img.Scale()) out += Dark(s.get(), x, y) ? '1' : '0';
  return out;
}

ZXing::Result Decode(const TBarImage& img, ZXing::BarcodeFormat format) {
  Surface raster = Raster(img);
  cairo_surface_t* s = raster.get();
  ZXing::ImageView view(cairo_image_surface_get_data(s), cairo_image_surface_get_width(s),
                        cairo_image_surface_get_height(s), ZXing::ImageFormat::BGRX,
                        cairo_image_surface_get_stride(s));
  ZXing::DecodeHints hints;
  hints.setFormats(format);
  hints.setTryHarder(true);
  hints.setReturnCodabarStartEnd(true);
  return ZXing::ReadBarcode(view, hints);
}

// Rows of modules from "zint --dump" (one row per line, hex digits four modules each).
std::vector<std::string> ZintDump(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {"zint"};
  argv.insert(argv.end(), args.begin(), args.end());
  argv.push_back("--dump");
  std::vector<char*> cargv;
  for (std::string& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "zint", &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) text.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  if (rc != 0) return {};
  int status = 0;
  waitpid(pid, &status, 0);
  std::vector<std::string> rows;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::string bits;
    for (char c : line) {
      if (!isxdigit(static_cast<unsigned char>(c))) continue;
      int v = std::stoi(std::string(1, c), nullptr, 16);
      for (int b = 3; b >= 0; --b) bits += ((v >> b) & 1) ? '1' : '0';
    }
    if (!bits.empty()) rows.push_back(bits);
  }
  return rows;
}

// The first n modules of a zint row; the rest must be light padding.
std::string Trim(const std::string& row, size_t n) {
  EXPECT_GE(row.size(), n);
  EXPECT_EQ(row.find('1', n), std::string::npos) << row;
  return row.substr(0, n);
}

std::u16string Pattern(TBarTypes type, const std::u16string& code, const Options& o = {}) {
  TBarImage img;
  img.BarEnabled = false;
  Configure(img, type, code, o);
  switch (type) {
    case cbarJAN: return img.Make_JAN();
    case cbarUPC: return img.Make_UPC();
    case cbarCODE39: return img.Make_CODE39();
    case cbarNW7: return img.Make_NW7();
    case cbarITF: return img.Make_ITF();
    case cbarCTF: return img.Make_CTF();
    case cbarIATA: return img.Make_IATA();
    case cbarMATRIX: return img.Make_MATRIX();
    case cbarNEC: return img.Make_NEC();
    case cbarCUSTOMER: return img.Make_CUSTOMER();
    case cbarCODE128: return img.Make_CODE128();
    case cbarCODE93: return img.Make_CODE93();
  }
  return u"";
}

// ---- decoded by an independent reader ----

struct DecodeCase {
  TBarTypes type;
  std::string data;
  Options options;
  ZXing::BarcodeFormat format;
  std::string expected;
};

class DecodeTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, ReadsBackAtSeveralModuleSizes) {
  const DecodeCase& c = GetParam();
  for (int scale : {1, 2, 3, 5}) {
    Options o = c.options;
    o.scale = scale;
    TBarImage img;
    Configure(img, c.type, U(c.data), o);
    ASSERT_TRUE(img.Painted()) << c.data;
    ZXing::Result r = Decode(img, c.format);
    ASSERT_TRUE(r.isValid()) << c.data << " at scale " << scale;
    EXPECT_EQ(r.text(), c.expected) << "scale " << scale;
  }
}

using BF = ZXing::BarcodeFormat;
INSTANTIATE_TEST_SUITE_P(
    Symbologies, DecodeTest,
    ::testing::Values(DecodeCase{cbarJAN, "490123456789", {}, BF::EAN13, "4901234567894"},
                      DecodeCase{cbarJAN, "978020137962", {}, BF::EAN13, "9780201379624"},
                      DecodeCase{cbarJAN, "4901234", {}, BF::EAN8, "49012347"},
                      DecodeCase{cbarUPC, "03600029145", {}, BF::UPCA, "036000291452"},
                      DecodeCase{cbarUPC, "0123456", {}, BF::UPCE, "01234565"},
                      DecodeCase{cbarUPC, "0654321", {}, BF::UPCE, "06543217"},
                      DecodeCase{cbarCODE39, "CODE-39 $/+%.", {}, BF::Code39, "CODE-39 $/+%."},
                      DecodeCase{cbarCODE39, "ABC", {.cd = true}, BF::Code39, "ABCX"},
                      DecodeCase{cbarCODE39, "WIDE30", {.ratio = 30}, BF::Code39, "WIDE30"},
                      DecodeCase{cbarNW7, "123", {.start = u'A', .stop = u'B', .cd = true}, BF::Codabar, "A1239B"},
                      DecodeCase{cbarNW7, "40156-$:/.+", {.start = u'C', .stop = u'D'}, BF::Codabar,
                                 "C40156-$:/.+D"},
                      DecodeCase{cbarITF, "12345678", {}, BF::ITF, "12345678"},
                      DecodeCase{cbarITF, "1234567", {.ratio = 30}, BF::ITF, "01234567"},
                      DecodeCase{cbarITF, "123456", {.cd = true}, BF::ITF, "01234565"},
                      DecodeCase{cbarCODE128, "Hello, 128!", {.start = u'B'}, BF::Code128, "Hello, 128!"},
                      DecodeCase{cbarCODE128, "<CODEC>1234", {.start = u'B'}, BF::Code128, "1234"},
                      DecodeCase{cbarCODE128, "A<SHIFT>aB", {.start = u'A'}, BF::Code128, "AaB"},
                      DecodeCase{cbarCODE128, "<<x>>y<CODEA>Z", {.start = u'B'}, BF::Code128, "<x>yZ"},
                      DecodeCase{cbarCODE128, "123456<CODEB>ab", {.start = u'C'}, BF::Code128, "123456ab"},
                      DecodeCase{cbarCODE93, "CODE 93-$/+%.", {}, BF::Code93, "CODE 93-$/+%."},
                      DecodeCase{cbarCODE93, "<+>A<+>B9", {}, BF::Code93, "ab9"}));

// ---- compared with zint, module for module ----

struct ZintCase {
  TBarTypes type;
  std::string data;
  bool cd;
  std::vector<std::string> zintArgs;
};

class ZintTest : public ::testing::TestWithParam<ZintCase> {};

TEST_P(ZintTest, SameModulesAsZint) {
  const ZintCase& c = GetParam();
  TBarImage img;
  Configure(img, c.type, U(c.data), {.cd = c.cd, .ratio = 30});  // zint draws wide elements 3 modules
  ASSERT_TRUE(img.Painted());
  std::vector<std::string> args = c.zintArgs;
  args.insert(args.end(), {"-d", c.data});
  std::vector<std::string> z = ZintDump(args);
  ASSERT_EQ(z.size(), 1u) << "zint not installed?";
  std::string ours = Row(img, 50);
  if (c.type == cbarMATRIX) {
    // zint draws the start and stop bars four modules wide; compare the data characters.
    EXPECT_EQ(ours.substr(0, 8), "11101010");
    EXPECT_EQ(ours.substr(ours.size() - 7), "1110101");
    ASSERT_EQ(z[0].substr(0, 9), "111101010");
    ours = ours.substr(8, ours.size() - 15);
    std::string theirs = z[0].substr(9);
    theirs = Trim(theirs, ours.size() + 8);
    EXPECT_EQ(theirs.substr(ours.size()), "11110101");
    EXPECT_EQ(theirs.substr(0, ours.size()), ours);
  } else {
    EXPECT_EQ(Trim(z[0], ours.size()), ours);
  }
}

INSTANTIATE_TEST_SUITE_P(TwoOfFive, ZintTest,
                         ::testing::Values(ZintCase{cbarCTF, "0123456789", false, {"-b", "7"}},
                                           ZintCase{cbarCTF, "314159", true, {"-b", "7", "--vers=1"}},
                                           ZintCase{cbarIATA, "0123456789", false, {"-b", "4", "--vers=1"}},
                                           ZintCase{cbarIATA, "7", true, {"-b", "4", "--vers=1"}},
                                           ZintCase{cbarMATRIX, "0123456789", false, {"-b", "2"}},
                                           ZintCase{cbarMATRIX, "2718281", true, {"-b", "2", "--vers=1"}}));

class CustomerZintTest : public ::testing::TestWithParam<std::string> {};

TEST_P(CustomerZintTest, SameBarsAsZint) {
  TBarImage img;
  Configure(img, cbarCUSTOMER, U(GetParam()));
  ASSERT_TRUE(img.Painted());
  std::vector<std::string> z = ZintDump({"-b", "76", "-d", GetParam()});
  ASSERT_EQ(z.size(), 3u);
  // Our columns from the first bar (x = 11) to the last; bands at y 0-1, 2-3, 4-5.
  const size_t columns = static_cast<size_t>(img.BarWidth() - 1);
  std::string top, middle, bottom;
  Surface s = Raster(img);
  for (size_t c = 0; c < columns; ++c) {
    int x = 11 + static_cast<int>(c);
    top += Dark(s.get(), x, 1) ? '1' : '0';
    middle += Dark(s.get(), x, 3) ? '1' : '0';
    bottom += Dark(s.get(), x, 5) ? '1' : '0';
  }
  EXPECT_EQ(Trim(z[0], columns), top);
  EXPECT_EQ(Trim(z[1], columns), middle);
  EXPECT_EQ(Trim(z[2], columns), bottom);
}

INSTANTIATE_TEST_SUITE_P(Postal, CustomerZintTest,
                         ::testing::Values("1234567-A", "263-0023-3-2-3", "0123456789-KUZ", "15400233-16-4-205",
                                           "9876543210ABCDE"));

// ---- patterns from the tables ----

TEST(BarImageTest, NecDigitsCarryTheirOwnWeights) {
  // start B s B s, digits bar-space-bar-space-bar plus a narrow space, stop b S B
  EXPECT_EQ(Pattern(cbarNEC, u"0"), u"3030" u"321010" u"123");
  EXPECT_EQ(Pattern(cbarNEC, u"19"), u"3030" u"101230" u"303010" u"123");
  EXPECT_EQ(Pattern(cbarNEC, u"47"), u"3030" u"121030" u"301030" u"123");
  // check digit of 5: 5 x 3 = 15, (10 - 5) mod 10 = 5
  EXPECT_EQ(Pattern(cbarNEC, u"5", {.cd = true}), u"3030" u"121210" u"121210" u"123");
  EXPECT_EQ(Pattern(cbarNEC, u"5a"), u"");
}

TEST(BarImageTest, NecModulesAtRatios) {
  TBarImage img;
  Configure(img, cbarNEC, u"8", {.ratio = 20});
  EXPECT_EQ(Row(img, 0), "110110" "11010010" "10011");
  Configure(img, cbarNEC, u"8", {.ratio = 30});
  EXPECT_EQ(Row(img, 0), "11101110" "1110100010" "1000111");
}

TEST(BarImageTest, RejectedData) {
  struct Case {
    TBarTypes type;
    std::u16string code;
    Options o;
  };
  const Case cases[] = {
      {cbarJAN, u"4901234567894", {}},  // already carries its check digit
      {cbarJAN, u"49012345", {}},
      {cbarJAN, u"49012345678A", {}},
      {cbarUPC, u"0123054", {}},  // d7 4 and d5 0
      {cbarUPC, u"1234567", {}},  // UPC-E must begin with 0
      {cbarUPC, u"036000291452", {}},
      {cbarCODE39, u"abc", {}},
      {cbarCODE39, u"A*B", {}},
      {cbarNW7, u"12E", {}},
      {cbarITF, u"12 3", {}},
      {cbarCTF, u"-1", {}},
      {cbarIATA, u"x", {}},
      {cbarMATRIX, u"1.5", {}},
      {cbarCODE128, u"<CODEA>", {.start = u'A'}},  // a command the set lacks
      {cbarCODE128, u"abc", {.start = u'A'}},      // small letters in set A
      {cbarCODE128, u"123", {.start = u'C'}},      // a lone digit in set C
      {cbarCODE128, u"ab<", {.start = u'B'}},      // "<" at the end
      {cbarCODE128, u"ab>", {.start = u'B'}},      // ">" at the end
      {cbarCODE128, u"a<>b", {.start = u'B'}},     // empty command
      {cbarCODE128, u"\u00e9", {.start = u'B'}},
      {cbarCODE93, u"a", {}},
      {cbarCODE93, u"<*>A", {}},
      {cbarCODE93, u"A<+", {}},
  };
  for (const Case& c : cases) {
    TBarImage img;
    Configure(img, c.type, c.code, c.o);
    EXPECT_FALSE(img.Painted()) << plat::Utf16ToUtf8(c.code);
    EXPECT_EQ(img.Picture(), nullptr);
  }
}

TEST(BarImageTest, UpcEExpansion) {
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"0123456", u"01234500006"},  // d7 6, d6 5
      {u"0123405", u""},             // d7 5 with d6 0 falls through to nothing
      {u"0123454", u"01234000005"},  // d5 4
      {u"0123054", u""},
      {u"0124563", u"01240000056"},
      {u"0122563", u""},             // d4 2 with d7 3
      {u"0123450", u"01200000345"},
      {u"0987652", u"09820000765"},
      {u"1234567", u""},
      {u"012345", u""},
  };
  for (const auto& [e, a] : cases) EXPECT_EQ(TBarImage::UPCE2A(e), a) << plat::Utf16ToUtf8(e);
}

TEST(BarImageTest, UpcEParityByCheckDigit) {
  // 0100900 expands to 01000000090 (check digit 0): digits 1 0 0 9 0 0 in sets B B B A A A
  std::u16string p = Pattern(cbarUPC, u"0100900");
  ASSERT_EQ(p.size(), 52u);
  EXPECT_EQ(p.substr(3, 42),
            u"0110011" u"0100111" u"0100111" u"0001011" u"0001101" u"0001101");
  EXPECT_EQ(p.substr(45), u"0101010");
}

TEST(BarImageTest, CheckCharacters) {
  // Code 39 ABC: 10 + 11 + 12 = 33, "X"; the pattern holds five characters of ten elements
  std::u16string with = Pattern(cbarCODE39, u"ABC", {.cd = true});
  std::u16string x = Pattern(cbarCODE39, u"X");
  EXPECT_EQ(with.size(), 60u);
  EXPECT_EQ(with.substr(40, 10), x.substr(10, 10));
  // ITF: 123 gets a leading 0; 12 with the check digit becomes 0123
  EXPECT_EQ(Pattern(cbarITF, u"123"), Pattern(cbarITF, u"0123"));
  EXPECT_EQ(Pattern(cbarITF, u"12", {.cd = true}), Pattern(cbarITF, u"0123"));
  // IATA adds its check digit without CD; CTF only with it
  EXPECT_EQ(Pattern(cbarIATA, u"12"), Pattern(cbarIATA, u"12", {.cd = true}));
  EXPECT_EQ(Pattern(cbarCTF, u"12", {.cd = true}), Pattern(cbarCTF, u"123"));
}

TEST(BarImageTest, Code128ChecksumAndSets) {
  // Start B, CODEC (99), 12, 34: 104 + 1*99 + 2*12 + 3*34 = 329, mod 103 = 20
  std::u16string p = Pattern(cbarCODE128, u"<codec>1234", {.start = u'B'});
  ASSERT_EQ(p.size(), 6u * 5 + 7);
  EXPECT_EQ(p.substr(0, 6), u"301216");  // start B: 211214
  EXPECT_EQ(p.substr(6, 6), u"105070");  // 99: 113141
  EXPECT_EQ(p.substr(24, 6), u"321250");  // 20: 221231
  // an unknown start character means set A
  EXPECT_EQ(Pattern(cbarCODE128, u"AB", {.start = u'D'}), Pattern(cbarCODE128, u"AB", {.start = u'A'}));
  // SHIFT is undone after one character; a second SHIFT changes nothing
  EXPECT_EQ(Pattern(cbarCODE128, u"<SHIFT>aA", {.start = u'A'}).size(), 6u * 5 + 7);
  EXPECT_EQ(Pattern(cbarCODE128, u"<SHIFT>ab", {.start = u'A'}), u"");
  EXPECT_NE(Pattern(cbarCODE128, u"<SHIFT><SHIFT>aA", {.start = u'A'}), u"");
  // a code-set change forgets a pending SHIFT: 12 and 34 both stay in set C
  EXPECT_EQ(Pattern(cbarCODE128, u"<SHIFT><CODEC>1234", {.start = u'A'}).size(), 6u * 6 + 7);
}

TEST(BarImageTest, CustomerSymbolCharacters) {
  // 1234567-A: 1 2 3 4 5 6 7 - CC1 0, then ten CC4; then the check character and the stop code
  std::u16string p = Pattern(cbarCUSTOMER, u"1234567-A");
  ASSERT_EQ(p.size(), 2u + 4 + 20 * 6 + 6 + 4 + 2);
  auto chr = [&](int i) { return p.substr(6 + 6 * i, 6); };
  EXPECT_EQ(p.substr(0, 6), u"007030");  // start: long, lower semi-long
  EXPECT_EQ(chr(0), u"707020");          // 1
  EXPECT_EQ(chr(7), u"207020");          // -
  EXPECT_EQ(chr(8), u"306020");          // CC1
  EXPECT_EQ(chr(9), u"702020");          // 0
  for (int i = 10; i < 20; ++i) EXPECT_EQ(chr(i), u"203060") << i;  // CC4
  // 1+2+3+4+5+6+7+10+11+0+10*14 = 189, mod 19 = 18, check value 1
  EXPECT_EQ(chr(20), u"707020");
  EXPECT_EQ(p.substr(p.size() - 6), u"307000");
}

TEST(BarImageTest, CustomerLettersAndOtherCharacters) {
  // A letter needing two places when only one is left becomes CC4.
  std::u16string last = Pattern(cbarCUSTOMER, u"1111111111111111111Z");
  EXPECT_EQ(last.substr(6 + 6 * 19, 6), u"203060");
  // Small letters write nothing but count as taken characters.
  std::u16string small = Pattern(cbarCUSTOMER, u"1a2");
  EXPECT_EQ(small.size(), 2u + 4 + 19 * 6 + 6 + 4 + 2);
}

TEST(BarImageTest, ErrorsDrawNothingAndAreLogged) {
  const size_t before = lmp::log.list().count();
  TBarImage img;
  Configure(img, cbarCUSTOMER, u"123\u3042");
  EXPECT_FALSE(img.Painted());
  ASSERT_EQ(lmp::log.list().count(), before + 1);
  EXPECT_EQ(lmp::log.list()[before],
            u"ERROR[TBarImage.PaintBarcode]customer barcode: character U+3042 cannot be encoded:");
  EXPECT_THROW(img.Make_CUSTOMER(), EBarcodeError);
  Configure(img, cbarCODE128, u"AB<FNC1", {.start = u'B'});
  EXPECT_FALSE(img.Painted());
  EXPECT_EQ(lmp::log.list().count(), before + 2);
  EXPECT_THROW(img.Make_CODE128(), EBarcodeError);
  // data that is merely not accepted is not logged
  TBarImage fresh;
  Configure(fresh, cbarCODE128, u"AB<CODEA>", {.start = u'A'});
  EXPECT_EQ(lmp::log.list().count(), before + 2);
  // a character beyond the twenty taken is not looked at
  Configure(img, cbarCUSTOMER, u"12345678901234567890\u3042");
  EXPECT_TRUE(img.Painted());
}

// ---- image geometry ----

TEST(BarImageTest, ImageSizes) {
  struct Case {
    TBarTypes type;
    std::u16string code;
    int ratio;
    int barWidth, width, height;
  };
  const Case cases[] = {
      {cbarJAN, u"490123456789", 20, 96, 116, 105},
      {cbarJAN, u"4901234", 20, 68, 88, 105},
      {cbarUPC, u"03600029145", 20, 96, 116, 105},
      {cbarUPC, u"0123456", 20, 52, 72, 105},
      {cbarCODE39, u"A", 20, 39, 59, 105},
      {cbarCODE39, u"A", 25, 39, 59, 105},
      {cbarCODE39, u"A", 30, 48, 68, 105},
      {cbarCUSTOMER, u"12345678901234567890", 20, 134, 154, 6},
  };
  for (const Case& c : cases) {
    TBarImage img;
    Configure(img, c.type, c.code, {.ratio = c.ratio});
    ASSERT_TRUE(img.Painted()) << plat::Utf16ToUtf8(c.code);
    EXPECT_EQ(img.BarWidth(), c.barWidth) << plat::Utf16ToUtf8(c.code);
    EXPECT_EQ(img.width(), c.width);
    EXPECT_EQ(img.height(), c.height);
    cairo_rectangle_t frame{};
    ASSERT_TRUE(cairo_recording_surface_get_extents(img.Picture(), &frame));
    EXPECT_EQ(frame.width, c.width);
    EXPECT_EQ(frame.height, c.height);
  }
}

TEST(BarImageTest, CustomerBarsSpanUnits11To144) {
  TBarImage img;
  Configure(img, cbarCUSTOMER, u"12345678901234567890");
  Surface raster = Raster(img);
  cairo_surface_t* s = raster.get();
  int first = -1, last = -1;
  for (int x = 0; x < img.width(); ++x) {
    if (Dark(s, x, 3)) {
      if (first < 0) first = x;
      last = x;
    }
  }
  EXPECT_EQ(first, 11);
  EXPECT_EQ(last + 1, 144);
  // long bar 6 high, timing bar only in the middle band
  EXPECT_TRUE(Dark(s, 11, 0) && Dark(s, 11, 5));
}

TEST(BarImageTest, OffsetsColoursAndFullHeightBars) {
  TBarImage img;
  img.BarLeft = 3;
  img.BarTop = 2;
  img.BarSpaceUp = 4;
  img.BarSpaceDown = 5;
  img.BarColor = {0, 0, 0};
  img.BackColor = {255, 0, 0};
  img.SetBarType(cbarJAN);
  img.SetCode(u"490123456789");
  ASSERT_TRUE(img.Painted());
  EXPECT_EQ(img.width(), 3 + 10 + 96 + 10);
  EXPECT_EQ(img.height(), 2 + 4 + 105 + 5);
  Surface raster = Raster(img);
  cairo_surface_t* s = raster.get();
  const int x = 3 + 10;  // the first guard bar
  EXPECT_FALSE(Dark(s, x, 5));
  EXPECT_TRUE(Dark(s, x, 6));
  EXPECT_TRUE(Dark(s, x, 6 + 104));
  EXPECT_FALSE(Dark(s, x, 6 + 105));
  const uint32_t background = *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
  EXPECT_EQ(background & 0xFFFFFF, 0xFF0000u);
}

TEST(BarImageTest, ImageBeyondTheBitmapLimitIsLoggedNotDrawn) {
  const size_t before = lmp::log.list().count();
  TBarImage img;
  Configure(img, cbarCODE39, std::u16string(3000, u'W'));
  EXPECT_FALSE(img.Painted());
  EXPECT_EQ(img.Picture(), nullptr);
  EXPECT_EQ(lmp::log.list().count(), before + 1);
}

TEST(BarImageTest, RepaintRules) {
  TBarImage img;
  img.SetBarType(cbarCODE39);
  img.SetCode(u"A");
  const int plain = img.BarWidth();
  img.SetCD(true);  // Code 39 repaints on CD
  EXPECT_GT(img.BarWidth(), plain);
  img.SetStartChar(u'Z');  // stored as "A"; no repaint for Code 39
  EXPECT_EQ(img.StartChar(), u'A');
  img.SetElementRatio(31);
  EXPECT_EQ(img.ElementRatio(), 20);
  cairo_surface_t* const held = img.Picture();
  ASSERT_NE(held, nullptr);
  img.SetCode(u"");
  EXPECT_FALSE(img.Painted());
  EXPECT_EQ(img.Picture(), held);  // an empty code paints nothing and leaves the picture as it was
  img.SetCode(u"A");
  img.BarEnabled = false;
  img.SetCode(u"AB");
  EXPECT_EQ(img.BarWidth(), 52);  // still the picture of "A" with its check character
}

}  // namespace
