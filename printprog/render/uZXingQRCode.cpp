#include "printprog/render/uZXingQRCode.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/text/codepage.h"
#include "platform/text/text.h"
#include "printprog/session/uLog.h"

namespace {

int LevelIndex(TErrorCorrectionLevel level) {
  switch (level) {
    case TErrorCorrectionLevel::L: return 0;
    case TErrorCorrectionLevel::M: return 1;
    case TErrorCorrectionLevel::Q: return 2;
    case TErrorCorrectionLevel::H: return 3;
  }
  return 0;
}

// Error-correction blocks per version and level (L, M, Q, H): codewords per block, then
// (block count, data codewords) of up to two groups.
struct RBlockRow {
  int ec;
  int count1, data1, count2, data2;
};

constexpr RBlockRow kBlocks[40][4] = {
    {{7, 1, 19, 0, 0}, {10, 1, 16, 0, 0}, {13, 1, 13, 0, 0}, {17, 1, 9, 0, 0}},
    {{10, 1, 34, 0, 0}, {16, 1, 28, 0, 0}, {22, 1, 22, 0, 0}, {28, 1, 16, 0, 0}},
    {{15, 1, 55, 0, 0}, {26, 1, 44, 0, 0}, {18, 2, 17, 0, 0}, {22, 2, 13, 0, 0}},
    {{20, 1, 80, 0, 0}, {18, 2, 32, 0, 0}, {26, 2, 24, 0, 0}, {16, 4, 9, 0, 0}},
    {{26, 1, 108, 0, 0}, {24, 2, 43, 0, 0}, {18, 2, 15, 2, 16}, {22, 2, 11, 2, 12}},
    {{18, 2, 68, 0, 0}, {16, 4, 27, 0, 0}, {24, 4, 19, 0, 0}, {28, 4, 15, 0, 0}},
    {{20, 2, 78, 0, 0}, {18, 4, 31, 0, 0}, {18, 2, 14, 4, 15}, {26, 4, 13, 1, 14}},
    {{24, 2, 97, 0, 0}, {22, 2, 38, 2, 39}, {22, 4, 18, 2, 19}, {26, 4, 14, 2, 15}},
    {{30, 2, 116, 0, 0}, {22, 3, 36, 2, 37}, {20, 4, 16, 4, 17}, {24, 4, 12, 4, 13}},
    {{18, 2, 68, 2, 69}, {26, 4, 43, 1, 44}, {24, 6, 19, 2, 20}, {28, 6, 15, 2, 16}},
    {{20, 4, 81, 0, 0}, {30, 1, 50, 4, 51}, {28, 4, 22, 4, 23}, {24, 3, 12, 8, 13}},
    {{24, 2, 92, 2, 93}, {22, 6, 36, 2, 37}, {26, 4, 20, 6, 21}, {28, 7, 14, 4, 15}},
    {{26, 4, 107, 0, 0}, {22, 8, 37, 1, 38}, {24, 8, 20, 4, 21}, {22, 12, 11, 4, 12}},
    {{30, 3, 115, 1, 116}, {24, 4, 40, 5, 41}, {20, 11, 16, 5, 17}, {24, 11, 12, 5, 13}},
    {{22, 5, 87, 1, 88}, {24, 5, 41, 5, 42}, {30, 5, 24, 7, 25}, {24, 11, 12, 7, 13}},
    {{24, 5, 98, 1, 99}, {28, 7, 45, 3, 46}, {24, 15, 19, 2, 20}, {30, 3, 15, 13, 16}},
    {{28, 1, 107, 5, 108}, {28, 10, 46, 1, 47}, {28, 1, 22, 15, 23}, {28, 2, 14, 17, 15}},
    {{30, 5, 120, 1, 121}, {26, 9, 43, 4, 44}, {28, 17, 22, 1, 23}, {28, 2, 14, 19, 15}},
    {{28, 3, 113, 4, 114}, {26, 3, 44, 11, 45}, {26, 17, 21, 4, 22}, {26, 9, 13, 16, 14}},
    {{28, 3, 107, 5, 108}, {26, 3, 41, 13, 42}, {30, 15, 24, 5, 25}, {28, 15, 15, 10, 16}},
    {{28, 4, 116, 4, 117}, {26, 17, 42, 0, 0}, {28, 17, 22, 6, 23}, {30, 19, 16, 6, 17}},
    {{28, 2, 111, 7, 112}, {28, 17, 46, 0, 0}, {30, 7, 24, 16, 25}, {24, 34, 13, 0, 0}},
    {{30, 4, 121, 5, 122}, {28, 4, 47, 14, 48}, {30, 11, 24, 14, 25}, {30, 16, 15, 14, 16}},
    {{30, 6, 117, 4, 118}, {28, 6, 45, 14, 46}, {30, 11, 24, 16, 25}, {30, 30, 16, 2, 17}},
    {{26, 8, 106, 4, 107}, {28, 8, 47, 13, 48}, {30, 7, 24, 22, 25}, {30, 22, 15, 13, 16}},
    {{28, 10, 114, 2, 115}, {28, 19, 46, 4, 47}, {28, 28, 22, 6, 23}, {30, 33, 16, 4, 17}},
    {{30, 8, 122, 4, 123}, {28, 22, 45, 3, 46}, {30, 8, 23, 26, 24}, {30, 12, 15, 28, 16}},
    {{30, 3, 117, 10, 118}, {28, 3, 45, 23, 46}, {30, 4, 24, 31, 25}, {30, 11, 15, 31, 16}},
    {{30, 7, 116, 7, 117}, {28, 21, 45, 7, 46}, {30, 1, 23, 37, 24}, {30, 19, 15, 26, 16}},
    {{30, 5, 115, 10, 116}, {28, 19, 47, 10, 48}, {30, 15, 24, 25, 25}, {30, 23, 15, 25, 16}},
    {{30, 13, 115, 3, 116}, {28, 2, 46, 29, 47}, {30, 42, 24, 1, 25}, {30, 23, 15, 28, 16}},
    {{30, 17, 115, 0, 0}, {28, 10, 46, 23, 47}, {30, 10, 24, 35, 25}, {30, 19, 15, 35, 16}},
    {{30, 17, 115, 1, 116}, {28, 14, 46, 21, 47}, {30, 29, 24, 19, 25}, {30, 11, 15, 46, 16}},
    {{30, 13, 115, 6, 116}, {28, 14, 46, 23, 47}, {30, 44, 24, 7, 25}, {30, 59, 16, 1, 17}},
    {{30, 12, 121, 7, 122}, {28, 12, 47, 26, 48}, {30, 39, 24, 14, 25}, {30, 22, 15, 41, 16}},
    {{30, 6, 121, 14, 122}, {28, 6, 47, 34, 48}, {30, 46, 24, 10, 25}, {30, 2, 15, 64, 16}},
    {{30, 17, 122, 4, 123}, {28, 29, 46, 14, 47}, {30, 49, 24, 10, 25}, {30, 24, 15, 46, 16}},
    {{30, 4, 122, 18, 123}, {28, 13, 46, 32, 47}, {30, 48, 24, 14, 25}, {30, 42, 15, 32, 16}},
    {{30, 20, 117, 4, 118}, {28, 40, 47, 7, 48}, {30, 43, 24, 22, 25}, {30, 10, 15, 67, 16}},
    {{30, 19, 118, 6, 119}, {28, 18, 47, 31, 48}, {30, 34, 24, 34, 25}, {30, 20, 15, 61, 16}},
};

// Alignment pattern centre coordinates; the first and last of each list give the spacing.
const std::vector<int>& AlignmentFor(int version) {
  static const std::vector<std::vector<int>> table = {
      {},
      {6, 18},
      {6, 22},
      {6, 26},
      {6, 30},
      {6, 34},
      {6, 22, 38},
      {6, 24, 42},
      {6, 26, 46},
      {6, 28, 50},
      {6, 30, 54},
      {6, 32, 58},
      {6, 34, 62},
      {6, 26, 46, 66},
      {6, 26, 48, 70},
      {6, 26, 50, 74},
      {6, 30, 54, 78},
      {6, 30, 56, 82},
      {6, 30, 58, 86},
      {6, 34, 62, 90},
      {6, 28, 50, 72, 94},
      {6, 26, 50, 74, 98},
      {6, 30, 54, 78, 102},
      {6, 28, 54, 80, 106},
      {6, 32, 58, 84, 110},
      {6, 30, 58, 86, 114},
      {6, 34, 62, 90, 118},
      {6, 26, 50, 74, 98, 122},
      {6, 30, 54, 78, 102, 126},
      {6, 26, 52, 78, 104, 130},
      {6, 30, 56, 82, 108, 134},
      {6, 34, 60, 86, 112, 138},
      {6, 30, 58, 86, 114, 142},
      {6, 34, 62, 90, 118, 146},
      {6, 30, 54, 78, 102, 126, 150},
      {6, 24, 50, 76, 102, 128, 154},
      {6, 28, 54, 80, 106, 132, 158},
      {6, 32, 58, 84, 110, 136, 162},
      {6, 26, 54, 82, 110, 138, 166},
      {6, 30, 58, 86, 114, 142, 170},
  };
  return table[version - 1];
}

// Remainder of value * x^degree(generator) modulo generator over GF(2).
uint32_t BchRemainder(uint32_t value, uint32_t generator) {
  int genBits = 0;
  for (uint32_t g = generator; g != 0; g >>= 1) ++genBits;
  value <<= genBits - 1;
  for (int bit = 31; bit >= genBits - 1; --bit) {
    if ((value >> bit) & 1U) value ^= generator << (bit - (genBits - 1));
  }
  return value;
}

// Finder pattern with its top-left corner at (x, y).
void PutFinder(TByteMatrix& m, int x, int y) {
  for (int dy = 0; dy < 7; ++dy) {
    for (int dx = 0; dx < 7; ++dx) {
      int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
      m.Set(x + dx, y + dy, ring == 2 ? 0 : 1);
    }
  }
}

void PutSeparators(TByteMatrix& m) {
  const int n = m.Size();
  for (int i = 0; i < 8; ++i) {
    m.Set(i, 7, 0);
    m.Set(7, i, 0);
    m.Set(n - 8 + i, 7, 0);
    m.Set(n - 8, i, 0);
    m.Set(i, n - 8, 0);
    m.Set(7, n - 8 + i, 0);
  }
}

void PutAlignment(TByteMatrix& m, int version) {
  const std::vector<int>& centres = AlignmentFor(version);
  const int last = static_cast<int>(centres.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    for (int j = 0; j <= last; ++j) {
      // Skip the three places taken by finder patterns.
      if ((i == 0 && j == 0) || (i == 0 && j == last) || (i == last && j == 0)) continue;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          int ring = std::max(std::abs(dx), std::abs(dy));
          m.Set(centres[i] + dx, centres[j] + dy, ring == 1 ? 0 : 1);
        }
      }
    }
  }
}

