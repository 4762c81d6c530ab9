#include "settingslib/legacy/zgb/zgb_values.h"

#include <span>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/legacy/code_pairs.h"
#include "settingslib/legacy/layoutmaps/wide_field.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_value_support.h"

using namespace zgbval;

namespace {

using legacy_codes::From0;
using legacy_codes::kOneTwo;
using legacy_codes::kOnOff;
using Pair = legacy_codes::CodePair;
const Pair* Find(std::span<const Pair> map, int code) {
  for (const Pair& p : map)
    if (p.code == code) return &p;
  return nullptr;
}

// One coded setting: its field, its code list and its warning (the Windows 95 one where it differs).
struct ValueRow {
  Field field;
  std::span<const Pair> map;
  const char16_t* warning;
  const char16_t* name;
  const char16_t* warning95 = nullptr;
  const char16_t* name95 = nullptr;
};

int SetValue(LegacyPrinterHandle* h, int code, const ValueRow& r, bool nt) {
  if (!h) return 0;
  const Pair* found = Find(r.map, code);
  const bool own95 = !nt && r.warning95;
  const char16_t* warning = own95 ? r.warning95 : r.warning;
  const char16_t* name = !nt && r.name95 ? r.name95 : r.name;
  if (!found) return Unknown(h, warning, name);
  if (CutOff(h, {Of(r.field, nt)}, warning, name)) return 0;
  return PutField(h, r.field, nt, static_cast<DWORD>(found->value)) ? 1 : 0;
}

constexpr Pair kPaperMap[] = {
    {1, 267}, {2, 8},    {3, 12},   {4, 9},    {5, 13},   {6, 11},   {7, 43},   {9, 1},    {11, 5},
    {12, 3},  {15, 260}, {18, 262}, {19, 263}, {20, 264}, {21, 265}, {22, 266}, {30, 261}, {31, 261},
    {32, 268}, {33, 269}, {34, 270}, {35, 271},
};
int PaperNumber(int code) {
  const Pair* p = Find(kPaperMap, code);
  return p ? p->value : 0;
}

constexpr Pair kPaperSource[] = {{1, 7}, {2, 1}, {3, 3}, {4, 2}, {5, 257}, {12, 4}, {15, 260}, {17, 258}};
constexpr Pair kMNupOrient[] = {{1, 2}, {2, 1}};
constexpr Pair kRenshaNum[] = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}};
constexpr Pair kFitToOutPaper[] = {{1, 0},   {2, 1},   {3, 2},   {4, 3},   {5, 4},   {6, 5},   {7, 6},
                                   {20, 7},  {21, 8},  {22, 9},  {23, 10}, {24, 11}, {25, 12}, {26, 13},
                                   {27, 14}, {28, 15}, {29, 16}, {30, 17}, {31, 18}};
constexpr Pair kPosterDivision[] = {{1, 2}, {2, 3}, {3, 4}};
constexpr Pair kBindingMargin[] = {{1, 0}, {2, 6}, {3, 4}, {4, 5}, {5, 3}, {6, 1}, {7, 2}};
constexpr Pair kPaperType[] = {{1, 0},   {2, 1},   {3, 15},  {4, 2},   {5, 19},  {6, 3},   {10, 10},
                               {11, 21}, {19, 14}, {20, 13}, {21, 17}, {22, 12}, {23, 16}, {24, 11},
                               {25, 18}, {26, 9},  {27, 20}};
constexpr Pair kOhpInsertSheetBin[] = {{2, 4}, {3, 5}, {4, 7}, {5, 8}, {6, 1}};
constexpr Pair kPageComposeType[] = {{1, 0}, {2, 3}, {3, 4}, {4, 1}, {5, 2}};
constexpr Pair kImageAutoAdjust[] = {{1, 0}, {4, 3}, {5, 4}, {6, 5}, {7, 6}};
constexpr Pair kImageCompress[] = {{1, 0}, {4, 1}, {5, 2}};

const ValueRow kPaperSourceRow{Word(NT40GetDmPaperSourceZgb2, W95GetDmPaperSourceZgb2), kPaperSource,
                               u"PaperSource:Unknown Parameter", u"SetPaperSourceValue"};
const ValueRow kMNupDivisionRow{Word(NT40GetDmMNupDivisionZgb2, W95GetDmMNupDivisionZgb2), From0(4),
                                u"MNupDivision:Unknown Parameter", u"SetMNupDivisionValue"};
const ValueRow kMNupOrientRow{Word(NT40GetDmMNupOrientZgb2, W95GetDmMNupOrientZgb2), kMNupOrient,
                              u"MNupOrient:Unknown Parameter", u"SetMNupOrientValue"};
const ValueRow kRenshaNumRow{Word(NT40GetDmRenshaNumZgb2, W95GetDmRenshaNumZgb2), kRenshaNum,
                             u"RenshaNum:Unknown Parameter", u"SetRenshaNumValue"};
const ValueRow kFitToOutPaperRow{Word(NT40GetDmFitToOutPaperZgb2, W95GetDmFitToOutPaperZgb2), kFitToOutPaper,
                                 u"FitToOutPaper:Unknown Parameter", u"SetFitToOutPaperValue"};
const ValueRow kNupOrientationRow{Word(NT40GetDmNupOrientationZgb2, W95GetDmNupOrientationZgb2), From0(3),
                                  u"NupOrientation:Unknown Parameter", u"SetNupOrientationValue"};
const ValueRow kPageRotateRow{Flag(NT40GetDmPageRotateZgb2, W95GetDmPageRotateZgb2), kOnOff,
                              u"PageRotate:Unknown Parameter", u"SetPageRotateValue"};
