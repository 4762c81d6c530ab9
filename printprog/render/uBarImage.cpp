#include "printprog/render/uBarImage.h"

#include <array>
#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/text/text.h"
#include "printprog/session/uLog.h"

namespace {

using std::u16string;
using std::u16string_view;

bool IsDigits(u16string_view text) {
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return false;
  }
  return true;
}

bool AllIn(u16string_view text, u16string_view list) {
  for (char16_t c : text) {
    if (list.find(c) == u16string_view::npos) return false;
  }
  return true;
}

// Weights 3, 1, 3, ... from the rightmost digit.
char16_t Modulus10(u16string_view digits) {
  int sum = 0;
  int weight = 3;
  for (size_t i = digits.size(); i-- > 0;) {
    sum += (digits[i] - u'0') * weight;
    weight = 4 - weight;
  }
  return static_cast<char16_t>(u'0' + (10 - sum % 10) % 10);
}

// "n"/"W" weights to element digits, bars and spaces alternating from a bar (or a space).
u16string Elements(std::string_view weights, bool startWithBar = true) {
  u16string out;
  bool bar = startWithBar;
  for (char w : weights) {
    out += bar ? (w == 'W' ? u'3' : u'1') : (w == 'W' ? u'2' : u'0');
    bar = !bar;
  }
  return out;
}

// Module bits ("1" bar, "0" space) to element digits by runs.
u16string Runs(std::string_view modules) {
  u16string out;
  size_t i = 0;
  while (i < modules.size()) {
    size_t j = i;
    while (j < modules.size() && modules[j] == modules[i]) ++j;
    int width = static_cast<int>(j - i);
    out += static_cast<char16_t>(u'0' + (width - 1) * 2 + (modules[i] == '1' ? 1 : 0));
    i = j;
  }
  return out;
}

// Widths of alternating bars and spaces ("211412") to element digits.
u16string Widths(std::string_view widths) {
  u16string out;
  bool bar = true;
  for (char w : widths) {
    out += static_cast<char16_t>(u'0' + (w - '1') * 2 + (bar ? 1 : 0));
    bar = !bar;
  }
  return out;
}

// 2-of-5 weights of the digits.
constexpr std::array<std::string_view, 10> kTwoOfFive = {"nnWWn", "WnnnW", "nWnnW", "WWnnn", "nnWnW",
                                                         "WnWnn", "nWWnn", "nnnWW", "WnnWn", "nWnWn"};
constexpr std::array<std::string_view, 10> kNec = {"WWnnn", "nnnWW", "nnWnW", "nnWWn", "nWnnW",
                                                   "nWnWn", "nWWnn", "WnnnW", "WnnWn", "WnWnn"};

// EAN/UPC number sets A, B and C, seven modules each.
constexpr std::array<std::string_view, 10> kSetA = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                                    "0110001", "0101111", "0111011", "0110111", "0001011"};
constexpr std::array<std::string_view, 10> kSetB = {"0100111", "0110011", "0011011", "0100001", "0011101",
                                                    "0111001", "0000101", "0010001", "0001001", "0010111"};
constexpr std::array<std::string_view, 10> kSetC = {"1110010", "1100110", "1101100", "1000010", "1011100",
                                                    "1001110", "1010000", "1000100", "1001000", "1110100"};
// EAN-13 parity of digits 2 to 7 by the first digit.
constexpr std::array<std::string_view, 10> kEanParity = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                         "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};
// UPC-E parity (number system 0) by the check digit.
constexpr std::array<std::string_view, 10> kUpcEParity = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                                          "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

std::u16string Modules(std::string_view bits) {
  return u16string(bits.begin(), bits.end());
}

std::string_view NumberSet(char set, char16_t digit) {
  int d = digit - u'0';
  return set == 'A' ? kSetA[d] : set == 'B' ? kSetB[d] : kSetC[d];
}