void PutTiming(TByteMatrix& m) {
  for (int i = 8; i < m.Size() - 8; ++i) {
    m.Set(i, 6, i % 2 == 0 ? 1 : 0);
    m.Set(6, i, i % 2 == 0 ? 1 : 0);
  }
}

void PutFormat(TByteMatrix& m, uint32_t bits) {
  const int n = m.Size();
  auto bit = [bits](int i) { return static_cast<int>((bits >> i) & 1U); };
  // Around the top-left finder: bits 0-7 down column 8, bits 8-14 leftwards along row 8.
  for (int i = 0; i <= 5; ++i) m.Set(8, i, bit(i));
  m.Set(8, 7, bit(6));
  m.Set(8, 8, bit(7));
  m.Set(7, 8, bit(8));
  for (int i = 9; i < 15; ++i) m.Set(14 - i, 8, bit(i));
  // The copy beside the other two finders.
  for (int i = 0; i < 8; ++i) m.Set(n - 1 - i, 8, bit(i));
  for (int i = 8; i < 15; ++i) m.Set(8, n - 15 + i, bit(i));
  m.Set(8, n - 8, 1);  // dark module
}

void PutVersion(TByteMatrix& m, int version) {
  if (version < 7) return;
  const int n = m.Size();
  uint32_t bits = TMatrixUtil::VersionInformation(version);
  for (int i = 0; i < 18; ++i) {
    int b = static_cast<int>((bits >> i) & 1U);
    int a = n - 11 + i % 3;
    int c = i / 3;
    m.Set(a, c, b);
    m.Set(c, a, b);
  }
}