const ValueRow kEnvelopeRotateRow{Flag(NT40GetDmEnvelopeRotateZgb2, W95GetDmEnvelopeRotateZgb2), kOnOff,
                                  u"EnvelopeRotate:Unknown Parameter", u"SetEnvelopeRotateValue"};
const ValueRow kPosterDivisionRow{Word(NT40GetDmPosterNumberZgb2, W95GetDmPosterNumberZgb2), kPosterDivision,
                                  u"PosterNumber:Unknown Parameter", u"SetPosterNumberValue",
                                  u"PosterDivision:Unknown Parameter"};
const ValueRow kPosterTonboRow{Flag(NT40GetDmPosterTonboZgb2, W95GetDmPosterTonboZgb2), kOnOff,
                               u"PosterTonbo:Unknown Parameter", u"SetPosterTonboValue"};
const ValueRow kBindingMarginRow{Word(NT40GetDmBindingMarginZgb2, W95GetDmBindingMarginZgb2), kBindingMargin,
                                 u"BindingMargin:Unknown Parameter", u"SetBindingMarginValue"};
const ValueRow kAutoScaleRow{Flag(NT40GetDmAutoScaleZgb2, W95GetDmAutoScaleZgb2), kOnOff,
                             u"AutoScale:Unknown Parameter", u"SetAutoScaleValue"};
const ValueRow kPaperTypeRow{Word(NT40GetDmPaperTypeZgb2, W95GetDmPaperTypeZgb2), kPaperType,
                             u"PaperType:Unknown Parameter", u"SetPaperTypeValue"};
const ValueRow kOhpInsertSheetBinRow{Word(NT40GetDmOHPInsertSheetBinZgb2, W95GetDmOHPInsertSheetBinZgb2),
                                     kOhpInsertSheetBin, u"OHPInsertSheetBin:Unknown Parameter",
                                     u"SetOHPInsertSheetBinValue"};
const ValueRow kProfileTypeRow{Word(NT40GetDmProfileTypeZgb2, W95GetDmProfileTypeZgb2), From0(3),
                               u"ProfileType:Unknown Parameter", u"SetProfileTypeValue"};
const ValueRow kWhitePointRow{Word(NT40GetDmWhitePointZgb2, W95GetDmWhitePointZgb2), From0(3),
                              u"WhitePoint:Unknown Parameter", u"SetWhitePointValue"};
const ValueRow kProfileGammaRow{Word(NT40GetDmProfileGammaZgb2, W95GetDmProfileGammaZgb2), From0(5),
                                u"ProfileGamma:Unknown Parameter", u"SetProfileGammaValue"};
const ValueRow kDocumentMonitorRow{Flag(NT40GetDmDocumentMonitorZgb2, W95GetDmDocumentMonitorZgb2), kOnOff,
                                   u"DocumentMonitor:Unknown Parameter", u"SetMoltraneValue", nullptr,
                                   u"SetMoltrane"};
const ValueRow kPageComposeTypeRow{Word(NT40GetDmPageComposeTypeZgb2, W95GetDmPageComposeTypeZgb2),
                                   kPageComposeType, u"PageComposeType:Unknown Parameter",
                                   u"SetPageComposeTypeValue"};
const ValueRow kBookletDirectionRow{Word(NT40GetDmBookletDirectionZgb2, W95GetDmBookletDirectionZgb2),
                                    kOneTwo, u"BookletDirection:Unknown Parameter",
                                    u"SetBookletDirectionValue"};
const ValueRow kBookletDivisionRow{Flag(NT40GetDmBookletDivisionZgb2, W95GetDmBookletDivisionZgb2), kOnOff,
                                   u"BookletDivision:Unknown Parameter", u"SetBookletDivisionValue"};
const ValueRow kBookletMarginRow{Flag(NT40GetDmBookletMarginZgb2, W95GetDmBookletMarginZgb2), kOnOff,
                                 u"BookletMargin:Unknown Parameter", u"SetBookletMarginValue"};
const ValueRow kBookletAutoScaleRow{Flag(NT40GetDmBookletAutoScaleZgb2, W95GetDmBookletAutoScaleZgb2), kOnOff,
                                    u"BookletAutoScale:Unknown Parameter", u"SetBookletAutoScaleValue"};
const ValueRow kRopProtectRow{Word(NT40GetDmRopProtectZgb2, W95GetDmRopProtectZgb2), From0(3),
                              u"RopProtect:Unknown Parameter", u"SetRopProtectValue"};
const ValueRow kImageAutoAdjustRow{Word(NT40GetDmImageAutoAdjustZgb2, W95GetDmImageAutoAdjustZgb2),
                                   kImageAutoAdjust, u"ImageAutoAdjust:Unknown Parameter",
                                   u"SetImageAutoAdjustValue"};
const ValueRow kImageCompressRow{Word(NT40GetDmImageCompressZgb2, W95GetDmImageCompressZgb2), kImageCompress,
                                 u"ImageCompress:Unknown Parameter", u"SetImageCompressValue"};
const ValueRow kTrappingRow{Flag(NT40GetDmTrappingZgb2, W95GetDmTrappingZgb2), kOnOff,
                            u"Trapping:Unknown Parameter", u"SetTrappingValue"};

// ---- the option bit word ----