constexpr u16string_view kCode39Chars = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
// Nine elements per character; the last entry is "*".
constexpr std::array<std::string_view, 44> kCode39 = {
    "nnnWWnWnn", "WnnWnnnnW", "nnWWnnnnW", "WnWWnnnnn", "nnnWWnnnW", "WnnWWnnnn", "nnWWWnnnn", "nnnWnnWnW",
    "WnnWnnWnn", "nnWWnnWnn", "WnnnnWnnW", "nnWnnWnnW", "WnWnnWnnn", "nnnnWWnnW", "WnnnWWnnn", "nnWnWWnnn",
    "nnnnnWWnW", "WnnnnWWnn", "nnWnnWWnn", "nnnnWWWnn", "WnnnnnnWW", "nnWnnnnWW", "WnWnnnnWn", "nnnnWnnWW",
    "WnnnWnnWn", "nnWnWnnWn", "nnnnnnWWW", "WnnnnnWWn", "nnWnnnWWn", "nnnnWnWWn", "WWnnnnnnW", "nWWnnnnnW",
    "WWWnnnnnn", "nWnnWnnnW", "WWnnWnnnn", "nWWnWnnnn", "nWnnnnWnW", "WWnnnnWnn", "nWWnnnWnn", "nWnWnWnnn",
    "nWnWnnnWn", "nWnnnWnWn", "nnnWnWnWn", "nWnnWnWnn"};

constexpr u16string_view kNW7Chars = u"0123456789-$:/.+ABCD";
constexpr std::array<std::string_view, 20> kNW7 = {
    "nnnnnWW", "nnnnWWn", "nnnWnnW", "WWnnnnn", "nnWnnWn", "WnnnnWn", "nWnnnnW", "nWnnWnn", "nWWnnnn", "WnnWnnn",
    "nnnWWnn", "nnWWnnn", "WnnnWnW", "WnWnnnW", "WnWnWnn", "nnWnWnW", "nnWWnWn", "nWnWnnW", "nnnWnWW", "nnnWWWn"};

// Code 128 values 0 to 102, the starts A, B, C (103 to 105) and the stop.
constexpr std::array<std::string_view, 107> kCode128 = {
    "212222", "222122", "222221", "121223", "121322", "131222", "122213", "122312", "132212", "221213",
    "221312", "231212", "112232", "122132", "122231", "113222", "123122", "123221", "223211", "221132",
    "221231", "213212", "223112", "312131", "311222", "321122", "321221", "312212", "322112", "322211",
    "212123", "212321", "232121", "111323", "131123", "131321", "112313", "132113", "132311", "211313",
    "231113", "231311", "112133", "112331", "132131", "113123", "113321", "133121", "313121", "211331",
    "231131", "213113", "213311", "213131", "311123", "311321", "331121", "312113", "312311", "332111",
    "314111", "221411", "431111", "111224", "111422", "121124", "121421", "141122", "141221", "112214",
    "112412", "122114", "122411", "142112", "142211", "241211", "221114", "413111", "241112", "134111",
    "111242", "121142", "121241", "114212", "124112", "124211", "411212", "421112", "421211", "212141",
    "214121", "412121", "111143", "111341", "131141", "114113", "114311", "411113", "411311", "113141",
    "114131", "311141", "411131", "211412", "211214", "211232", "2331112"};

constexpr std::array<std::u16string_view, 32> kControlNames = {
    u"NUL", u"SOH", u"STX", u"ETX", u"EOT", u"ENQ", u"ACK", u"BEL", u"BS",  u"HT",  u"LF",
    u"VT",  u"FF",  u"CR",  u"SO",  u"SI",  u"DLE", u"DC1", u"DC2", u"DC3", u"DC4", u"NAK",
    u"SYN", u"ETB", u"CAN", u"EM",  u"SUB", u"ESC", u"FS",  u"GS",  u"RS",  u"US"};