// Everything but the codeword bits; the format area holds the given format bits.
void PutFunctionPatterns(TByteMatrix& m, int version, uint32_t formatBits) {
  const int n = m.Size();
  PutFinder(m, 0, 0);
  PutFinder(m, n - 7, 0);
  PutFinder(m, 0, n - 7);
  PutSeparators(m);
  PutAlignment(m, version);
  PutTiming(m);
  PutFormat(m, formatBits);
  PutVersion(m, version);
}

// Calls f(x, y) for every module in codeword placement order.
template <typename F>
void ForEachDataModule(const TByteMatrix& functions, F f) {
  const int n = functions.Size();
  for (int right = n - 1; right >= 1; right -= 2) {
    if (right == 6) right = 5;
    const bool upward = ((right + 1) & 2) == 0;
    for (int vert = 0; vert < n; ++vert) {
      int y = upward ? n - 1 - vert : vert;
      for (int j = 0; j < 2; ++j) {
        int x = right - j;
        if (functions.Get(x, y) < 0) f(x, y);
      }
    }
  }
}

int RunPenalty(int run) {
  return run >= 5 ? 3 + (run - 5) : 0;
}

constexpr std::u16string_view kAlphanumeric = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

bool AllDigits(const std::u16string& text) {
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

bool AllAlphanumeric(const std::u16string& text) {
  for (char16_t c : text) {
    if (kAlphanumeric.find(c) == std::u16string_view::npos) return false;
  }
  return true;
}

bool AllLatin1(const std::u16string& text) {
  for (char16_t c : text) {
    if (c > 0xFF) return false;
  }
  return true;
}

enum class RMode { Numeric = 1, Alphanumeric = 2, Byte = 4 };

int CountBits(RMode mode, int version) {
  const int group = version <= 9 ? 0 : version <= 26 ? 1 : 2;
  switch (mode) {
    case RMode::Numeric: return std::array<int, 3>{10, 12, 14}[group];
    case RMode::Alphanumeric: return std::array<int, 3>{9, 11, 13}[group];
    case RMode::Byte: return std::array<int, 3>{8, 16, 16}[group];
  }
  return 8;
}

// A segment's data bits (after mode and count) and its character count.
struct RSegment {
  RMode mode = RMode::Byte;
  int count = 0;
  TBitArray data;
};

RSegment ByteSegment(const std::string& bytes) {
  RSegment s;
  s.count = static_cast<int>(bytes.size());
  for (unsigned char b : bytes) s.data.AppendBits(b, 8);
  return s;
}

RSegment NumericSegment(const std::u16string& text) {
  RSegment s;
  s.mode = RMode::Numeric;
  s.count = static_cast<int>(text.size());
  for (size_t i = 0; i < text.size(); i += 3) {
    size_t len = std::min<size_t>(3, text.size() - i);
    uint32_t v = 0;
    for (size_t k = 0; k < len; ++k) v = v * 10 + (text[i + k] - u'0');
    s.data.AppendBits(v, len == 3 ? 10 : len == 2 ? 7 : 4);
  }
  return s;
}

RSegment AlphanumericSegment(const std::u16string& text) {
  RSegment s;
  s.mode = RMode::Alphanumeric;
  s.count = static_cast<int>(text.size());
  for (size_t i = 0; i < text.size(); i += 2) {
    uint32_t a = static_cast<uint32_t>(kAlphanumeric.find(text[i]));
    if (i + 1 < text.size()) {
      uint32_t b = static_cast<uint32_t>(kAlphanumeric.find(text[i + 1]));
      s.data.AppendBits(a * 45 + b, 11);
    } else {
      s.data.AppendBits(a, 6);
    }
  }
  return s;
}

TQRCode EncodeSegment(const RSegment& seg, TErrorCorrectionLevel level) {
  // Count the bits with the count width of version 1, then with that of the version it gives.
  int version = TEncoder::ChooseVersion(4 + CountBits(seg.mode, 1) + seg.data.Size(), level);
  if (version > 0) version = TEncoder::ChooseVersion(4 + CountBits(seg.mode, version) + seg.data.Size(), level);
  // A wider count indicator than the one counted (numeric and alphanumeric modes) needs the next version.
  while (version > 0 && 4 + CountBits(seg.mode, version) + seg.data.Size() >
                            TVersion::GetVersion(version).ECBlocks(level).TotalDataCodewords() * 8) {
    version = version == 40 ? 0 : version + 1;
  }
  if (version == 0 || seg.count >= (1 << CountBits(seg.mode, version))) {
    throw EQRCodeError("QR code: the data does not fit version 40 (" + std::to_string(seg.count) +
                       " characters)");
  }
  const TVersion& v = TVersion::GetVersion(version);
  const TECBlocks& blocks = v.ECBlocks(level);
  const int dataBytes = blocks.TotalDataCodewords();
  const int capacity = dataBytes * 8;

  TBitArray bits;
  bits.AppendBits(static_cast<uint32_t>(seg.mode), 4);
  bits.AppendBits(static_cast<uint32_t>(seg.count), CountBits(seg.mode, version));
  for (int i = 0; i < seg.data.Size(); ++i) bits.AppendBit(seg.data.Get(i));
  for (int i = 0; i < 4 && bits.Size() < capacity; ++i) bits.AppendBit(false);
  while (bits.Size() % 8 != 0) bits.AppendBit(false);
  for (bool first = true; bits.Size() < capacity; first = !first) bits.AppendBits(first ? 0xEC : 0x11, 8);

  // Split into blocks, add error correction, interleave.
  const std::vector<uint8_t> data = bits.ToBytes();
  const TReedSolomonEncoder rs(TGenericGF::QRCodeField256());
  std::vector<TBlockPair> pairs;
  size_t offset = 0;
  for (const TECB& ecb : blocks.Blocks) {
    for (int b = 0; b < ecb.Count; ++b) {
      TBlockPair p;
      p.DataBytes.assign(data.begin() + static_cast<long>(offset),
                         data.begin() + static_cast<long>(offset + ecb.DataCodewords));
      offset += ecb.DataCodewords;
      p.ErrorCorrectionBytes = rs.Encode(p.DataBytes, blocks.ECCodewordsPerBlock);
      pairs.push_back(std::move(p));
    }
  }
  TBitArray final;
  size_t maxData = 0;
  for (const TBlockPair& p : pairs) maxData = std::max(maxData, p.DataBytes.size());
  for (size_t i = 0; i < maxData; ++i) {
    for (const TBlockPair& p : pairs) {
      if (i < p.DataBytes.size()) final.AppendBits(p.DataBytes[i], 8);
    }
  }
  for (int i = 0; i < blocks.ECCodewordsPerBlock; ++i) {
    for (const TBlockPair& p : pairs) final.AppendBits(p.ErrorCorrectionBytes[i], 8);
  }

  TQRCode qr;
  qr.ModeBits = static_cast<int>(seg.mode);
  qr.ECLevel = level;
  qr.Version = version;
  qr.MatrixWidth = v.Dimension();
  qr.NumTotalBytes = v.TotalCodewords();
  qr.NumDataBytes = dataBytes;
  qr.NumECBytes = qr.NumTotalBytes - dataBytes;
  qr.NumRSBlocks = blocks.NumBlocks();

  int bestPenalty = 0;
  for (int mask = 0; mask < 8; ++mask) {
    TByteMatrix m(v.Dimension());
    TMatrixUtil::BuildMatrix(final, level, version, mask, m);
    int penalty = TMaskUtil::Penalty(m);
    if (qr.MaskPattern < 0 || penalty < bestPenalty) {
      bestPenalty = penalty;
      qr.MaskPattern = mask;
      qr.Matrix = std::move(m);
    }
  }
  return qr;
}

}  // namespace

