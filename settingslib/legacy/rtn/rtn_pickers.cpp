/*
 * Chooses the settings code for each print option: the code the caller stored if its change bit is
 * set, otherwise the raw device value translated into a code. The translation is handed to Pick as
 * a lambda and runs only when the bit is clear, so the driver class, layout and device mode are
 * consulted only then. A value without a code mostly becomes 0. The generation argument is 1 for
 * NT and 3 for 95, and some results also depend on the current driver class and layout, which must
 * be set beforehand. The last three functions parse texts of the form word[number] and share one
 * parser and one failure path.
 */
#include "settingslib/legacy/rtn/rtn_pickers.h"

#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <strings.h>

#include "platform/spool/devmode.h"
#include "platform/win/errors.h"
#include "settingslib/common/decimal_text.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_checks.h"
#include "settingslib/legacy/legacy_handle.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_pick_support.h"
#include "settingslib/legacy/rtn/rtn_settings.h"

namespace {

using namespace rtnbits;

using namespace rtnpick;

// Null when the handle or its working device mode is null; the two readers below then answer 0.
const DEVMODEA* Dm(RtnHandle h) { return h ? reinterpret_cast<const DEVMODEA*>(h->workDevmode) : nullptr; }
int DefaultSource(RtnHandle h) { return Dm(h) ? Dm(h)->dmDefaultSource : 0; }
int Collate(RtnHandle h) { return Dm(h) ? Dm(h)->dmCollate : 0; }

// A generation other than 1 and 3 has no source table and gives 0.
int MapSource(int value, int g) {
  return g == 1 ? NT40MapPaperSourceCodeRtn(value) : g == 3 ? W95MapPaperSourceCodeRtn(value) : 0;
}

int LayoutOf(int g) { return g == 1 ? NT40GetDmLayoutRtn() : g == 3 ? W95GetDmLayoutRtn() : 0; }

// One colour range of one channel: its stored field and bit, and its byte of the device value.
int PickColor(RtnSettingsRef s, int range, int channel, DWORD value) {
  // Both tables are indexed by range (low, mid, high) and then by channel (black, cyan, magenta,
  // yellow), so their order has to match the numbers passed by the twelve colour pickers.
  static constexpr const ChangeBit* kBits[3] = {kColorLow, kColorMid, kColorHigh};
  const int16_t* fields[3] = {s.colorLow, s.colorMid, s.colorHigh};
  // Range 0 is the lowest byte. For 0x401008 the low byte 0x08 gives 0, the middle byte 0x10 gives
  // 1 and the high byte 0x40 gives 3.
  return Pick(s, kBits[range][channel], fields[range][channel],
              [&] { return DecodeColorStepRtn(static_cast<int>(value >> (8 * range) & 0xFF)); });
}

// The shared steps of the three parsers: the word before "[" (its index in `words`) and the number after it.
bool ParseBracketed(const char* text, std::initializer_list<const char*> words, int* index, long* number) {
  // At most 255 characters, so the text and its terminator fit the buffer. The work is done on
  // this copy because the brackets are overwritten with terminators.
  if (!text || std::strlen(text) >= 256) return false;
  char buffer[256] = {};
  std::strcpy(buffer, text);
  // The text is cut at the first "]" before "[" is looked for, so whatever follows the "]" is
  // ignored and a "[" found only after it does not count.
  char* close = std::strchr(buffer, ']');
  if (!close) return false;
  *close = 0;
  char* open = std::strchr(buffer, '[');
  if (!open) return false;
  *open = 0;
  int i = 0;
  for (const char* w : words) {
    // The whole part before "[" has to match, in any case: "Cyan[-2]" gives index 1 and -2 for the
    // colour words, while a blank before the bracket matches nothing.
    if (strcasecmp(buffer, w) == 0) {
      *index = i;
      // A decimal number with an optional sign; reading stops at the first other character.
      *number = static_cast<long>(decimal::Read(open + 1, {decimal::Blanks::None, decimal::Past::Clamp32}).value);
      return true;
    }
    ++i;
  }
  return false;
}

// Reports the warning, sets the library's last error and returns 0, so that a parser can return
// the call itself.
int ParseFailure(DWORD logFlags, std::u16string_view warning, std::u16string_view parser) {
  ReportWarningText(logFlags, warning, parser);
  SetLibraryLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

}  // namespace

// A stored 17 is not handed out: it means the source is taken from the device mode. Without a
// stored choice the device value 258 leads to the same place, and any other value is mapped
// directly.
int PickStoredPaperSourceRtn(RtnHandle h, RtnSettingsRef s, int value, int g) {
  if (HasChange(s, kPaperSource) && s.paperSource != 17) return s.paperSource;
  if (HasChange(s, kPaperSource)) return MapSource(DefaultSource(h), g);
  return MapSource(value == 258 ? DefaultSource(h) : value, g);
}

int PickStoredOutPaperRtn(RtnHandle, RtnSettingsRef s, int value, int g) {
  return Pick(s, kOutPaper, s.outPaper, [&] {
    return g == 1 ? NT40MapOutPaperCodeRtn(value) : g == 3 ? W95MapOutPaperCodeRtn(value) : 0;
  });
}

// The NT mapping needs the printer's name as well as the value; the 95 one works from the value
// alone.
int PickStoredPaperSizeRtn(RtnHandle h, RtnSettingsRef s, int value, int g) {
  return Pick(s, kPaperSize, s.paperSize, [&] {
    if (g == 1) return NT40MapOutPaperCode2Rtn(h ? h->printerName : "", value);
    return g == 3 ? W95MapOutPaperCode2Rtn(value) : 0;
  });
}

// A value outside 1 to 3 becomes 1 on 95 but 0 on NT.
int PickStoredDuplexRtn(RtnHandle, RtnSettingsRef s, int dmDuplex, int g) {
  return Pick(s, kDuplex, s.duplex, [&] {
    if (g != 1 && g != 3) return 0;
    return Map({{1, 1}, {2, 3}, {3, 2}}, dmDuplex, g == 3 ? 1 : 0);
  });
}

// Uses the same table as RtnOutBinSettingFromDriverCode, so a change to one belongs in the other.
// Unlike that function it gives 0 for a generation other than 1 and 3.
int PickStoredOutBinRtn(RtnHandle, RtnSettingsRef s, int value, int g) {
  return Pick(s, kOutBin, s.outBin, [&] {
    if (g != 1 && g != 3) return 0;
    if (value >= 1 && value <= 11) return value;
    if (value == 12) return GetRtnDriverClass() == 5 ? 19 : 12;
    return Map({{13, 20}, {15, 13}, {17, 27}, {18, 21}, {19, 18}}, value);
  });
}

// Classes 0 and 1 read the flag from `f` when the handle's layout is below 5, and from `o`
// otherwise or without a handle; 1 gives code 2 and anything else 1. Classes 2 to 8 use `o` as a
// three-way value, so 1 gives 2 and 2 gives 3. Other classes give 0.
int PickStoredOffsetCatchRtn(RtnHandle h, RtnSettingsRef s, int f, int o) {
  return Pick(s, kOffsetCatch, s.offsetCatch, [&] {
    int c = GetRtnDriverClass();
    if (c == 0 || c == 1) {
      if (h && h->layoutCode < 5) return f == 1 ? 2 : 1;
      return o == 1 ? 2 : 1;
    }
    return c >= 2 && c <= 8 ? Shift(o) : 0;
  });
}

int PickStoredBindingMarginRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kBindingMargin, s.bindingMargin, [&] {
    return Map({{0, 1}, {1, 6}, {2, 7}, {3, 5}, {4, 3}, {5, 4}, {6, 2}, {7, 9}, {8, 8}}, value);
  });
}