// The text that a Code 128 value stands for in a code set (0 A, 1 B, 2 C).
u16string Code128Text(int set, int value) {
  if (set == 0) {
    if (value < 64) return u16string(1, static_cast<char16_t>(0x20 + value));
    if (value < 96) return u16string(kControlNames[value - 64]);
    constexpr std::array<u16string_view, 7> tail = {u"FNC3", u"FNC2", u"SHIFT", u"CODEC",
                                                    u"CODEB", u"FNC4", u"FNC1"};
    return u16string(tail[value - 96]);
  }
  if (set == 1) {
    if (value < 95) return u16string(1, static_cast<char16_t>(0x20 + value));
    constexpr std::array<u16string_view, 8> tail = {u"DEL",   u"FNC3", u"FNC2",  u"SHIFT",
                                                    u"CODEC", u"FNC4", u"CODEA", u"FNC1"};
    return u16string(tail[value - 95]);
  }
  if (value < 100) {
    return u16string{static_cast<char16_t>(u'0' + value / 10), static_cast<char16_t>(u'0' + value % 10)};
  }
  constexpr std::array<u16string_view, 3> tail = {u"CODEB", u"CODEA", u"FNC1"};
  return u16string(tail[value - 100]);
}

int Code128Value(int set, const u16string& token) {
  for (int v = 0; v <= 102; ++v) {
    if (Code128Text(set, v) == token) return v;
  }
  return -1;
}

constexpr u16string_view kCode93Chars = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
constexpr u16string_view kCode93Shifts = u"$%/+";
// Values 0 to 46 as nine modules each, then start/stop.
constexpr std::array<std::string_view, 48> kCode93 = {
    "100010100", "101001000", "101000100", "101000010", "100101000", "100100100", "100100010", "101010000",
    "100010010", "100001010", "110101000", "110100100", "110100010", "110010100", "110010010", "110001010",
    "101101000", "101100100", "101100010", "100110100", "100011010", "101011000", "101001100", "101000110",
    "100101100", "100010110", "110110100", "110110010", "110101100", "110100110", "110010110", "110011010",
    "101101100", "101100110", "100110110", "100111010", "100101110", "111010100", "111010010", "111001010",
    "101101110", "101110110", "110101110", "100100110", "111011010", "111010110", "100110010", "101011110"};

// Customer barcode: three bars per character (1 long, 2 upper semi-long, 3 lower semi-long,
// 4 timing) for values 0-9, "-" (10) and CC1 to CC8 (11 to 18).
constexpr std::array<std::string_view, 19> kCustomer = {"144", "114", "132", "312", "123", "141", "321",
                                                        "213", "231", "411", "414", "324", "342", "234",
                                                        "432", "243", "423", "441", "111"};
constexpr int kCC4 = 14;

char16_t CustomerColumn(char bar) {
  switch (bar) {
    case '1': return u'7';
    case '2': return u'6';
    case '3': return u'3';
    default: return u'2';
  }
}

void AppendCustomerBars(u16string& out, std::string_view bars) {
  for (char b : bars) {
    out += CustomerColumn(b);
    out += u'0';
  }
}

char16_t NormaliseStartStop(char16_t c) {
  return (c >= u'A' && c <= u'D') ? c : u'A';
}

void ReportError(std::u16string_view location, const std::string& message) {
  lmp::log.error(location, plat::Utf8ToUtf16(message));
}

}  // namespace

TBarImage::TBarImage() = default;

TBarImage::~TBarImage() {
  ClearPicture();
}

void TBarImage::ClearPicture() {
  if (FPicture != nullptr) cairo_surface_destroy(FPicture);
  FPicture = nullptr;
}

void TBarImage::SetBarType(TBarTypes value) {
  FBarType = value;
  PaintBarcode();
}

void TBarImage::SetCode(const std::u16string& value) {
  FCode = value;
  PaintBarcode();
}

void TBarImage::SetStartChar(char16_t value) {
  FStartChar = NormaliseStartStop(value);
  if (FBarType == cbarNW7 || FBarType == cbarCODE128) PaintBarcode();
}

void TBarImage::SetStopChar(char16_t value) {
  FStopChar = NormaliseStartStop(value);
  if (FBarType == cbarNW7) PaintBarcode();
}