// ---- tables ----

int TECBlocks::NumBlocks() const {
  int n = 0;
  for (const TECB& b : Blocks) n += b.Count;
  return n;
}

int TECBlocks::TotalDataCodewords() const {
  int n = 0;
  for (const TECB& b : Blocks) n += b.Count * b.DataCodewords;
  return n;
}

TVersion::TVersion(int number, std::vector<int> alignment, std::array<TECBlocks, 4> blocks)
    : FNumber(number), FAlignment(std::move(alignment)), FBlocks(std::move(blocks)) {}

const TVersion& TVersion::GetVersion(int number) {
  static const std::vector<TVersion> versions = [] {
    std::vector<TVersion> list;
    for (int v = 1; v <= 40; ++v) {
      std::array<TECBlocks, 4> levels;
      for (int l = 0; l < 4; ++l) {
        const RBlockRow& row = kBlocks[v - 1][l];
        levels[l].ECCodewordsPerBlock = row.ec;
        levels[l].Blocks.push_back({row.count1, row.data1});
        if (row.count2 > 0) levels[l].Blocks.push_back({row.count2, row.data2});
      }
      list.push_back(TVersion(v, AlignmentFor(v), levels));
    }
    return list;
  }();
  if (number < 1 || number > 40) throw std::out_of_range("QR code version");
  return versions[number - 1];
}