// Device values 0 and 3 share code 3, so the code cannot be turned back into a single device
// value.
int PickStoredColorModeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kColorMode, s.colorMode, [&] { return Map({{0, 3}, {3, 3}, {1, 2}, {2, 1}}, value); });
}

// Class 2 has its own value table and is tested first, so the model 6 case does not apply to it.
// Only the low 16 bits of the model are compared.
int PickStoredPrintModeRtn(RtnHandle, RtnSettingsRef s, int value, int m) {
  return Pick(s, kPrintMode, s.printMode, [&] {
    if (GetRtnDriverClass() == 2) return Map({{257, 2}, {513, 3}, {769, 1}}, value);
    if (static_cast<int16_t>(m) == 6 && value == 1032) return 4;
    return Map({{1, 2}, {8, 1}}, value);
  });
}

int PickStoredAdjustQualityRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kAdjustQuality, s.adjustQuality, [&] { return Map({{1, 3}, {2, 1}, {3, 2}, {4, 4}}, value); });
}

// Device values 1 and 7 both end as code 2.
int PickStoredQualityTypeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kQualityType, s.qualityType, [&] {
    return Map({{0, 1}, {1, 2}, {2, 5}, {3, 7}, {4, 3}, {5, 4}, {6, 8}, {7, 2}, {8, 6}}, value);
  });
}

int PickStoredIntentTypeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kIntentType, s.intentType, [&] { return value >= 1 && value <= 3 ? value : 0; });
}

// With `on` at 0 the tray is ignored and the code is 1; a tray missing from the table gives 0.
int PickStoredOHPInsertSheetBinRtn(RtnHandle, RtnSettingsRef s, int on, int tray) {
  return Pick(s, kOhpInsertSheetBin, s.ohpInsertSheetBin, [&] {
    if (on == 0) return 1;
    return Map({{1, 2}, {2, 4}, {3, 3}, {7, 6}, {257, 5}, {259, 9}, {261, 7}, {262, 8}}, tray);
  });
}

// For these models and for driver class 5 the answer comes from dmCollate and `value` is ignored.
// Either way 1 becomes 1, 0 becomes 2 and the rest 0.
int PickStoredDepartmentSortRtn(RtnHandle h, RtnSettingsRef s, int value, int m) {
  return Pick(s, kCollate, s.collate, [&] {
    bool publicField = IsRtnModelCode4or5Old(m) || IsRtnModelCode1000(m) || IsRtnModelGroupB(m) ||
                       GetRtnDriverClass() == 5;
    return YesNo(publicField ? Collate(h) : value);
  });
}

// On layout 1, or for an unknown generation, `p` is ignored and an `n` outside 0 to 6 counts as 1.
int PickStoredNupRtn(RtnHandle, RtnSettingsRef s, int n, int p, int g) {
  return Pick(s, kNup, s.nupCode, [&] {
    if ((g != 1 && g != 3) || LayoutOf(g) == 1) {
      if (n == 0) return 1;
      if (n >= 1 && n <= 6) return n + 1;
      return 1;
    }
    // On the other layouts `p` equal to 1 wins over `n`. For `n` from 3 to 6 it also selects the
    // code range: 4 gives 5 when `p` is 4 and 21 for other values, while an `n` outside 1 to 6
    // gives 0.
    if (p == 1) return 1;
    if (n == 1 || n == 2) return n + 1;
    if (n >= 3 && n <= 6) return p == 4 ? n + 1 : n + 17;
    return 0;
  });
}

int PickStoredPaperTypeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kPaperType, s.paperType, [&] {
    // 9 to 17 become 10 to 18, and 20 stays 20; 18 and 19 reach the table, have no pair and give
    // 0.
    if (value >= 9 && value <= 17) return value + 1;
    if (value == 20) return 20;
    return Map({{0, 1}, {1, 2}, {2, 4}, {3, 6}, {4, 9}, {5, 7}, {6, 8}, {7, 3}, {8, 5}}, value);
  });
}

int PickStoredPosterDivisionRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kPosterDivision, s.posterDivision, [&] { return Map({{514, 1}, {771, 2}, {1028, 3}}, value); });
}