void TBarImage::SetCD(bool value) {
  FCD = value;
  switch (FBarType) {
    case cbarCODE39:
    case cbarNW7:
    case cbarITF:
    case cbarCTF:
    case cbarMATRIX:
    case cbarNEC:
      PaintBarcode();
      break;
    default:
      break;
  }
}

void TBarImage::SetElementRatio(int value) {
  if (value < 20 || value > 30) return;
  FElementRatio = value;
  if (FBarType >= cbarCODE39 && FBarType <= cbarNEC) PaintBarcode();
}

void TBarImage::SetScale(int value) {
  if (value < 1 || value > 10) return;
  FScale = value;
}

// ---- pattern makers ----

u16string TBarImage::Make_JAN() {
  if (!IsDigits(FCode) || (FCode.size() != 12 && FCode.size() != 7)) return u"";
  u16string digits = FCode + Modulus10(FCode);
  u16string out = u"101";
  if (digits.size() == 13) {
    std::string_view parity = kEanParity[digits[0] - u'0'];
    for (int i = 1; i <= 6; ++i) out += Modules(NumberSet(parity[i - 1], digits[i]));
    out += u"01010";
    for (int i = 7; i <= 12; ++i) out += Modules(NumberSet('C', digits[i]));
  } else {
    for (int i = 0; i < 4; ++i) out += Modules(NumberSet('A', digits[i]));
    out += u"01010";
    for (int i = 4; i < 8; ++i) out += Modules(NumberSet('C', digits[i]));
  }
  return out + u"1010";
}

u16string TBarImage::UPCE2A(const u16string& upce) {
  if (upce.size() != 7 || !IsDigits(upce) || upce[0] != u'0') return u"";
  const char16_t d2 = upce[1], d3 = upce[2], d4 = upce[3], d5 = upce[4], d6 = upce[5], d7 = upce[6];
  u16string a = u"0";
  if (d7 >= u'5' && d6 != u'0') {
    a += {d2, d3, d4, d5, d6};
    a += u"0000";
    a += d7;
  } else if (d7 == u'4' && d5 != u'0') {
    a += {d2, d3, d4, d5};
    a += u"00000";
    a += d6;
  } else if (d7 == u'3' && d4 >= u'3') {
    a += {d2, d3, d4};
    a += u"00000";
    a += {d5, d6};
  } else if (d7 <= u'2') {
    a += {d2, d3, d7};
    a += u"0000";
    a += {d4, d5, d6};
  } else {
    return u"";
  }
  return a;
}

u16string TBarImage::Make_UPC() {
  if (!IsDigits(FCode)) return u"";
  if (FCode.size() == 11) {
    u16string digits = FCode + Modulus10(FCode);
    u16string out = u"101";
    for (int i = 0; i < 6; ++i) out += Modules(NumberSet('A', digits[i]));
    out += u"01010";
    for (int i = 6; i < 12; ++i) out += Modules(NumberSet('C', digits[i]));
    return out + u"1010";
  }
  if (FCode.size() != 7) return u"";
  u16string upca = UPCE2A(FCode);
  if (upca.empty()) return u"";
  char16_t check = Modulus10(upca);
  std::string_view parity = kUpcEParity[check - u'0'];
  u16string out = u"101";
  for (int i = 1; i <= 6; ++i) out += Modules(NumberSet(parity[i - 1], FCode[i]));
  return out + u"0101010";
}

u16string TBarImage::Make_CODE39() {
  if (!AllIn(FCode, kCode39Chars)) return u"";
  const u16string narrowSpace = u"0";
  u16string out = Elements(kCode39[43]) + narrowSpace;
  int sum = 0;
  for (char16_t c : FCode) {
    size_t v = kCode39Chars.find(c);
    sum += static_cast<int>(v);
    out += Elements(kCode39[v]) + narrowSpace;
  }
  if (FCD) out += Elements(kCode39[sum % 43]) + narrowSpace;
  return out + Elements(kCode39[43]) + narrowSpace;
}