const TECBlocks& TVersion::ECBlocks(TErrorCorrectionLevel level) const {
  return FBlocks[LevelIndex(level)];
}

int TVersion::TotalCodewords() const {
  const TECBlocks& b = FBlocks[0];
  return b.TotalDataCodewords() + b.NumBlocks() * b.ECCodewordsPerBlock;
}

// ---- bits ----

void TBitArray::AppendBits(uint32_t value, int count) {
  for (int i = count - 1; i >= 0; --i) FBits.push_back(((value >> i) & 1U) != 0);
}

std::vector<uint8_t> TBitArray::ToBytes() const {
  std::vector<uint8_t> out((FBits.size() + 7) / 8, 0);
  for (size_t i = 0; i < FBits.size(); ++i) {
    if (FBits[i]) out[i / 8] |= static_cast<uint8_t>(0x80 >> (i % 8));
  }
  return out;
}

// ---- field arithmetic ----

TGenericGF::TGenericGF(int primitive) {
  int x = 1;
  for (int i = 0; i < 255; ++i) {
    FExp[i] = x;
    FLog[x] = i;
    x <<= 1;
    if (x >= 256) x ^= primitive;
  }
  for (int i = 255; i < 512; ++i) FExp[i] = FExp[i - 255];
}

const TGenericGF& TGenericGF::QRCodeField256() {
  static const TGenericGF field(0x11D);
  return field;
}