const Field kOptionBits = Long(NT40GetDmVagueAuto1Zgb2, W95GetDmVagueAuto1Zgb2);
struct BitRow {
  DWORD bit;
  const char16_t* warning;
  const char16_t* name;
};
constexpr BitRow kVagueAuto{0x10, u"VagueAuto:Unknown Parameter", u"SetVagueAutoValue"};
constexpr BitRow kImageMode{0x01, u"ImageMode:Unknown Parameter", u"SetImageModeValue"};
constexpr BitRow kSpAppSet{0x02, u"SpAppSet:Unknown Parameter", u"SetSpAppSetValue"};
constexpr BitRow kIroHenkan{0x08, u"IroHenkan:Unknown Parameter", u"SetIroHenkanValue"};

int SetBit(LegacyPrinterHandle* h, int code, const BitRow& r, bool nt) {
  if (!h) return 0;
  if (code != 1 && code != 2) return Unknown(h, r.warning, r.name);
  if (CutOff(h, {Of(kOptionBits, nt)}, r.warning, r.name)) return 0;
  BYTE* p = FieldIn(h, kOptionBits, nt);
  if (!p) return 0;
  const DWORD word = Get(p, 4);
  Put(p, 4, code == 1 ? word | r.bit : word & ~r.bit);
  return 1;
}

// ---- paper size, output paper, out bin, colour mode ----

int SetPaperSize(LegacyPrinterHandle* h, int number) {
  if (!h || !h->workDevmode) return 0;
  if (!number) return Unknown(h, u"PaperSize:Unknown Parameter", u"SetPaperSizeValue");
  Dm(h)->dmPaperSize = static_cast<short>(number);
  return 1;
}

const Field kOutPaper{NT40GetDmPaperSizeAt0x4CZgb2, W95GetDmOutPaperAt0x28Zgb2};
const Field kZoom{NT40GetDmPaperSizeAt0x54Zgb2, W95GetDmOutPaperAt0x2CZgb2};

int SetOutPaper(LegacyPrinterHandle* h, int code, bool nt) {
  if (!h) return 0;
  const int number = PaperNumber(code);
  if (!number) return Unknown(h, u"OutPaper:Unknown Parameter", u"SetOutPaperValue");
  if (CutOff(h, {Of(kOutPaper, nt), Of(kZoom, nt)}, u"OutPaper:Unknown Parameter", u"SetOutPaperValue")) return 0;
  BYTE* out = FieldIn(h, kOutPaper, nt);
  if (!out) return 0;
  if (number == 267) PutField(h, kZoom, nt, 100);
  Put(out, 2, static_cast<DWORD>(number));
  return 1;
}

int SetOutBin(LegacyPrinterHandle* h, int code, DWORD flags, bool nt) {
  if (!h) return 0;
  const bool sorter = (flags & 0x0008) != 0;
  const int value = code == 1 ? 1 : code == 23 ? (sorter ? 2 : 15) : code == 24 ? (sorter ? 17 : 16)
                  : code == 25 ? 12 : code == 26 ? 13 : 0;
  if (!value) return Unknown(h, u"OutBin:Unknown Parameter", u"SetOutBinValue");
  const Field bin = Word(NT40GetDmOutBinZgb2, W95GetDmOutBinZgb2);
  if (CutOff(h, {Of(bin, nt)}, u"OutBin:Unknown Parameter", u"SetOutBinValue")) return 0;
  return PutField(h, bin, nt, static_cast<DWORD>(value)) ? 1 : 0;
}

const Field kColorWord1{NT40GetDmField0x90Zgb2, W95GetDmField0x58Zgb2};
const Field kColorWord2{NT40GetDmField0x92Zgb2, W95GetDmField0x5AZgb2};

int SetColorMode(LegacyPrinterHandle* h, int code, bool nt) {
  if (!h || !h->workDevmode) return 0;
  if (code < 1 || code > 3) return Unknown(h, u"ColorMode:Unknown Parameter", u"SetColorMode");
  if (CutOff(h, {Of(kColorWord1, nt), Of(kColorWord2, nt)}, u"ColorMode:Unknown Parameter", u"SetColorMode")) return 0;
  BYTE* w1 = FieldIn(h, kColorWord1, nt);
  BYTE* w2 = FieldIn(h, kColorWord2, nt);
  if (!w1 || !w2) return 0;
  const DWORD value = code == 1 ? 2 : code == 2 ? 1 : 0;
  if (code != 3) Dm(h)->dmColor = static_cast<short>(value);
  Put(w1, 2, value);
  Put(w2, 2, value);
  return 1;
}

// ---- TrueType, binding width, department sort ----

int SetTTSubstitute(LegacyPrinterHandle* h, int code, bool nt) {
  if (!h || !h->workDevmode) return 0;
  const char16_t* warning = nt ? u"TT-Substitute:Unknown Parameter" : u"TTSubstitute:Unknown Parameter";
  const char16_t* name = nt ? u"SetTTSubstValue" : u"SetTTSubstituteValue";
  if (code != 2 && code != 3) return Unknown(h, warning, name);
  const Field substitute = Word(NT40GetDmTTSubstituteZgb2, W95GetDmTTSubstituteZgb2);
  if (CutOff(h, {Of(substitute, nt)}, warning, name)) return 0;
  BYTE* word = FieldIn(h, substitute, nt);
  if (!word) return 0;
  const int t = GetDriverTypeZgb2();
  const bool newer = t == 5 || t == 6 || t == 7 || Dm(h)->dmDriverVersion >= 0x3680;
  Put(word, 2, static_cast<DWORD>((code == 2 ? 0 : 1) + (newer ? 0 : 1)));
  Dm(h)->dmTTOption = static_cast<short>(code == 2 ? 1 : 3);
  return 1;
}