u16string TBarImage::Make_NW7() {
  if (!AllIn(FCode, kNW7Chars)) return u"";
  u16string text = FStartChar + FCode;
  if (FCD) {
    int sum = 0;
    for (char16_t c : text + FStopChar) sum += static_cast<int>(kNW7Chars.find(c));
    int check = sum % 16 == 0 ? 0 : 16 - sum % 16;
    text += kNW7Chars[check];
  }
  text += FStopChar;
  u16string out;
  for (char16_t c : text) out += Elements(kNW7[kNW7Chars.find(c)]) + u"0";
  return out;
}

u16string TBarImage::Make_ITF() {
  if (!IsDigits(FCode)) return u"";
  u16string digits = FCode;
  if ((digits.size() + (FCD ? 1 : 0)) % 2 == 1) digits.insert(digits.begin(), u'0');
  if (FCD) digits += Modulus10(digits);
  u16string out = u"1010";
  for (size_t i = 0; i + 1 < digits.size(); i += 2) {
    std::string_view bars = kTwoOfFive[digits[i] - u'0'];
    std::string_view spaces = kTwoOfFive[digits[i + 1] - u'0'];
    for (int k = 0; k < 5; ++k) {
      out += bars[k] == 'W' ? u'3' : u'1';
      out += spaces[k] == 'W' ? u'2' : u'0';
    }
  }
  return out + u"301";
}

u16string TBarImage::Make_CTF() {
  if (!IsDigits(FCode)) return u"";
  u16string digits = FCode;
  if (FCD) digits += Modulus10(digits);
  u16string out = u"303010";
  for (char16_t d : digits) {
    for (char w : kTwoOfFive[d - u'0']) out += w == 'W' ? u"30" : u"10";
  }
  return out + u"30103";
}

u16string TBarImage::Make_IATA() {
  if (!IsDigits(FCode)) return u"";
  u16string digits = FCode + Modulus10(FCode);
  u16string out = u"1010";
  for (char16_t d : digits) {
    for (char w : kTwoOfFive[d - u'0']) out += w == 'W' ? u"30" : u"10";
  }
  return out + u"301";
}

u16string TBarImage::Make_MATRIX() {
  if (!IsDigits(FCode)) return u"";
  u16string digits = FCode;
  if (FCD) digits += Modulus10(digits);
  u16string out = u"301010";
  for (char16_t d : digits) out += Elements(kTwoOfFive[d - u'0']) + u"0";
  return out + u"30101";
}

u16string TBarImage::Make_NEC() {
  if (!IsDigits(FCode)) return u"";
  u16string digits = FCode;
  if (FCD) digits += Modulus10(digits);
  u16string out = u"3030";
  for (char16_t d : digits) out += Elements(kNec[d - u'0']) + u"0";
  return out + u"123";
}

u16string TBarImage::Make_CUSTOMER() {
  u16string text = FCode;
  if (text.size() < 21) text.resize(21, u' ');
  u16string out = u"00";
  AppendCustomerBars(out, "13");
  int written = 0;
  int sum = 0;
  auto put = [&](int value) {
    AppendCustomerBars(out, kCustomer[value]);
    sum += value;
    ++written;
  };
  for (size_t i = 0; i < 20 && written < 20; ++i) {
    char16_t c = text[i];
    if (c > 0xFF) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(c));
      throw EBarcodeError(std::string("customer barcode: character U+") + hex + " cannot be encoded");
    }
    if (c == u' ') {
      put(kCC4);
    } else if (c >= u'A' && c <= u'Z') {
      if (written == 19) {
        put(kCC4);
      } else {
        int offset = c - u'A';
        put(11 + offset / 10);
        put(offset % 10);
      }
    } else if (c == u'-') {
      put(10);
    } else if (c >= u'0' && c <= u'9') {
      put(c - u'0');
    }
  }
  int rest = sum % 19;
  AppendCustomerBars(out, kCustomer[rest == 0 ? 0 : 19 - rest]);
  AppendCustomerBars(out, "31");
  return out + u"00";
}

