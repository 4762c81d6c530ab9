// QR Code (model 2) encoder: byte mode, error-correction level L, best of the eight masks.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

enum TQRCodeEncoding {
  qrAuto,
  qrNumeric,
  qrAlphanumeric,
  qrISO88591,
  qrUTF8NoBOM,
  qrUTF8BOM,
  qrShiftJIS
};

// Raised when the data does not fit any version.
class EQRCodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Levels with the two bits that the format information carries.
enum class TErrorCorrectionLevel { L = 1, M = 0, Q = 3, H = 2 };

struct TECB {
  int Count = 0;
  int DataCodewords = 0;
};

struct TECBlocks {
  int ECCodewordsPerBlock = 0;
  std::vector<TECB> Blocks;
  int NumBlocks() const;
  int TotalDataCodewords() const;
};

class TVersion {
 public:
  static const TVersion& GetVersion(int number);  // 1 to 40
  int Number() const { return FNumber; }
  int Dimension() const { return 17 + 4 * FNumber; }
  const std::vector<int>& AlignmentCenters() const { return FAlignment; }
  const TECBlocks& ECBlocks(TErrorCorrectionLevel level) const;
  int TotalCodewords() const;  // data and error correction, from the level-L blocks

 private:
  TVersion(int number, std::vector<int> alignment, std::array<TECBlocks, 4> blocks);
  int FNumber;
  std::vector<int> FAlignment;
  std::array<TECBlocks, 4> FBlocks;  // L, M, Q, H
};

class TBitArray {
 public:
  void AppendBit(bool bit) { FBits.push_back(bit); }
  void AppendBits(uint32_t value, int count);  // most significant bit first
  int Size() const { return static_cast<int>(FBits.size()); }
  bool Get(int i) const { return FBits[i]; }
  std::vector<uint8_t> ToBytes() const;

 private:
  std::vector<bool> FBits;
};

// Cells: -1 not set, 0 light, 1 dark.
class TByteMatrix {
 public:
  explicit TByteMatrix(int size = 0) : FSize(size), FCells(size * size, -1) {}
  int Size() const { return FSize; }
  int8_t Get(int x, int y) const { return FCells[y * FSize + x]; }
  void Set(int x, int y, int value) { FCells[y * FSize + x] = static_cast<int8_t>(value); }
  void Clear(int value) { FCells.assign(FCells.size(), static_cast<int8_t>(value)); }

 private:
  int FSize;
  std::vector<int8_t> FCells;
};

class TGenericGF {
 public:
  static const TGenericGF& QRCodeField256();  // x^8 + x^4 + x^3 + x^2 + 1
  int Exp(int a) const { return FExp[a]; }
  int Log(int a) const { return FLog[a]; }
  int Multiply(int a, int b) const;

 private:
  explicit TGenericGF(int primitive);
  std::array<int, 512> FExp{};
  std::array<int, 256> FLog{};
};

// Coefficients from the highest degree down.
class TGenericGFPoly {
 public:
  TGenericGFPoly(const TGenericGF& field, std::vector<int> coefficients);
  int Degree() const { return static_cast<int>(FCoef.size()) - 1; }
  const std::vector<int>& Coefficients() const { return FCoef; }
  TGenericGFPoly Multiply(const TGenericGFPoly& other) const;
  // Remainder of this polynomial divided by divisor.
  TGenericGFPoly Remainder(const TGenericGFPoly& divisor) const;

 private:
  const TGenericGF* FField;
  std::vector<int> FCoef;
};

class TReedSolomonEncoder {
 public:
  explicit TReedSolomonEncoder(const TGenericGF& field) : FField(field) {}
  // The ecCount error-correction codewords of data.
  std::vector<uint8_t> Encode(const std::vector<uint8_t>& data, int ecCount) const;

 private:
  const TGenericGF& FField;
};

struct TBlockPair {
  std::vector<uint8_t> DataBytes;
  std::vector<uint8_t> ErrorCorrectionBytes;
};

struct TQRCode {
  int ModeBits = 0x4;  // byte mode
  TErrorCorrectionLevel ECLevel = TErrorCorrectionLevel::L;
  int Version = 0;
  int MatrixWidth = 0;
  int MaskPattern = -1;
  int NumTotalBytes = 0;
  int NumDataBytes = 0;
  int NumECBytes = 0;
  int NumRSBlocks = 0;
  TByteMatrix Matrix;
};

class TMaskUtil {
 public:
  static int ApplyMaskPenaltyRule1(const TByteMatrix& m);  // runs of five and more
  static int ApplyMaskPenaltyRule2(const TByteMatrix& m);  // 2 x 2 blocks
  static int ApplyMaskPenaltyRule3(const TByteMatrix& m);  // finder-like patterns
  static int ApplyMaskPenaltyRule4(const TByteMatrix& m);  // dark/light balance
  static int Penalty(const TByteMatrix& m);
  static bool DataMaskBit(int mask, int x, int y);
};

class TMatrixUtil {
 public:
  // Function patterns, format and version information, then the codeword bits with the mask.
  static void BuildMatrix(const TBitArray& codewords, TErrorCorrectionLevel level, int version, int mask,
                          TByteMatrix& matrix);
  // Modules that the codeword bits cannot use (function patterns and reserved areas).
  static TByteMatrix FunctionPatternMap(int version);
  static uint32_t FormatInformation(TErrorCorrectionLevel level, int mask);  // 15 bits, masked
  static uint32_t VersionInformation(int version);                          // 18 bits
};

class TEncoder {
 public:
  // Byte-mode encoding of bytes at the given level; throws EQRCodeError when nothing holds them.
  static TQRCode Encode(const std::string& bytes, TErrorCorrectionLevel level);
  static int ChooseVersion(int numBits, TErrorCorrectionLevel level);  // 0 when none holds them
  static int CharacterCountBits(int version);                           // byte mode
};

// The bytes that an encoding makes of a text (byte mode, no ECI).
std::string QRCodeBytes(const std::u16string& text, TQRCodeEncoding encoding);

class TZXingQRCode {
 public:
  TZXingQRCode() = default;

  const std::u16string& Data() const { return FData; }
  void SetData(const std::u16string& value);
  TQRCodeEncoding Encoding() const { return FEncoding; }
  void SetEncoding(TQRCodeEncoding value);
  int QuietZone() const { return FQuietZone; }
  void SetQuietZone(int value);  // 0 to 100; other values are ignored

  int Rows() const { return FRows; }
  int Columns() const { return FColumns; }
  // False in the quiet zone; the dark modules of the symbol elsewhere.
  bool IsBlack(int row, int column) const;
  // Modules per side of the symbol without quiet zone; 0 when no symbol could be made.
  int SymbolSize() const { return static_cast<int>(FElements.size()); }

  void Update();
  // Elements [x][y]; empty (and an error logged) when no symbol could be made.
  static std::vector<std::vector<bool>> GenerateQRCode(const std::u16string& text, TQRCodeEncoding encoding);

 private:
  std::u16string FData;
  TQRCodeEncoding FEncoding = qrAuto;
  int FQuietZone = 4;
  int FRows = 0;
  int FColumns = 0;
  std::vector<std::vector<bool>> FElements;
};