struct MarginFields {
  Field unit, front, back, front100, back100;
};
const MarginFields kMargins{
    Word(NT40GetDmBindingMarginPlace5Zgb2, W95GetDmBindingMarginPlace5Zgb2),
    Word(NT40GetDmBindingMarginPlace1Zgb2, W95GetDmBindingMarginPlace1Zgb2),
    Word(NT40GetDmBindingMarginPlace2Zgb2, W95GetDmBindingMarginPlace2Zgb2),
    Long(NT40GetDmBindingMarginPlace3Zgb2, W95GetDmBindingMarginPlace3Zgb2),
    Long(NT40GetDmBindingMarginPlace4Zgb2, W95GetDmBindingMarginPlace4Zgb2),
};

int SetBindingMarginPlace(LegacyPrinterHandle* h, int side, int marginMm, int unit, bool nt) {
  if (!h) return 0;
  const char16_t* warning = u"BindingMarginPlace:Unknown Parameter";
  const char16_t* name = u"SetBindingMarginPlaceValue";
  const bool known = side == 1 || side == 3;
  const Field& tenths = side == 1 ? kMargins.front : kMargins.back;
  const Field& hundredths = side == 1 ? kMargins.front100 : kMargins.back100;
  if (CutOff(h, {Of(kMargins.unit, nt)}, warning, name) ||
      (known && CutOff(h, {Of(tenths, nt), Of(hundredths, nt)}, warning, name)))
    return 0;
  PutField(h, kMargins.unit, nt, unit == 1 ? 0 : 1);
  if (!known) return Unknown(h, warning, name);
  BYTE* a = FieldIn(h, tenths, nt);
  BYTE* b = FieldIn(h, hundredths, nt);
  if (!a || !b) return 0;
  Put(a, 2, static_cast<DWORD>(marginMm));
  Put(b, 4, static_cast<DWORD>(marginMm * 100));
  return 1;
}

int SetDepartmentSort(LegacyPrinterHandle* h, int code, bool nt) {
  if (!h || !h->workDevmode) return 0;
  if (code != 1 && code != 2) return Unknown(h, u"DepartmentSort:Unknown Parameter", u"SetDepartmentSortValue");
  const short value = code == 1 ? 1 : 0;
  const Field sort = Word(NT40GetPdField0x44Zgb2, W95GetDmDepartmentSortZgb2);
  if (CutOff(h, {Of(sort, nt)}, u"DepartmentSort:Unknown Parameter", u"SetDepartmentSortValue")) return 0;
  if (nt) {
    // The printer-data accessor gives the device mode's dmCollate.
    BYTE* p = FieldIn(h, NT40GetPdField0x44Zgb2, 2);
    if (!p) return 0;
    Put(p, 2, static_cast<DWORD>(value));
    return 1;
  }
  if (!PutField(h, Word(nullptr, W95GetDmDepartmentSortZgb2), false, static_cast<DWORD>(value))) return 0;
  Dm(h)->dmCollate = value;
  return 1;
}

// ---- object selection, colour balance ----

struct ObjectFields {
  Field individual, index, mask;
};
const ObjectFields kObjects{
    Flag(NT40GetDmAdjustObjectLightnessAt0x98Zgb2, W95GetDmAdjustObjectLightnessAt0x60Zgb2),
    Word(NT40GetDmAdjustObjectLightnessAt0x9CZgb2, W95GetDmAdjustObjectLightnessAt0x62Zgb2),
    Long(NT40GetDmAdjustObjectLightnessAt0xA0Zgb2, W95GetDmAdjustObjectLightnessAt0x64Zgb2),
};

struct AdjustRow {
  Field values[4];  // all objects, text, graphics, images
  const char16_t* warning;
  const char16_t* name;
};
const AdjustRow kLightness{{Word(NT40GetDmAdjustObjectLightnessAt0xA4Zgb2, W95GetDmAdjustObjectLightnessAt0x68Zgb2),
                            Word(NT40GetDmAdjustObjectLightnessAt0xA6Zgb2, W95GetDmAdjustObjectLightnessAt0x6AZgb2),
                            Word(NT40GetDmAdjustObjectLightnessAt0xA8Zgb2, W95GetDmAdjustObjectLightnessAt0x6CZgb2),
                            Word(NT40GetDmAdjustObjectLightnessAt0xAAZgb2, W95GetDmAdjustObjectLightnessAt0x6EZgb2)},
                           u"AdjustObjectLightness:Unknown Parameter", u"SetAdjustObjectLightnessValue"};
const AdjustRow kChroma{{Word(NT40GetDmAdjustObjectChroma1Zgb2, W95GetDmAdjustObjectChroma1Zgb2),
                         Word(NT40GetDmAdjustObjectChroma2Zgb2, W95GetDmAdjustObjectChroma2Zgb2),
                         Word(NT40GetDmAdjustObjectChroma3Zgb2, W95GetDmAdjustObjectChroma3Zgb2),
                         Word(NT40GetDmAdjustObjectChroma4Zgb2, W95GetDmAdjustObjectChroma4Zgb2)},
                        u"AdjustObjectChroma:Unknown Parameter", u"SetAdjustObjectChromaValue"};
const AdjustRow kContrast{{Word(NT40GetDmAdjustObjectContrast1Zgb2, W95GetDmAdjustObjectContrast1Zgb2),
                           Word(NT40GetDmAdjustObjectContrast2Zgb2, W95GetDmAdjustObjectContrast2Zgb2),
                           Word(NT40GetDmAdjustObjectContrast3Zgb2, W95GetDmAdjustObjectContrast3Zgb2),
                           Word(NT40GetDmAdjustObjectContrast4Zgb2, W95GetDmAdjustObjectContrast4Zgb2)},
                          u"AdjustObjectContrast:Unknown Parameter", u"SetAdjustObjectContrastValue"};