u16string TBarImage::Make_CODE128() {
  int set;
  switch (FStartChar) {
    case u'B': set = 1; break;
    case u'C': set = 2; break;
    default:
      set = 0;
      FStartChar = u'A';
      break;
  }
  u16string out = Widths(kCode128[103 + set]);
  int sum = 103 + set;
  int counter = 1;
  bool shifted = false;
  int savedSet = set;
  const size_t n = FCode.size();
  size_t i = 0;
  while (i < n) {
    u16string token;
    char16_t c = FCode[i];
    if (c == u'<') {
      if (i + 1 < n && FCode[i + 1] == u'<') {
        token = u"<";
        i += 2;
      } else if (i + 1 >= n) {
        i += 1;
      } else {
        size_t close = FCode.find(u'>', i + 1);
        if (close == u16string::npos) {
          throw EBarcodeError("Code 128: command without closing \">\"");
        }
        token = FCode.substr(i + 1, close - i - 1);
        for (char16_t& t : token) {
          if (t >= u'a' && t <= u'z') t = static_cast<char16_t>(t - u'a' + u'A');
        }
        i = close + 1;
      }
    } else if (c == u'>') {
      if (i + 1 < n) token = FCode.substr(i + 1, 1);
      i += 2;
    } else {
      token = u16string(1, c);
      ++i;
      if (set == 2 && i < n) token += FCode[i++];
    }
    int value = Code128Value(set, token);
    if (value < 0) return u"";
    out += Widths(kCode128[value]);
    sum += counter * value;
    ++counter;
    if (token == u"CODEA" || token == u"CODEB" || token == u"CODEC") {
      set = token[4] - u'A';
      shifted = false;
    } else if (token == u"SHIFT") {
      if (!shifted) {
        savedSet = set;
        set = 1 - set;
        shifted = true;
      }
    } else if (shifted) {
      set = savedSet;
      shifted = false;
    }
  }
  out += Widths(kCode128[sum % 103]);
  return out + Widths(kCode128[106]);
}

u16string TBarImage::Make_CODE93() {
  std::vector<int> values;
  const size_t n = FCode.size();
  for (size_t i = 0; i < n;) {
    size_t v = kCode93Chars.find(FCode[i]);
    if (v != u16string_view::npos) {
      values.push_back(static_cast<int>(v));
      ++i;
      continue;
    }
    if (FCode[i] == u'<' && i + 2 < n && FCode[i + 2] == u'>') {
      size_t s = kCode93Shifts.find(FCode[i + 1]);
      if (s != u16string_view::npos) {
        values.push_back(43 + static_cast<int>(s));
        i += 3;
        continue;
      }
    }
    return u"";
  }
  int c = 0;
  for (size_t k = 0; k < values.size(); ++k) {
    c += values[values.size() - 1 - k] * static_cast<int>(k % 20 + 1);
  }
  c %= 47;
  int kSum = c;
  for (size_t k = 0; k < values.size(); ++k) {
    kSum += values[values.size() - 1 - k] * static_cast<int>((k + 1) % 15 + 1);
  }
  int kCheck = kSum % 47;
  u16string out = Runs(kCode93[47]);
  for (int v : values) out += Runs(kCode93[v]);
  out += Runs(kCode93[c]);
  out += Runs(kCode93[kCheck]);
  out += Runs(kCode93[47]);
  return out + u"1";
}

// ---- painting ----

u16string TBarImage::MakePattern() {
  switch (FBarType) {
    case cbarJAN: return Make_JAN();
    case cbarUPC: return Make_UPC();
    case cbarCODE39: return Make_CODE39();
    case cbarNW7: return Make_NW7();
    case cbarITF: return Make_ITF();
    case cbarCTF: return Make_CTF();
    case cbarIATA: return Make_IATA();
    case cbarMATRIX: return Make_MATRIX();
    case cbarNEC: return Make_NEC();
    case cbarCUSTOMER: return Make_CUSTOMER();
    case cbarCODE128: return Make_CODE128();
    case cbarCODE93: return Make_CODE93();
  }
  return u"";
}

