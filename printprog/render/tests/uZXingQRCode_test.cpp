#include "printprog/render/uZXingQRCode.h"

#include <gtest/gtest.h>

#include <ReadBarcode.h>

#include <string>
#include <vector>

#include "platform/text/text.h"
#include "printprog/session/uLog.h"

namespace {

std::u16string U(const std::string& s) {
  return plat::Utf8ToUtf16(s);
}

TZXingQRCode Make(const std::u16string& text, TQRCodeEncoding encoding) {
  TZXingQRCode qr;
  qr.SetEncoding(encoding);
  qr.SetData(text);
  return qr;
}

// Reads the symbol back: each module as a block of pixels, quiet zone included.
ZXing::Result Decode(const TZXingQRCode& qr, int module) {
  const int side = qr.Columns() * module;
  std::vector<uint8_t> pixels(static_cast<size_t>(side) * side, 255);
  for (int r = 0; r < qr.Rows(); ++r) {
    for (int c = 0; c < qr.Columns(); ++c) {
      if (!qr.IsBlack(r, c)) continue;
      for (int dy = 0; dy < module; ++dy) {
        for (int dx = 0; dx < module; ++dx) pixels[(r * module + dy) * side + c * module + dx] = 0;
      }
    }
  }
  ZXing::DecodeHints hints;
  hints.setFormats(ZXing::BarcodeFormat::QRCode);
  return ZXing::ReadBarcode(ZXing::ImageView(pixels.data(), side, side, ZXing::ImageFormat::Lum), hints);
}

std::string Bytes(const ZXing::Result& r) {
  return std::string(r.bytes().begin(), r.bytes().end());
}

int VersionOf(const TZXingQRCode& qr) {
  return (qr.SymbolSize() - 17) / 4;
}

TEST(QRCodeTest, BlockTablesFillEveryDataModule) {
  for (int v = 1; v <= 40; ++v) {
    const TVersion& version = TVersion::GetVersion(v);
    TByteMatrix functions = TMatrixUtil::FunctionPatternMap(v);
    int free = 0;
    for (int y = 0; y < functions.Size(); ++y) {
      for (int x = 0; x < functions.Size(); ++x) free += functions.Get(x, y) < 0 ? 1 : 0;
    }
    for (auto level : {TErrorCorrectionLevel::L, TErrorCorrectionLevel::M, TErrorCorrectionLevel::Q,
                       TErrorCorrectionLevel::H}) {
      const TECBlocks& b = version.ECBlocks(level);
      EXPECT_EQ(b.TotalDataCodewords() + b.NumBlocks() * b.ECCodewordsPerBlock, free / 8) << "version " << v;
    }
  }
}

TEST(QRCodeTest, FormatAndVersionInformation) {
  EXPECT_EQ(TMatrixUtil::FormatInformation(TErrorCorrectionLevel::L, 0), 0x77C4u);
  EXPECT_EQ(TMatrixUtil::FormatInformation(TErrorCorrectionLevel::L, 7), 0x6976u);
  EXPECT_EQ(TMatrixUtil::FormatInformation(TErrorCorrectionLevel::M, 0), 0x5412u);
  EXPECT_EQ(TMatrixUtil::VersionInformation(7), 0x07C94u);
  EXPECT_EQ(TMatrixUtil::VersionInformation(40), 0x28C69u);
}

TEST(QRCodeTest, ReedSolomonCodewords) {
  // HELLO WORLD as version 1-M
  const std::vector<uint8_t> data = {32, 91, 11, 120, 209, 114, 220, 77, 67, 64, 236, 17, 236, 17, 236, 17};
  const std::vector<uint8_t> ec = {196, 35, 39, 119, 235, 215, 231, 226, 93, 23};
  EXPECT_EQ(TReedSolomonEncoder(TGenericGF::QRCodeField256()).Encode(data, 10), ec);
  EXPECT_EQ(TReedSolomonEncoder(TGenericGF::QRCodeField256()).Encode({0, 0, 0}, 4),
            std::vector<uint8_t>(4, 0));
}

TEST(QRCodeTest, BytesOfTheEncodings) {
  EXPECT_EQ(QRCodeBytes(u"\u3042", qrShiftJIS), "\x82\xA0");
  EXPECT_EQ(QRCodeBytes(u"\u3042", qrUTF8NoBOM), "\xE3\x81\x82");
  EXPECT_EQ(QRCodeBytes(u"\u3042", qrUTF8BOM), "\xEF\xBB\xBF\xE3\x81\x82");
  EXPECT_EQ(QRCodeBytes(u"a\u20ACb", qrShiftJIS), "a?b");  // not in the code page: its default character
  // Look-alikes are not taken for characters the code page lacks: yen sign, em dash.
  EXPECT_EQ(QRCodeBytes(u"\u00A5\u2014\u2015", qrShiftJIS), "??\x81\x5C");
}

struct RoundTrip {
  std::string text;  // UTF-8
  TQRCodeEncoding encoding;
  std::string bytes;
  int version;
};

class QRRoundTripTest : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(QRRoundTripTest, DecodesToTheSameBytes) {
  const RoundTrip& c = GetParam();
  TZXingQRCode qr = Make(U(c.text), c.encoding);
  ASSERT_GT(qr.SymbolSize(), 0);
  EXPECT_EQ(VersionOf(qr), c.version);
  for (int module : {1, 3}) {
    ZXing::Result r = Decode(qr, module);
    ASSERT_TRUE(r.isValid()) << "module " << module;
    EXPECT_EQ(Bytes(r), c.bytes);
    EXPECT_EQ(r.ecLevel(), "L");
  }
}

std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  while (out.size() < n) out += s;
  return out.substr(0, n);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, QRRoundTripTest,
    ::testing::Values(
        RoundTrip{"12345", qrUTF8NoBOM, "12345", 1},
        // 40 digits in byte mode need version 3; numeric mode would fit version 1
        RoundTrip{Repeat("1234567890", 40), qrUTF8NoBOM, Repeat("1234567890", 40), 3},
        RoundTrip{"\xE3\x81\x82\xE3\x81\x84 print", qrUTF8NoBOM, "\xE3\x81\x82\xE3\x81\x84 print", 1},
        RoundTrip{"\xE3\x81\x82 BOM", qrUTF8BOM, "\xEF\xBB\xBF\xE3\x81\x82 BOM", 1},
        RoundTrip{"", qrUTF8BOM, "\xEF\xBB\xBF", 1},
        RoundTrip{"\xE6\xBC\xA2\xE5\xAD\x97\xE3\x81\x82", qrShiftJIS, "\x8A\xBF\x8E\x9A\x82\xA0", 1},
        RoundTrip{Repeat("a", 17), qrUTF8NoBOM, Repeat("a", 17), 1},
        RoundTrip{Repeat("a", 18), qrUTF8NoBOM, Repeat("a", 18), 2},
        RoundTrip{Repeat("b", 14), qrUTF8BOM, "\xEF\xBB\xBF" + Repeat("b", 14), 1},
        RoundTrip{Repeat("c", 15), qrUTF8BOM, "\xEF\xBB\xBF" + Repeat("c", 15), 2},
        RoundTrip{Repeat("Version 9 ", 230), qrUTF8NoBOM, Repeat("Version 9 ", 230), 9},
        RoundTrip{Repeat("Version 10 ", 231), qrUTF8NoBOM, Repeat("Version 10 ", 231), 10},
        RoundTrip{Repeat("Version 7 ", 154), qrUTF8NoBOM, Repeat("Version 7 ", 154), 7},
        RoundTrip{Repeat("middle sized text ", 1000), qrUTF8NoBOM, Repeat("middle sized text ", 1000), 22},
        RoundTrip{Repeat("x7", 2953), qrUTF8NoBOM, Repeat("x7", 2953), 40}));