int SetAdjustObject(LegacyPrinterHandle* h, int kind, int value, const AdjustRow& r, bool nt) {
  if (!h) return 0;
  if (kind < 1 || kind > 4) return Unknown(h, r.warning, r.name);
  if (CutOff(h, {Of(kObjects.individual, nt), Of(kObjects.index, nt), Of(kObjects.mask, nt), Of(r.values[kind - 1], nt)},
             r.warning, r.name))
    return 0;
  BYTE* individual = FieldIn(h, kObjects.individual, nt);
  BYTE* index = FieldIn(h, kObjects.index, nt);
  BYTE* mask = FieldIn(h, kObjects.mask, nt);
  BYTE* target = FieldIn(h, r.values[kind - 1], nt);
  if (!individual || !index || !mask || !target) return 0;
  Put(individual, WidthOf(kObjects.individual, nt), kind == 1 ? 0 : 1);
  if (kind != 1) Put(index, 2, static_cast<DWORD>(kind - 2));
  Put(mask, 4, kind == 1 ? 7u : 1u << (kind - 2));
  Put(target, 2, static_cast<DWORD>(value));
  return 1;
}

const Field kColorBalance[12] = {
    Word(NT40GetDmColorBalance1Zgb2, W95GetDmColorBalance1Zgb2),   Word(NT40GetDmColorBalance2Zgb2, W95GetDmColorBalance2Zgb2),
    Word(NT40GetDmColorBalance3Zgb2, W95GetDmColorBalance3Zgb2),   Word(NT40GetDmColorBalance4Zgb2, W95GetDmColorBalance4Zgb2),
    Word(NT40GetDmColorBalance5Zgb2, W95GetDmColorBalance5Zgb2),   Word(NT40GetDmColorBalance6Zgb2, W95GetDmColorBalance6Zgb2),
    Word(NT40GetDmColorBalance7Zgb2, W95GetDmColorBalance7Zgb2),   Word(NT40GetDmColorBalance8Zgb2, W95GetDmColorBalance8Zgb2),
    Word(NT40GetDmColorBalance9Zgb2, W95GetDmColorBalance9Zgb2),   Word(NT40GetDmColorBalance10Zgb2, W95GetDmColorBalance10Zgb2),
    Word(NT40GetDmColorBalance11Zgb2, W95GetDmColorBalance11Zgb2), Word(NT40GetDmColorBalance12Zgb2, W95GetDmColorBalance12Zgb2),
};

int SetColorBalance(LegacyPrinterHandle* h, int kind, int value, bool nt) {
  if (!h) return 0;
  if (kind < 1 || kind > 12) return Unknown(h, u"ColorBalance:Unknown Parameter", u"SetColorBalanceValue");
  if (CutOff(h, {Of(kObjects.individual, nt), Of(kObjects.index, nt), Of(kColorBalance[kind - 1], nt)},
             u"ColorBalance:Unknown Parameter", u"SetColorBalanceValue"))
    return 0;
  BYTE* individual = FieldIn(h, kObjects.individual, nt);
  BYTE* index = FieldIn(h, kObjects.index, nt);
  BYTE* target = FieldIn(h, kColorBalance[kind - 1], nt);
  if (!individual || !index || !target) return 0;
  const int object = (kind - 1) % 4;  // 0 all, 1 text, 2 graphics, 3 images
  Put(target, 2, static_cast<DWORD>(value));
  Put(individual, WidthOf(kObjects.individual, nt), object == 0 ? 0 : 1);
  if (object != 0) Put(index, 2, static_cast<DWORD>(object - 1));
  return 1;
}

// ---- texts and the setters without a warning ----

// A text of at most 128 characters: UTF-16 on NT 4 (129 units with the terminator), ANSI on Windows 95.
int PutProfileText(LegacyPrinterHandle* h, Accessor nt, Accessor w95, const char* text, bool isNt) {
  if (isNt) {
    BYTE* p = FieldIn(h, nt, 129 * 2);
    if (!p) return 0;
    lmap::AnsiToWideField(p, text, 129);
    return 1;
  }
  BYTE* p = FieldIn(h, w95, 129);
  if (!p) return 0;
  lmap::CopyText(reinterpret_cast<char*>(p), text, 129);
  return 1;
}

Need ProfileText(Accessor nt, Accessor w95, bool isNt) { return isNt ? Need{nt, 129 * 2} : Need{w95, 129}; }

int SetIccMonitorFile(LegacyPrinterHandle* h, const char* text, bool nt) {
  if (!h) return 0;
  const bool empty = !text || !*text;
  const Field flag = Flag(NT40GetDmField0x1F4Zgb2, W95GetDmField0x133Zgb2);
  if (CutOff(h, {Of(flag, nt)}, u"ICCProfileMonitorFile:Unknown Parameter", u"SetICCProfileMonitorFileValue") ||
      (!empty && CutOff(h, {ProfileText(NT40GetDmField0xF2Zgb2, W95GetDmField0xB2Zgb2, nt)},
                        u"ICCProfileMonitorFile:Unknown Parameter", u"SetICCProfileMonitorFileValue")))
    return 0;
  PutField(h, flag, nt, empty ? 0 : 1);
  if (!empty) PutProfileText(h, NT40GetDmField0xF2Zgb2, W95GetDmField0xB2Zgb2, text, nt);
  return 1;
}