// The device value is already in the form of the setting and is passed on without a range check,
// as in the scale, binding width and lightness pickers.
int PickStoredOptionValueRtn(RtnHandle, RtnSettingsRef s, int copies) {
  return Pick(s, kCopies, s.copies, [&] { return copies; });
}
int PickStoredScaleRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kScale, s.scale, [&] { return value; });
}

// `kind` matters only when `on` is not 0: 1 gives code 2, anything else 3.
int PickStoredICCImageRtn(RtnHandle, RtnSettingsRef s, int on, int kind) {
  return Pick(s, kIccProfileImage, s.iccProfileImage, [&] { return on == 0 ? 1 : kind == 1 ? 2 : 3; });
}

// Differs from YesNo in the last case: a value other than 0 and 1 is passed through instead of
// becoming 0.
int PickStoredAdjustColorBalanceRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kAdjustColorBalance, s.adjustColorBalance, [&] { return value == 1 ? 1 : value == 0 ? 2 : value; });
}

// These twelve differ only in the range and channel they pass; each takes the value of its own
// channel, which holds all three ranges in one DWORD.
int PickStoredAdjustColorLowBlackRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 0, 0, v); }
int PickStoredAdjustColorLowCyanRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 0, 1, v); }
int PickStoredAdjustColorLowMagentaRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 0, 2, v); }
int PickStoredAdjustColorLowYellowRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 0, 3, v); }
int PickStoredAdjustColorMidBlackRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 1, 0, v); }
int PickStoredAdjustColorMidCyanRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 1, 1, v); }
int PickStoredAdjustColorMidMagentaRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 1, 2, v); }
int PickStoredAdjustColorMidYellowRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 1, 3, v); }
int PickStoredAdjustColorHighBlackRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 2, 0, v); }
int PickStoredAdjustColorHighCyanRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 2, 1, v); }
int PickStoredAdjustColorHighMagentaRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 2, 2, v); }
int PickStoredAdjustColorHighYellowRtn(RtnHandle, RtnSettingsRef s, DWORD v) { return PickColor(s, 2, 3, v); }

int PickStoredBindingMarginFrontRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kBindingWidthFront, s.bindingWidthFront, [&] { return value; });
}
int PickStoredBindingMarginBackRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kBindingWidthBack, s.bindingWidthBack, [&] { return value; });
}
int PickStoredAdjustObjectLightnessAllRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kLightness[0], s.lightness[0], [&] { return value; });
}

int PickStoredImageAutoAdjustRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kImageAutoAdjust, s.imageAutoAdjust, [&] { return value >= 0 && value <= 6 ? value + 1 : 0; });
}
int PickStoredModeValueRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kNupOrientation, s.nupOrientation, [&] { return Shift(value); });
}
int PickStoredPageRotateRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kPageRotate, s.pageRotate, [&] { return YesNo(value); });
}
int PickStoredSubstituteRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kTtSubstitute, s.ttSubstitute, [&] { return Shift(value); });
}

// For these models the answer is 2 even when the caller has stored another code, because the test
// comes before the change bit is looked at.
int PickStoredVagueAutoRtn(RtnHandle, RtnSettingsRef s, int value, int m) {
  if (IsRtnModelCode4or5Old(m)) return 2;
  return Pick(s, kVagueAuto, s.vagueAuto, [&] { return YesNo(value); });
}

// Defines a whole picker for an on/off option; the bit and the field have to name the same
// setting, or a stored code would be returned for the wrong change.
#define RTN_YES_NO_PICKER(name, bit, field)                                     \
  int name(RtnHandle, RtnSettingsRef s, int value) {                            \
    return Pick(s, bit, s.field, [&] { return YesNo(value); });                 \
  }