TEST(QRCodeTest, EncodingsNoElementSelects) {
  struct Case {
    std::string text;
    TQRCodeEncoding encoding;
    std::string bytes;
    int version;
  };
  const Case cases[] = {
      {Repeat("0123456789", 41), qrNumeric, Repeat("0123456789", 41), 1},  // 41 digits fill version 1
      {Repeat("0123456789", 42), qrAuto, Repeat("0123456789", 42), 2},
      {"HELLO WORLD $%*+-./:", qrAlphanumeric, "HELLO WORLD $%*+-./:", 1},
      {"HELLO 25", qrAuto, "HELLO 25", 1},
      {"caf\xC3\xA9", qrISO88591, "caf\xE9", 1},
      {"caf\xC3\xA9", qrAuto, "caf\xE9", 1},
  };
  for (const Case& c : cases) {
    TZXingQRCode qr = Make(U(c.text), c.encoding);
    ASSERT_GT(qr.SymbolSize(), 0) << c.text;
    EXPECT_EQ(VersionOf(qr), c.version) << c.text;
    ZXing::Result r = Decode(qr, 2);
    ASSERT_TRUE(r.isValid()) << c.text;
    EXPECT_EQ(Bytes(r), c.bytes);
  }
  const size_t before = lmp::log.list().count();
  EXPECT_EQ(Make(u"12a", qrNumeric).SymbolSize(), 0);
  EXPECT_EQ(Make(u"small", qrAlphanumeric).SymbolSize(), 0);
  EXPECT_EQ(lmp::log.list().count(), before + 2);
}