int TBarImage::ElementWidth(char16_t digit) const {
  int width = ((digit - u'0') / 2 + 1) * FScale;
  if (FBarType >= cbarCODE39 && FBarType <= cbarNEC && width > FScale) width = width * FElementRatio / 20;
  return width;
}

void TBarImage::PaintBarcode() {
  if (!BarEnabled) return;
  if (OnPaintBar != nullptr) OnPaintBar(*this, EventContext);
  FPainted = false;
  if (FCode.empty()) return;  // nothing to paint: the picture stays as it is
  ClearPicture();

  u16string pattern;
  try {
    pattern = MakePattern();
  } catch (const EBarcodeError& e) {
    ReportError(u"TBarImage.PaintBarcode", e.what());
    return;
  }
  if (pattern.empty()) return;

  const bool customer = FBarType == cbarCUSTOMER;
  int patternWidth = 0;
  int first = -1;
  int last = -1;
  if (customer) {
    for (size_t c = 0; c < pattern.size(); ++c) {
      if (pattern[c] == u'0') continue;
      if (first < 0) first = static_cast<int>(c);
      last = static_cast<int>(c);
    }
    if (first >= 0) patternWidth = (last - first + 2) * FScale;
    BarHeight = 6 * FScale;
  } else {
    for (char16_t d : pattern) patternWidth += ElementWidth(d);
  }
  if (patternWidth <= 0) return;

  FBarWidth = patternWidth;
  FWidth = BarLeft + BarSpaceLeft + FBarWidth + BarSpaceRight;
  FHeight = BarTop + BarSpaceUp + BarHeight + BarSpaceDown;
  if (FWidth <= 0 || FHeight <= 0) return;

  if (FWidth > kMaxPictureSide || FHeight > kMaxPictureSide) {
    ReportError(u"TBarImage.PaintBarcode", "no picture of " + std::to_string(FWidth) + " x " +
                                               std::to_string(FHeight) + " units");
    return;
  }
  // A recorded drawing: the bars stay filled rectangles at any size they are drawn at.
  const cairo_rectangle_t frame{0, 0, double(FWidth), double(FHeight)};
  FPicture = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &frame);
  if (cairo_surface_status(FPicture) != CAIRO_STATUS_SUCCESS) {
    ClearPicture();
    ReportError(u"TBarImage.PaintBarcode", "no picture of " + std::to_string(FWidth) + " x " +
                                               std::to_string(FHeight) + " units");
    return;
  }
  cairo_t* cr = cairo_create(FPicture);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_set_source_rgb(cr, BackColor.red / 255.0, BackColor.green / 255.0, BackColor.blue / 255.0);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, BarColor.red / 255.0, BarColor.green / 255.0, BarColor.blue / 255.0);

  const int x0 = BarLeft + BarSpaceLeft;
  const int y0 = BarTop + BarSpaceUp;
  if (customer) {
    for (size_t c = 0; c < pattern.size(); ++c) {
      int bands = pattern[c] - u'0';
      if (bands == 0) continue;
      int x = x0 + (static_cast<int>(c) - 1) * FScale;
      for (int band = 0; band < 3; ++band) {
        if ((bands & (4 >> band)) == 0) continue;
        cairo_rectangle(cr, x, y0 + band * 2 * FScale, FScale, 2 * FScale);
      }
    }
  } else {
    int position = 0;
    for (char16_t d : pattern) {
      int w = ElementWidth(d);
      if ((d - u'0') % 2 == 1) cairo_rectangle(cr, x0 + position, y0, w, BarHeight);
      position += w;
    }
  }
  cairo_fill(cr);
  cairo_destroy(cr);
  FPainted = true;
  if (OnPaintedBar != nullptr) OnPaintedBar(*this, EventContext);
}