RTN_YES_NO_PICKER(PickStoredTextGrayGuaranteeRtn, kTextGrayGuarantee, textGrayGuarantee)
RTN_YES_NO_PICKER(PickStoredTextSmoothingRtn, kTextSmoothing, textSmoothing)
RTN_YES_NO_PICKER(PickStoredTextColorToBlackRtn, kTextColorToBlack, textColorToBlack)
RTN_YES_NO_PICKER(PickStoredTextTrappingRtn, kTextTrapping, textTrapping)
RTN_YES_NO_PICKER(PickStoredGraphGrayGuaranteeRtn, kGraphGrayGuarantee, graphGrayGuarantee)
RTN_YES_NO_PICKER(PickStoredGraphColorToBlackRtn, kGraphColorToBlack, graphColorToBlack)
RTN_YES_NO_PICKER(PickStoredImageSmoothingRtn, kImageSmoothing, imageSmoothing)
RTN_YES_NO_PICKER(PickStoredUsuzumiRtn, kUsuzumi, usuzumi)
RTN_YES_NO_PICKER(PickStoredTonerSaveRtn, kTonerSave, tonerSave)
RTN_YES_NO_PICKER(PickStoredDocumentMonitorRtn, kDocumentMonitor, documentMonitor)
RTN_YES_NO_PICKER(PickStoredYesNoValueRtn, kBookletDivision, bookletDivision)
RTN_YES_NO_PICKER(PickStoredYesNoValue2Rtn, kBookletMargin, bookletMargin)
RTN_YES_NO_PICKER(PickStoredBookletAutoScaleRtn, kBookletAutoScale, bookletAutoScale)
RTN_YES_NO_PICKER(PickStoredGraph0PathCloseRtn, kGraph0PathClose, graph0PathClose)
RTN_YES_NO_PICKER(PickStoredGraphThinLineRtn, kGraphThinLine, graphThinLine)
#undef RTN_YES_NO_PICKER

int PickStoredPageComposeTypeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kPageComposeType, s.pageComposeType, [&] { return Shift(value); });
}
int PickStoredBookletDirectionRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kBookletDirection, s.bookletDirection, [&] { return Map({{0, 1}, {1, 2}}, value); });
}
int PickStoredImageCompressRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kImageCompress, s.imageCompress, [&] { return Shift(value); });
}
int PickStoredCoverTypeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kCoverType, s.coverType, [&] { return Shift(value); });
}
int PickStoredCoverBinRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kCoverBin, s.coverBin, [&] {
    return Map({{1, 1}, {11, 11}, {2, 3}, {3, 2}, {4, 7}, {257, 4}, {261, 5}, {262, 6}, {265, 8}, {266, 9}, {267, 10}},
               value);
  });
}
int PickStoredPrintTypeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kPrintType, s.printType, [&] { return Map({{0, 2}, {1, 1}, {2, 3}, {3, 4}}, value); });
}
int PickStoredConfNameTypeRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kConfidentialDocumentNameType, s.confidentialDocumentNameType,
              [&] { return Map({{0, 1}, {1, 2}}, value); });
}
int PickStoredGraphicDisposalRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kGraphicDisposal, s.graphicDisposal, [&] { return Map({{0, 1}, {1, 2}}, value); });
}
// `fc` is tested first, so when both flags are 1 the code is 2; only `ov` gives 3 and neither
// gives 1.
int PickStoredFormCreateRtn(RtnHandle, RtnSettingsRef s, int fc, int ov) {
  return Pick(s, kFormMake, s.formMake, [&] { return fc == 1 ? 2 : ov == 1 ? 3 : 1; });
}
int PickStoredStapleRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kStaple, s.staple, [&] {
    return Map({{0, 1}, {1, 4}, {2, 2}, {3, 6}, {4, 3}, {5, 5}, {6, 7}, {7, 8}, {8, 9}, {9, 10}, {10, 11}}, value);
  });
}
// The running generation's layout is used when there is one, and the `layout` argument only on
// other systems.
int PickStoredPunchRtn(RtnHandle, RtnSettingsRef s, int value, int m, int layout) {
  return Pick(s, kPunch, s.punch, [&] {
    int os = GetOSType();
    int current = os == 1 ? NT40GetDmLayoutRtn() : os == 3 ? W95GetDmLayoutRtn() : layout;
    // Class 0 on layouts from 400 up answers 1 whatever the device value, except for model 6.
    if (GetRtnDriverClass() == 0 && static_cast<int16_t>(m) != 6 && current >= 400) return 1;
    return Map({{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}, {5, 6}}, value);
  });
}
int PickStoredMixPageOrientationRtn(RtnHandle, RtnSettingsRef s, int value) {
  return Pick(s, kMixPageOrientation, s.mixPageOrientation, [&] { return value == 1 || value == 2 ? value : 0; });
}