TEST(QRCodeTest, EmptyTextIsVersionOne) {
  TZXingQRCode qr = Make(u"", qrUTF8NoBOM);
  EXPECT_EQ(qr.SymbolSize(), 21);
  EXPECT_EQ(qr.Rows(), 29);
  EXPECT_EQ(qr.Columns(), 29);
}

TEST(QRCodeTest, BeyondVersion40MakesNoSymbolAndLogsAnError) {
  const size_t before = lmp::log.list().count();
  TZXingQRCode qr = Make(U(Repeat("y", 2954)), qrUTF8NoBOM);
  EXPECT_EQ(qr.SymbolSize(), 0);
  ASSERT_EQ(lmp::log.list().count(), before + 1);
  EXPECT_EQ(lmp::log.list()[before].rfind(u"ERROR[QRApp8.]", 0), 0u);
  EXPECT_EQ(qr.Rows(), 0);
  EXPECT_FALSE(qr.IsBlack(0, 0));
  // 2951 characters with the three BOM bytes are 2954 bytes too
  EXPECT_EQ(Make(U(Repeat("y", 2951)), qrUTF8BOM).SymbolSize(), 0);
  EXPECT_EQ(Make(U(Repeat("y", 2950)), qrUTF8BOM).SymbolSize(), 177);
}

TEST(QRCodeTest, QuietZone) {
  TZXingQRCode qr = Make(u"quiet", qrUTF8NoBOM);
  EXPECT_FALSE(qr.IsBlack(3, 4));
  EXPECT_TRUE(qr.IsBlack(4, 4));  // corner of the top-left finder
  EXPECT_TRUE(qr.IsBlack(4, 24));  // top-right finder
  EXPECT_TRUE(qr.IsBlack(24, 4));  // bottom-left finder
  EXPECT_FALSE(qr.IsBlack(25, 4));
  qr.SetQuietZone(0);
  EXPECT_EQ(qr.Rows(), 21);
  EXPECT_TRUE(qr.IsBlack(0, 0));
  EXPECT_TRUE(qr.IsBlack(20, 0));
  qr.SetQuietZone(101);
  EXPECT_EQ(qr.QuietZone(), 0);
  qr.SetQuietZone(100);
  EXPECT_EQ(qr.Rows(), 221);
  qr.SetQuietZone(-1);
  EXPECT_EQ(qr.QuietZone(), 100);
}

TEST(QRCodeTest, ElementsAreColumnMajorFromTheTopLeft) {
  std::vector<std::vector<bool>> e = TZXingQRCode::GenerateQRCode(u"orientation", qrUTF8NoBOM);
  ASSERT_EQ(e.size(), 21u);
  // the finder patterns sit at the top left, top right and bottom left
  EXPECT_TRUE(e[0][0] && e[20][0] && e[0][20]);
  EXPECT_FALSE(e[7][7] || e[13][7] || e[7][13]);  // separator corners
  // the dark module above the bottom-left finder: column 8, row 13
  EXPECT_TRUE(e[8][13]);
  // timing pattern on row 6
  for (int x = 8; x <= 12; ++x) EXPECT_EQ(e[x][6], x % 2 == 0) << x;
}