int TGenericGF::Multiply(int a, int b) const {
  if (a == 0 || b == 0) return 0;
  return FExp[FLog[a] + FLog[b]];
}

TGenericGFPoly::TGenericGFPoly(const TGenericGF& field, std::vector<int> coefficients)
    : FField(&field), FCoef(std::move(coefficients)) {
  size_t lead = 0;
  while (lead + 1 < FCoef.size() && FCoef[lead] == 0) ++lead;
  FCoef.erase(FCoef.begin(), FCoef.begin() + static_cast<long>(lead));
  if (FCoef.empty()) FCoef.push_back(0);
}

TGenericGFPoly TGenericGFPoly::Multiply(const TGenericGFPoly& other) const {
  std::vector<int> product(FCoef.size() + other.FCoef.size() - 1, 0);
  for (size_t i = 0; i < FCoef.size(); ++i) {
    for (size_t j = 0; j < other.FCoef.size(); ++j) {
      product[i + j] ^= FField->Multiply(FCoef[i], other.FCoef[j]);
    }
  }
  return TGenericGFPoly(*FField, std::move(product));
}

TGenericGFPoly TGenericGFPoly::Remainder(const TGenericGFPoly& divisor) const {
  std::vector<int> rest = FCoef;
  const std::vector<int>& d = divisor.FCoef;
  const int leadInverse = FField->Exp(255 - FField->Log(d[0]));
  for (size_t i = 0; i + d.size() <= rest.size(); ++i) {
    int factor = FField->Multiply(rest[i], leadInverse);
    if (factor == 0) continue;
    for (size_t j = 0; j < d.size(); ++j) rest[i + j] ^= FField->Multiply(d[j], factor);
  }
  size_t keep = d.size() - 1;
  std::vector<int> tail(rest.end() - static_cast<long>(std::min(keep, rest.size())), rest.end());
  return TGenericGFPoly(*FField, std::move(tail));
}

std::vector<uint8_t> TReedSolomonEncoder::Encode(const std::vector<uint8_t>& data, int ecCount) const {
  // Generator: product of (x - a^i), i = 0 .. ecCount - 1.
  TGenericGFPoly generator(FField, {1});
  for (int i = 0; i < ecCount; ++i) generator = generator.Multiply(TGenericGFPoly(FField, {1, FField.Exp(i)}));
  std::vector<int> shifted(data.begin(), data.end());
  shifted.resize(data.size() + ecCount, 0);
  std::vector<int> rest = TGenericGFPoly(FField, shifted).Remainder(generator).Coefficients();
  std::vector<uint8_t> ec(ecCount, 0);
  // Leading zero coefficients were dropped: right-align the remainder.
  if (!(rest.size() == 1 && rest[0] == 0)) {
    size_t start = ec.size() - rest.size();
    for (size_t i = 0; i < rest.size(); ++i) ec[start + i] = static_cast<uint8_t>(rest[i]);
  }
  return ec;
}

// ---- matrix ----

uint32_t TMatrixUtil::FormatInformation(TErrorCorrectionLevel level, int mask) {
  uint32_t data = (static_cast<uint32_t>(level) << 3) | static_cast<uint32_t>(mask);
  return ((data << 10) | BchRemainder(data, 0x537)) ^ 0x5412;
}