// Takes a device mode source directly, with no settings or change bit involved; 4 becomes 6, and a
// source without a pair gives 0.
int MapDevmodeDefaultSourceRtn(int v) {
  return Map({{1, 2}, {2, 4}, {3, 3}, {4, 6}, {7, 1}, {11, 8}, {257, 5}, {260, 7}}, v);
}

// The highest set bit among bits 0 to 6 decides, less 3: 0x01 gives -3, 0x08 gives 0 and 0x40
// gives 3. Lower bits and bit 7 do not count, and -5 marks a byte with none of the seven set.
int DecodeColorStepRtn(int byte) {
  for (int bit = 6; bit >= 0; --bit)
    if (byte & (1 << bit)) return bit - 3;
  return -5;
}

// "face[12]" gives side 1 and width 12. Both outputs are set before the range check, so a caller
// must go by the return value and not by what they hold.
int PaseBindingMarginPlaceStrRtn(const char* text, int* side, int* width, DWORD logFlags) {
  int index = 0;
  long n = 0;
  if (!side || !width || !ParseBracketed(text, {"face", "reverce"}, &index, &n))
    return ParseFailure(logFlags, u"BindingMarginPlace:Unknown Parameter", u"PaseBindingMarginPlaceStrRtn");
  *side = index == 0 ? 1 : 3;
  *width = static_cast<int>(n);
  // The limit follows the current layout: "face[200]" is refused on layout 4 and accepted on
  // layout 5.
  long limit = GetRtnLayoutCode() < 5 ? 160 : 500;
  if (n < 0 || n > limit)
    return ParseFailure(logFlags, u"BindingMarginPlace:Unknown Parameter", u"PaseBindingMarginPlaceStrRtn");
  return 1;
}

// "text[-30]" gives 2371 and -30. The word list and the number table are matched by position, so
// they have to change together; a number outside -100 to 100 is refused after the outputs are set.
int PaseAdjustObjectStrRtn(const char* text, int* objectWord, int* value, DWORD logFlags) {
  static constexpr int kWords[] = {2370, 2371, 2173, 2373};
  int index = 0;
  long n = 0;
  if (!objectWord || !value || !ParseBracketed(text, {"all", "text", "graph", "image"}, &index, &n))
    return ParseFailure(logFlags, u"AdjustObjectXXXX:Unknown Parameter", u"PaseAdjustObjectStrRtn");
  *objectWord = kWords[index];
  *value = static_cast<int>(n);
  if (n < -100 || n > 100)
    return ParseFailure(logFlags, u"AdjustObjectXXXX:Unknown Parameter", u"PaseAdjustObjectStrRtn");
  return 1;
}

// The word's position is added to 2375, so "magenta[3]" gives 2377 and 3; reordering the words
// would change the results. Numbers outside -3 to 3 are refused, which is the range
// DecodeColorStepRtn yields apart from its -5.
int PaseAdjustColorStrRtn(const char* text, int* colorWord, int* value, DWORD logFlags) {
  int index = 0;
  long n = 0;
  if (!colorWord || !value || !ParseBracketed(text, {"black", "cyan", "magenta", "yellow"}, &index, &n))
    return ParseFailure(logFlags, u"AdjustColorXXXX:Unknown Parameter", u"PaseAdjustColorStrRtn");
  *colorWord = 2375 + index;
  *value = static_cast<int>(n);
  if (n < -3 || n > 3) return ParseFailure(logFlags, u"AdjustColorXXXX:Unknown Parameter", u"PaseAdjustColorStrRtn");
  return 1;
}