int SetIccImageFile(LegacyPrinterHandle* h, const char* text, bool nt) {
  if (!h) return 0;
  const Need field = text && *text ? ProfileText(NT40GetDmField0x1FCZgb2, W95GetDmField0x135Zgb2, nt)
                                   : Need{nt ? NT40GetDmField0x1FCZgb2 : W95GetDmField0x135Zgb2, nt ? 2u : 1u};
  if (CutOff(h, {field}, u"ICCProfileImageFile:Unknown Parameter", u"SetICCProfileImageFileValue")) return 0;
  if (text && *text) {
    PutProfileText(h, NT40GetDmField0x1FCZgb2, W95GetDmField0x135Zgb2, text, nt);
  } else if (BYTE* p = FieldIn(h, nt ? NT40GetDmField0x1FCZgb2 : W95GetDmField0x135Zgb2, nt ? 2 : 1)) {
    Put(p, nt ? 2 : 1, 0);
  }
  return 1;
}

int SetIccProfileImage(LegacyPrinterHandle* h, int code, bool nt) {
  if (!h) return 0;
  if (code < 1 || code > 3) return 1;
  const Field on = Flag(NT40GetDmField0x2FCZgb2, W95GetDmField0x1B6Zgb2);
  const Field monitor = Flag(NT40GetDmField0x300Zgb2, W95GetDmField0x1B8Zgb2);
  if (CutOff(h, {Of(on, nt), Of(monitor, nt)}, u"ICCProfileImage:Unknown Parameter", u"SetICCProfileImageValue"))
    return 0;
  PutField(h, on, nt, code == 1 ? 0 : 1);
  PutField(h, monitor, nt, code == 2 ? 1 : 0);
  return 1;
}

int SetJobId(LegacyPrinterHandle* h, const char* text, bool nt) {
  if (!h) return 0;
  const Accessor field = nt ? NT40GetDmField0x704Zgb2 : W95GetDmField0x474Zgb2;
  if (CutOff(h, {{field, 49}}, u"JobID:Unknown Parameter", u"SetJobIDValue")) return 0;
  if (BYTE* p = FieldIn(h, field, 49))
    lmap::CopyText(reinterpret_cast<char*>(p), text ? text : "", 49);
  return 1;
}

// A setter without a code list: its field, and the texts of its refusal when the field is cut off.
struct PlainRow {
  Field field;
  const char16_t* warning;
  const char16_t* name;
};
int Always(LegacyPrinterHandle* h, const PlainRow& r, bool nt, DWORD value) {
  if (!h) return 0;
  if (CutOff(h, {Of(r.field, nt)}, r.warning, r.name)) return 0;
  PutField(h, r.field, nt, value);
  return 1;
}

const PlainRow kBookletNumber{Word(NT40GetDmField0x358Zgb2, W95GetDmField0x1EAZgb2),
                              u"BookletNumber:Unknown Parameter", u"SetBookletNumberValue"};
const PlainRow kBookletMarginValue{Word(NT40GetDmField0x364Zgb2, W95GetDmField0x1F0Zgb2),
                                   u"BookletMarginValue:Unknown Parameter", u"SetBookletMarginValueValue"};
const PlainRow kOhpInsertSheet{Flag(NT40GetDmField0x80Zgb2, W95GetDmField0x4CZgb2),
                               u"OHPInsertSheet:Unknown Parameter", u"SetOHPInsertSheetValue"};
const PlainRow kOhpInsertSheetType{Word(NT40GetDmField0x84Zgb2, W95GetDmField0x4EZgb2),
                                   u"OHPInsertSheetType:Unknown Parameter", u"SetOHPInsertSheetTypeValue"};
const PlainRow kMsiOrient{Word(NT40GetDmField0x88Zgb2, W95GetDmField0x52Zgb2), u"MsiOrient:Unknown Parameter",
                          u"SetMsiOrientValue"};
const PlainRow kTtBitmap{Flag(NT40GetDmField0x338Zgb2, W95GetDmField0x1D4Zgb2), u"TT-Bitmap:Unknown Parameter",
                         u"SetTTBitmapValue"};

int SetMsiOrient(LegacyPrinterHandle* h, int code, bool nt) {
  const int b = code == 1 ? 1 : 0;
  const int t = GetDriverTypeZgb2();
  return Always(h, kMsiOrient, nt, static_cast<DWORD>(t == 1 || t == 5 || t == 7 ? b : 1 - b));
}

}  // namespace

// ---- maps ----

int NT40PaperCodeToDevmodeZgb2(int code) { return PaperNumber(code); }
int W95PaperCodeToDevmodeZgb2(int code) { return PaperNumber(code); }

int NT40PaperSizeToDevmodeZgb2(int code, const LegacyPrinterHandle* h) {
  if ((code >= 1 && code <= 7) || code == 9 || code == 11 || code == 12) return PaperNumber(code);
  const bool form = code == 15 || (code >= 18 && code <= 22) || (code >= 30 && code <= 35);
  if (!form || !h) return 0;
  const int number = NT40GetPaperSizeTextZgb2(LegacyOptionModel(h->entry), h->printerName, code);
  // The form lookup answers one past the printer's forms when it lacks the form.
  HANDLE printer = nullptr;
  DWORD needed = 0, count = 0;
  if (number <= 0 || !OpenPrinterA(h->printerName, &printer, nullptr) || !printer) return 0;
  EnumFormsA(printer, 1, nullptr, 0, &needed, &count);
  if (needed) {
    std::vector<BYTE> list(needed);
    if (!EnumFormsA(printer, 1, list.data(), needed, &needed, &count)) count = 0;
  }
  ClosePrinter(printer);
  return static_cast<DWORD>(number) <= count ? number : 0;
}