uint32_t TMatrixUtil::VersionInformation(int version) {
  uint32_t v = static_cast<uint32_t>(version);
  return (v << 12) | BchRemainder(v, 0x1F25);
}

TByteMatrix TMatrixUtil::FunctionPatternMap(int version) {
  TByteMatrix m(17 + 4 * version);
  PutFunctionPatterns(m, version, 0);
  return m;
}

void TMatrixUtil::BuildMatrix(const TBitArray& codewords, TErrorCorrectionLevel level, int version, int mask,
                              TByteMatrix& matrix) {
  matrix = TByteMatrix(17 + 4 * version);
  PutFunctionPatterns(matrix, version, FormatInformation(level, mask));
  const TByteMatrix functions = FunctionPatternMap(version);
  int index = 0;
  ForEachDataModule(functions, [&](int x, int y) {
    bool bit = index < codewords.Size() && codewords.Get(index);
    ++index;
    if (TMaskUtil::DataMaskBit(mask, x, y)) bit = !bit;
    matrix.Set(x, y, bit ? 1 : 0);
  });
}

// ---- masks ----

bool TMaskUtil::DataMaskBit(int mask, int x, int y) {
  switch (mask) {
    case 0: return (x + y) % 2 == 0;
    case 1: return y % 2 == 0;
    case 2: return x % 3 == 0;
    case 3: return (x + y) % 3 == 0;
    case 4: return (x / 3 + y / 2) % 2 == 0;
    case 5: return (x * y) % 2 + (x * y) % 3 == 0;
    case 6: return ((x * y) % 2 + (x * y) % 3) % 2 == 0;
    case 7: return ((x + y) % 2 + (x * y) % 3) % 2 == 0;
  }
  return false;
}

int TMaskUtil::ApplyMaskPenaltyRule1(const TByteMatrix& m) {
  const int n = m.Size();
  int penalty = 0;
  for (int horizontal = 0; horizontal < 2; ++horizontal) {
    for (int i = 0; i < n; ++i) {
      int run = 0;
      int colour = -1;
      for (int j = 0; j < n; ++j) {
        int c = horizontal ? m.Get(j, i) : m.Get(i, j);
        if (c == colour) {
          ++run;
        } else {
          penalty += RunPenalty(run);
          colour = c;
          run = 1;
        }
      }
      penalty += RunPenalty(run);
    }
  }
  return penalty;
}

int TMaskUtil::ApplyMaskPenaltyRule2(const TByteMatrix& m) {
  int penalty = 0;
  for (int y = 0; y + 1 < m.Size(); ++y) {
    for (int x = 0; x + 1 < m.Size(); ++x) {
      int c = m.Get(x, y);
      if (c == m.Get(x + 1, y) && c == m.Get(x, y + 1) && c == m.Get(x + 1, y + 1)) penalty += 3;
    }
  }
  return penalty;
}

int TMaskUtil::ApplyMaskPenaltyRule3(const TByteMatrix& m) {
  static constexpr int kPattern[7] = {1, 0, 1, 1, 1, 0, 1};
  const int n = m.Size();
  int penalty = 0;
  for (int horizontal = 0; horizontal < 2; ++horizontal) {
    for (int i = 0; i < n; ++i) {
      auto at = [&](int j) { return horizontal ? m.Get(j, i) : m.Get(i, j); };
      auto lightRun = [&](int from, int to) {
        if (from < 0 || to > n) return false;
        for (int j = from; j < to; ++j) {
          if (at(j) != 0) return false;
        }
        return true;
      };
      for (int j = 0; j + 7 <= n; ++j) {
        bool match = true;
        for (int k = 0; k < 7 && match; ++k) match = at(j + k) == kPattern[k];
        if (match && (lightRun(j - 4, j) || lightRun(j + 7, j + 11))) penalty += 40;
      }
    }
  }
  return penalty;
}

int TMaskUtil::ApplyMaskPenaltyRule4(const TByteMatrix& m) {
  const int total = m.Size() * m.Size();
  if (total == 0) return 0;
  int dark = 0;
  for (int y = 0; y < m.Size(); ++y) {
    for (int x = 0; x < m.Size(); ++x) dark += m.Get(x, y) == 1 ? 1 : 0;
  }
  // floor(|100 * dark / total - 50| / 5)
  int k = std::abs(20 * dark - 10 * total) / total;
  return 10 * k;
}

int TMaskUtil::Penalty(const TByteMatrix& m) {
  return ApplyMaskPenaltyRule1(m) + ApplyMaskPenaltyRule2(m) + ApplyMaskPenaltyRule3(m) +
         ApplyMaskPenaltyRule4(m);
}