TEST(QRCodeTest, LowestPenaltyMaskWins) {
  for (const char* text : {"mask", "another text for the masks", ""}) {
    TQRCode qr = TEncoder::Encode(text, TErrorCorrectionLevel::L);
    const int chosen = TMaskUtil::Penalty(qr.Matrix);
    const TByteMatrix functions = TMatrixUtil::FunctionPatternMap(qr.Version);
    for (int mask = 0; mask < 8; ++mask) {
      // the same codewords under another mask: its function patterns and format, the data re-masked
      TByteMatrix m;
      TMatrixUtil::BuildMatrix(TBitArray(), TErrorCorrectionLevel::L, qr.Version, mask, m);
      for (int y = 0; y < m.Size(); ++y) {
        for (int x = 0; x < m.Size(); ++x) {
          if (functions.Get(x, y) >= 0) continue;
          bool bit = (qr.Matrix.Get(x, y) == 1) != TMaskUtil::DataMaskBit(qr.MaskPattern, x, y);
          m.Set(x, y, bit != TMaskUtil::DataMaskBit(mask, x, y) ? 1 : 0);
        }
      }
      const int penalty = TMaskUtil::Penalty(m);
      if (mask == qr.MaskPattern) {
        EXPECT_EQ(penalty, chosen);
      } else if (mask < qr.MaskPattern) {
        EXPECT_GT(penalty, chosen) << text << " mask " << mask;
      } else {
        EXPECT_GE(penalty, chosen) << text << " mask " << mask;
      }
    }
  }
}

TByteMatrix FromRows(const std::vector<std::string>& rows) {
  TByteMatrix m(static_cast<int>(rows.size()));
  for (int y = 0; y < m.Size(); ++y) {
    for (int x = 0; x < m.Size(); ++x) m.Set(x, y, rows[y][x] == '1' ? 1 : 0);
  }
  return m;
}

TEST(QRCodeTest, PenaltyRules) {
  // Rule 1: runs of five score 3, each further module 1 more; rows and columns.
  TByteMatrix runs = FromRows({"1111111", "0101010", "1010101", "0101010", "1010101", "0101010", "1010101"});
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule1(runs), 5);
  // Rule 2: overlapping 2 x 2 squares each count.
  TByteMatrix block = FromRows({"1110", "1110", "1111", "0101"});
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule2(block), 3 * 4);
  // Rule 3: 1011101 with four light modules before or after, inside the symbol; 40 once per place.
  TByteMatrix finder(11);
  finder.Clear(0);
  const std::string row = "00001011101";
  for (int x = 0; x < 11; ++x) finder.Set(x, 5, row[x] == '1' ? 1 : 0);
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule3(finder), 40);
  TByteMatrix both(15);
  both.Clear(0);
  for (int x = 0; x < 7; ++x) both.Set(4 + x, 0, std::string("1011101")[x] == '1');
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule3(both), 40);
  TByteMatrix edge(7);  // no room for the light modules
  edge.Clear(0);
  for (int x = 0; x < 7; ++x) edge.Set(x, 3, std::string("1011101")[x] == '1');
  EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule3(edge), 0);
  // Rule 4: 10 points per whole 5-point step away from half dark.
  const std::pair<int, int> balance[] = {{50, 0}, {54, 0}, {55, 10}, {45, 10}, {38, 20}, {100, 100}};
  for (auto [dark, score] : balance) {
    TByteMatrix m(10);
    m.Clear(0);
    for (int i = 0; i < dark; ++i) m.Set(i % 10, i / 10, 1);
    EXPECT_EQ(TMaskUtil::ApplyMaskPenaltyRule4(m), score) << dark;
  }
}

TEST(QRCodeTest, UpdatesOnlyOnChange) {
  TZXingQRCode qr;
  EXPECT_EQ(qr.Rows(), 0);  // nothing made before a setting changes
  qr.SetData(u"");
  EXPECT_EQ(qr.Rows(), 0);
  qr.SetEncoding(qrShiftJIS);
  EXPECT_EQ(qr.Rows(), 29);  // the symbol of the empty text
  qr.SetData(U(Repeat("z", 18)));
  EXPECT_EQ(qr.SymbolSize(), 25);
}

}  // namespace