int OutBinCodeFromDevmodeZgb2(int outBin) {
  switch (outBin) {
    case 1: return 1;
    case 2: case 15: return 23;
    case 16: case 17: return 24;
    case 12: return 25;
    case 13: return 26;
    default: return 0;
  }
}

// ---- both generations ----

int Win95SetDuplexValueZgb2(LegacyPrinterHandle* h, int code, int) {
  if (!h || !h->workDevmode) return 0;
  const short duplex = code == 1 ? 1 : code == 2 ? 3 : code == 3 ? 2 : 0;
  if (!duplex) return Unknown(h, u"Duplex:Unknown Parameter", u"SetDuplexValue");
  Dm(h)->dmDuplex = duplex;
  return 1;
}

int Win95SetOrientationValueZgb2(LegacyPrinterHandle* h, int code, int) {
  if (!h || !h->workDevmode) return 0;
  if (code != 1 && code != 2) return Unknown(h, u"Orientation:Unknown Parameter", u"SetOrientation");
  Dm(h)->dmOrientation = static_cast<short>(code);
  return 1;
}

// ---- NT 4 ----

int NT40SetPaperSizeValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return h ? SetPaperSize(h, NT40PaperSizeToDevmodeZgb2(code, h)) : 0;
}
int NT40SetOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetOutPaper(h, code, true); }
int NT40SetPaperSourceValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPaperSourceRow, true); }
int NT40SetOutBinValueZgb2(LegacyPrinterHandle* h, int code, DWORD flags, int) { return SetOutBin(h, code, flags, true); }
int NT40SetColorModeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetColorMode(h, code, true); }
int NT40SetVagueAutoValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kVagueAuto, true); }
int NT40SetImageModeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kImageMode, true); }
int SetSpAppSetValue(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kSpAppSet, true); }
int NT40SetIroHenkanValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kIroHenkan, true); }
int SetMNupDivisionValue(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kMNupDivisionRow, true); }
int SetMNupOrientValue(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kMNupOrientRow, true); }
int NT40SetRenshaNumValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kRenshaNumRow, true); }
int NT40SetFitToOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kFitToOutPaperRow, true);
}
int NT40SetTTSubstituteValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetTTSubstitute(h, code, true); }
int NT40SetNupOrientationValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kNupOrientationRow, true);
}
int NT40SetPageRotateValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPageRotateRow, true); }
int SetEnvelopeRotateValue(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kEnvelopeRotateRow, true); }
int SetPosterNumberValue(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPosterDivisionRow, true); }
int NT40SetPosterTonboValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPosterTonboRow, true); }
int NT40SetBindingMarginValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBindingMarginRow, true);
}
int NT40SetBindingMarginPlaceValueZgb2(LegacyPrinterHandle* h, int side, int marginMm, int, int unit, int) {
  return SetBindingMarginPlace(h, side, marginMm, unit, true);
}
int NT40SetAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kAutoScaleRow, true); }
int NT40SetDepartmentSortValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetDepartmentSort(h, code, true); }
int NT40SetPaperTypeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPaperTypeRow, true); }
int NT40SetOHPInsertSheetBinValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kOhpInsertSheetBinRow, true);
}
int NT40SetAdjustObjectLightnessValueZgb2(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetAdjustObject(h, kind, value, kLightness, true);
}
int NT40SetAdjustObjectChromaValueZgb2(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetAdjustObject(h, kind, value, kChroma, true);
}
int NT40SetAdjustObjectContrastValueZgb2(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetAdjustObject(h, kind, value, kContrast, true);
}
int SetColorBalanceValue(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetColorBalance(h, kind, value, true);
}
int NT40SetProfileTypeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kProfileTypeRow, true); }
int NT40SetWhitePointValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kWhitePointRow, true); }
int NT40SetProfileGammaValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kProfileGammaRow, true);
}
int NT40SetICCMonitorFileValueZgb2(LegacyPrinterHandle* h, const char* text, int) {
  return SetIccMonitorFile(h, text, true);
}
int NT40SetICCProfileImageValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetIccProfileImage(h, code, true); }
int NT40SetICCImageFileValueZgb2(LegacyPrinterHandle* h, const char* text, int) { return SetIccImageFile(h, text, true); }
int NT40SetDocumentMonitorValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kDocumentMonitorRow, true);
}
int NT40SetJobIDValueZgb2(LegacyPrinterHandle* h, const char* text, int) { return SetJobId(h, text, true); }
int NT40SetPageComposeTypeValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kPageComposeTypeRow, true);
}
int NT40SetBookletDirectionValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletDirectionRow, true);
}
int NT40SetBookletDivisionValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletDivisionRow, true);
}
int NT40SetBookletNumberValueZgb2(LegacyPrinterHandle* h, int number, int) {
  return Always(h, kBookletNumber, true, static_cast<DWORD>(number));
}
int NT40SetBookletMarginOnOffValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletMarginRow, true);
}
int NT40SetBookletAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletAutoScaleRow, true);
}
int NT40SetBookletMarginAmountValueZgb2(LegacyPrinterHandle* h, int amount, int) {
  return Always(h, kBookletMarginValue, true, static_cast<DWORD>(amount));
}
int NT40SetOHPInsertSheetValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return Always(h, kOhpInsertSheet, true, code == 1 ? 1 : 0);
}
int NT40SetOHPInsertSheetTypeValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return Always(h, kOhpInsertSheetType, true, code == 1 ? 0 : 1);
}
int NT40SetMsiOrientValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetMsiOrient(h, code, true); }
int NT40SetTTBitmapValueZgb2(LegacyPrinterHandle* h, int code, int) { return Always(h, kTtBitmap, true, code == 1 ? 1 : 0); }
int SetRopProtectValue(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kRopProtectRow, true); }
int NT40SetImageAutoAdjustValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kImageAutoAdjustRow, true);
}
int NT40SetImageCompressValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kImageCompressRow, true);
}
int SetTrappingValue(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kTrappingRow, true); }