// ---- encoder ----

int TEncoder::CharacterCountBits(int version) {
  return CountBits(RMode::Byte, version);
}

int TEncoder::ChooseVersion(int numBits, TErrorCorrectionLevel level) {
  const int needed = (numBits + 7) / 8;
  for (int v = 1; v <= 40; ++v) {
    if (TVersion::GetVersion(v).ECBlocks(level).TotalDataCodewords() >= needed) return v;
  }
  return 0;
}

TQRCode TEncoder::Encode(const std::string& bytes, TErrorCorrectionLevel level) {
  return EncodeSegment(ByteSegment(bytes), level);
}

// Code page 932 bytes; a character the code page lacks becomes its default character, not a look-alike.
static std::string ShiftJisBytes(const std::u16string& text) {
  if (text.empty()) return {};
  const int n = int(text.size());
  const int size = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, text.data(), n, nullptr, 0, nullptr, nullptr);
  std::string out(size_t(std::max(size, 0)), '\0');
  if (size > 0) WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, text.data(), n, out.data(), size, nullptr, nullptr);
  return out;
}

std::string QRCodeBytes(const std::u16string& text, TQRCodeEncoding encoding) {
  switch (encoding) {
    case qrUTF8BOM: return "\xEF\xBB\xBF" + plat::Utf16ToUtf8(text);
    case qrShiftJIS: return ShiftJisBytes(text);
    case qrISO88591: return plat::ToCodePage(text, 28591);
    case qrAuto: return AllLatin1(text) ? plat::ToCodePage(text, 28591) : plat::Utf16ToUtf8(text);
    default: return plat::Utf16ToUtf8(text);
  }
}

// ---- symbol object ----

void TZXingQRCode::SetData(const std::u16string& value) {
  if (value == FData) return;
  FData = value;
  Update();
}

void TZXingQRCode::SetEncoding(TQRCodeEncoding value) {
  if (value == FEncoding) return;
  FEncoding = value;
  Update();
}

void TZXingQRCode::SetQuietZone(int value) {
  if (value < 0 || value > 100 || value == FQuietZone) return;
  FQuietZone = value;
  Update();
}

void TZXingQRCode::Update() {
  FElements = GenerateQRCode(FData, FEncoding);
  // No symbol: nothing to draw, not even a quiet zone.
  FRows = FElements.empty() ? 0 : static_cast<int>(FElements.size()) + 2 * FQuietZone;
  FColumns = FRows;
}

bool TZXingQRCode::IsBlack(int row, int column) const {
  if (row < FQuietZone || column < FQuietZone || row >= FRows - FQuietZone || column >= FColumns - FQuietZone) {
    return false;
  }
  return FElements[column - FQuietZone][row - FQuietZone];
}

std::vector<std::vector<bool>> TZXingQRCode::GenerateQRCode(const std::u16string& text, TQRCodeEncoding encoding) {
  lmp::log.start(u"QRApp8.", plat::Utf8ToUtf16(std::to_string(static_cast<int>(encoding))), text);
  std::vector<std::vector<bool>> elements;
  try {
    RSegment seg;
    if (encoding == qrNumeric || (encoding == qrAuto && !text.empty() && AllDigits(text))) {
      if (!AllDigits(text)) throw EQRCodeError("QR code: numeric mode takes digits only");
      seg = NumericSegment(text);
    } else if (encoding == qrAlphanumeric || (encoding == qrAuto && !text.empty() && AllAlphanumeric(text))) {
      if (!AllAlphanumeric(text)) throw EQRCodeError("QR code: character outside the alphanumeric set");
      seg = AlphanumericSegment(text);
    } else {
      seg = ByteSegment(QRCodeBytes(text, encoding));
    }
    TQRCode qr = EncodeSegment(seg, TErrorCorrectionLevel::L);
    const int n = qr.Matrix.Size();
    elements.assign(n, std::vector<bool>(n, false));
    for (int x = 0; x < n; ++x) {
      for (int y = 0; y < n; ++y) elements[x][y] = qr.Matrix.Get(x, y) == 1;
    }
  } catch (const EQRCodeError& e) {
    lmp::log.error(u"QRApp8.", plat::Utf8ToUtf16(e.what()));
    elements.clear();
  }
  lmp::log.fin(u"QRApp8.");
  return elements;
}