// ---- Windows 95 ----

int Win95SetPaperSizeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetPaperSize(h, PaperNumber(code)); }
int Win95SetOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetOutPaper(h, code, false); }
int Win95SetPaperSourceValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPaperSourceRow, false); }
int Win95SetOutBinValueZgb2(LegacyPrinterHandle* h, int code, DWORD flags, int) { return SetOutBin(h, code, flags, false); }
int Win95SetColorModeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetColorMode(h, code, false); }
int Win95SetVagueAutoValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kVagueAuto, false); }
int Win95SetImageModeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kImageMode, false); }
int Win95SetSpAppSetValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kSpAppSet, false); }
int Win95SetIroHenkanValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetBit(h, code, kIroHenkan, false); }
int Win95SetMNupDivisionValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kMNupDivisionRow, false);
}
int Win95SetMNupOrientValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kMNupOrientRow, false); }
int Win95SetRenshaNumValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kRenshaNumRow, false); }
int Win95SetFitToOutPaperValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kFitToOutPaperRow, false);
}
int Win95SetTTSubstituteValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetTTSubstitute(h, code, false); }
int Win95SetNupOrientationValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kNupOrientationRow, false);
}
int Win95SetPageRotateValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPageRotateRow, false); }
int Win95SetEnvelopeRotateValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kEnvelopeRotateRow, false);
}
int Win95SetPosterDivisionValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kPosterDivisionRow, false);
}
int Win95SetPosterTonboValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kPosterTonboRow, false);
}
int Win95SetBindingMarginValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBindingMarginRow, false);
}
int Win95SetBindingMarginPlaceValueZgb2(LegacyPrinterHandle* h, int side, int marginMm, int, int unit, int) {
  return SetBindingMarginPlace(h, side, marginMm, unit, false);
}
int Win95SetAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kAutoScaleRow, false); }
int Win95SetDepartmentSortValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetDepartmentSort(h, code, false); }
int Win95SetPaperTypeValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kPaperTypeRow, false); }
int Win95SetOHPInsertSheetBinValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kOhpInsertSheetBinRow, false);
}
int Win95SetAdjustObjectLightnessValueZgb2(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetAdjustObject(h, kind, value, kLightness, false);
}
int Win95SetAdjustObjectChromaValueZgb2(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetAdjustObject(h, kind, value, kChroma, false);
}
int Win95SetAdjustObjectContrastValueZgb2(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetAdjustObject(h, kind, value, kContrast, false);
}
int Win95SetColorBalanceValueZgb2(LegacyPrinterHandle* h, int kind, int value, int) {
  return SetColorBalance(h, kind, value, false);
}
int Win95SetProfileTypeValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kProfileTypeRow, false);
}
int Win95SetWhitePointValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kWhitePointRow, false); }
int Win95SetProfileGammaValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kProfileGammaRow, false);
}
int Win95SetICCMonitorFileValueZgb2(LegacyPrinterHandle* h, const char* text, int) {
  return SetIccMonitorFile(h, text, false);
}
int Win95SetICCProfileImageValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetIccProfileImage(h, code, false);
}
int Win95SetICCImageFileValueZgb2(LegacyPrinterHandle* h, const char* text, int) {
  return SetIccImageFile(h, text, false);
}
int Win95SetDocumentMonitorValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kDocumentMonitorRow, false);
}
int Win95SetJobIDValueZgb2(LegacyPrinterHandle* h, const char* text, int) { return SetJobId(h, text, false); }
int Win95SetPageComposeTypeValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kPageComposeTypeRow, false);
}
int Win95SetBookletDirectionValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletDirectionRow, false);
}
int Win95SetBookletDivisionValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletDivisionRow, false);
}
int Win95SetBookletNumberValueZgb2(LegacyPrinterHandle* h, int number, int) {
  return Always(h, kBookletNumber, false, static_cast<DWORD>(number));
}
int Win95SetBookletMarginOnOffValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletMarginRow, false);
}
int Win95SetBookletAutoScaleValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kBookletAutoScaleRow, false);
}
int Win95SetBookletMarginAmountValueZgb2(LegacyPrinterHandle* h, int amount, int) {
  return Always(h, kBookletMarginValue, false, static_cast<DWORD>(amount));
}
int Win95SetOHPInsertSheetValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return Always(h, kOhpInsertSheet, false, code == 1 ? 1 : 0);
}
int Win95SetOHPInsertSheetTypeValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return Always(h, kOhpInsertSheetType, false, code == 1 ? 0 : 1);
}
int Win95SetMsiOrientValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetMsiOrient(h, code, false); }
int Win95SetTTBitmapValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return Always(h, kTtBitmap, false, code == 1 ? 1 : 0);
}
int Win95SetRopProtectValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kRopProtectRow, false); }
int Win95SetImageAutoAdjustValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kImageAutoAdjustRow, false);
}
int Win95SetImageCompressValueZgb2(LegacyPrinterHandle* h, int code, int) {
  return SetValue(h, code, kImageCompressRow, false);
}
int Win95SetTrappingValueZgb2(LegacyPrinterHandle* h, int code, int) { return SetValue(h, code, kTrappingRow, false); }
