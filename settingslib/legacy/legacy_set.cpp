// The setting-string and reset loops of the three families and the keyword slots of the API entry.
#include <array>
#include <cstring>
#include <string>

#include "platform/win/winbase.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/keyword_table.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_internal.h"
#include "settingslib/legacy/password_keywords.h"

namespace {

// How a slot takes its keyword: word or number; Yes/No as 1/0 or as the word id; text; reset; no value.
enum Use : int { kW, kY1, kYW, kT, kR, kD };

struct SlotRow {
  LONG keyword;
  int slot;
  Use use;
};

// Every keyword's slot in the API entry, in slot order.
constexpr SlotRow kSlots[] = {
    {1000, 0, kW},  // PaperSource
    {1001, 1, kW},  // OutBin
    {1002, 2, kW},  // OutPaper
    {1041, 3, kW},  // PaperSize
    {1003, 4, kW},  // FitToOutPaper
    {1004, 5, kW},  // Duplex
    {1005, 6, kY1},  // Usuzumi
    {1006, 7, kW},  // Staple
    {1042, 8, kW},  // Punch
    {1007, 9, kW},  // Res
    {1044, 10, kY1},  // Collate
    {1073, 10, kY1},  // DepartmentSort
    {1009, 11, kW},  // TT-Substitute
    {1010, 12, kY1},  // FormCreate
    {1011, 13, kY1},  // OverleyPrint
    {1012, 14, kT},  // FormName
    {1013, 15, kT},  // FormPath
    {1045, 16, kY1},  // DocumentMonitor
    {1046, 17, kT},  // JobID
    {1047, 18, kW},  // PrintUserName
    {1048, 19, kW},  // UserNamePos
    {1049, 20, kW},  // UserNameFont
    {1050, 21, kW},  // UserNameSize
    {1059, 22, kW},  // Copies
    {1060, 23, kW},  // MultiJobMode
    {1014, 24, kT},  // FaxToNAISEN
    {1015, 25, kT},  // FaxToGAISEN
    {1016, 26, kT},  // FaxToNumber
    {1017, 27, kT},  // FaxToName
    {1018, 28, kT},  // FaxToAddInfo
    {1019, 29, kT},  // FaxFromName
    {1020, 30, kT},  // FaxFromAddInfo
    {1021, 31, kT},  // FaxFromTelNum
    {1022, 32, kT},  // FaxFromFaxNum
    {1023, 33, kT},  // FaxTitle
    {1024, 34, kT},  // FaxComment
    {1025, 35, kT},  // FaxPageCount
    {1026, 36, kY1},  // FaxSendSheet
    {1027, 37, kW},  // FaxSheetLang
    {1028, 38, kW},  // FaxNameSuffix
    {1029, 39, kW},  // FaxAddInfoSuffix
    {1030, 40, kT},  // FaxTime
    {1031, 41, kW},  // FaxRes
    {1032, 42, kT},  // FaxAddSelfHeader
    {1033, 43, kW},  // FaxReport
    {1051, 44, kY1},  // FaxSendStyle
    {1052, 45, kT},  // FaxMultiSendName
    {1053, 46, kW},  // Nup
    {1054, 47, kW},  // OutBinEX
    {1055, 48, kW},  // OffsetCatch
    {1056, 49, kY1},  // ColorToBlack
    {1057, 50, kY1},  // PageSave
    {1058, 51, kY1},  // TonerSave
    {1043, 52, kR},  // FaxToNum
    {1017, 53, kR},  // FaxToName
    {1018, 54, kR},  // FaxToAddInfo
    {1019, 55, kR},  // FaxFromName
    {1020, 56, kR},  // FaxFromAddInfo
    {1021, 57, kR},  // FaxFromTelNum
    {1022, 58, kR},  // FaxFromFaxNum
    {1023, 59, kR},  // FaxTitle
    {1024, 60, kR},  // FaxComment
    {1052, 61, kR},  // FaxMultiSendName
    {1046, 62, kR},  // JobID
    {1063, 63, kW},  // Scale
    {1061, 64, kW},  // Orientation
    {1062, 65, kY1},  // PageRotate
    {1064, 66, kW},  // FormMake
    {1076, 67, kW},  // ColorMode
    {1078, 68, kW},  // PrintMode
    {1079, 69, kW},  // AdjustQuality
    {1080, 70, kW},  // QualityType
    {1081, 71, kW},  // IntentType
    {1066, 72, kW},  // NupOrientation
    {1067, 73, kW},  // PosterDivision
    {1068, 74, kYW},  // PosterTonbo
    {1069, 75, kW},  // BindingMargin
    {1070, 76, kT},  // BindingMarginPlace
    {1071, 77, kYW},  // AutoScale
    {1072, 78, kW},  // ImageArea
    {1074, 79, kW},  // PaperType
    {1075, 80, kW},  // OHPInsertSheetBin
    {1077, 81, kYW},  // VagueAuto
    {1082, 82, kT},  // AdjustObjectLightness
    {1083, 83, kT},  // AdjustObjectChroma
    {1084, 84, kT},  // AdjustObjectContrast
    {1085, 85, kT},  // AdjustColorLow
    {1086, 86, kT},  // AdjustColorMid
    {1087, 87, kT},  // AdjustColorHigh
    {1088, 88, kW},  // ProfileType
    {1089, 89, kW},  // ProfileWhitePoint
    {1090, 90, kW},  // ProfileGamma
    {1091, 91, kT},  // ICCProfileMonitorFile
    {1092, 92, kW},  // ICCProfileImage
    {1093, 93, kT},  // ICCProfileImageFile
    {1094, 94, kYW},  // TextGrayGuarantee
    {1095, 95, kYW},  // TextSmoothing
    {1100, 95, kYW},  // GraphSmoothing
    {1096, 96, kYW},  // TextColorToBlack
    {1097, 97, kYW},  // TextTrapping
    {1098, 98, kYW},  // GraphGrayGuarantee
    {1099, 99, kYW},  // GraphColorToBlack
    {1101, 101, kW},  // ImageAutoAdjust
    {1102, 102, kYW},  // ImageSmoothing
    {1103, 103, kYW},  // ImageEnhancement
    {1120, 104, kW},  // PageComposeType
    {1121, 105, kW},  // BookletDirection
    {1122, 106, kYW},  // BookletDivision
    {1123, 107, kW},  // BookletNumber
    {1124, 108, kYW},  // BookletMargin
    {1125, 109, kYW},  // BookletAutoScale
    {1126, 110, kW},  // BookletMarginValue
    {1104, 111, kYW},  // Graph0PathClose
    {1105, 112, kW},  // ImageCompress
    {1106, 113, kYW},  // GraphThinLine
    {1127, 114, kW},  // MixPageOrientation
    {1131, 115, kW},  // PrintType
    {1128, 116, kW},  // ConfidentialDocumentNameType
    {1129, 117, kW},  // CoverType
    {1130, 118, kW},  // CoverBin
    {1132, 119, kT},  // ConfidentialDocumentName
    {1133, 120, kYW},  // GraphicDisposal
    {1107, 121, kYW},  // EnvelopeRotate
    {1108, 122, kT},  // MNupNumber
    {1109, 123, kW},  // MNupDivision
    {1110, 124, kW},  // MNupOrient
    {1111, 125, kW},  // RenshaNum
    {1112, 126, kYW},  // OHPInsertSeet
    {1262, 126, kYW},  // OHPInsertSheet
    {1113, 127, kW},  // OHPInsertSeetType
    {1263, 127, kW},  // OHPInsertSheetType
    {1114, 128, kW},  // MsiOrient
    {1115, 129, kYW},  // TT-Bitmap
    {1116, 130, kW},  // RopProtect
    {1117, 131, kT},  // AdjustObjectColorBalance
    {1118, 132, kYW},  // ImageMode
    {1119, 133, kYW},  // SpAppSet
    {1134, 134, kD},  // SetDefault
    {1135, 135, kYW},  // FaceCover
    {1136, 136, kYW},  // ReverceCover
    {1137, 137, kYW},  // InsertSheetCover
    {1138, 138, kW},  // FaceCoverTray
    {1139, 139, kW},  // ReverceCoverTray
    {1140, 140, kW},  // InsertSheetTray
    {1141, 141, kT},  // InsertPaperPos
    {1142, 142, kW},  // InsertPaperManual
    {1143, 143, kW},  // InsertPaperKind
    {1144, 144, kW},  // InsertPaperManualDir
    {1145, 145, kW},  // InsertPaperInterposer
    {1146, 146, kW},  // InsertPaperInterposerDir
    {1147, 147, kYW},  // ImageDisposal
    {1148, 148, kYW},  // ColorCapability
    {1149, 149, kYW},  // Trapping
    {1150, 150, kYW},  // IroHenkan
    {1151, 151, kW},  // PrintPos
    {1152, 152, kW},  // PrintArea
    {1153, 153, kYW},  // PatternResolution
    {1154, 154, kT},  // FaxToShortNumber
    {1155, 155, kT},  // FaxSendEntryName
    {1156, 156, kW},  // FaxSendSheetType
    {1157, 157, kT},  // FaxSendFormName
    {1158, 158, kT},  // SintenBoxNumber
    {1159, 159, kT},  // SintenBoxPassword
    {1155, 160, kR},  // FaxSendEntryName
    {1160, 161, kT},  // FaxSendListFile
    {1161, 162, kW},  // ApplicationZoom
    {1162, 163, kYW},  // ApplicationZoomFlag
    {1163, 164, kYW},  // GuaranteePrintDocProp
    {1164, 165, kW},  // Rotate
    {1165, 166, kYW},  // UseSaddleStapler
    {1166, 167, kYW},  // EnableZFolding
    {1167, 168, kYW},  // EnableMixsizePrint
    {1168, 169, kW},  // OutputSelection
    {1169, 170, kW},  // NumOfPunchHoles
    {1170, 171, kW},  // BookletPartition
    {1171, 172, kW},  // KindOfTab
    {1172, 173, kW},  // Folding
    {1173, 174, kW},  // DirectionOfZFolding
    {1174, 175, kW},  // DirectionOfFolding
    {1175, 176, kYW},  // Zoom
    {1176, 177, kW},  // ColorToBlack2
    {1177, 178, kW},  // GrayH
    {1178, 179, kW},  // BannerPage
    {1179, 180, kW},  // AdjustPrintPosition
    {1180, 181, kW},  // HorizontalShift
    {1181, 182, kW},  // VerticalShift
    {1183, 183, kW},  // DelayedPrintHour
    {1184, 184, kW},  // DelayedPrintMinute
    {1182, 185, kW},  // PaperTypeForAPS
    {1185, 186, kW},  // GrayMode
    {1186, 187, kW},  // CompMode
    {1187, 188, kYW},  // ClipART
    {1188, 189, kW},  // ClipARTQuality
    {1189, 190, kYW},  // Yohaku
    {1190, 191, kW},  // Yohaku_left
    {1191, 192, kW},  // Yohaku_right
    {1192, 193, kW},  // Yohaku_top
    {1193, 194, kW},  // Yohaku_bottom
    {1194, 195, kT},  // HoseiV
    {1195, 196, kT},  // HoseiH
    {1196, 197, kYW},  // FormSpool
    {1197, 198, kYW},  // FormWatcher
    {1198, 199, kYW},  // Blackness
    {1401, 200, kYW},  // AdjustColorBalance
};
static_assert(std::size(kSlots) == 204);

constexpr bool SlotsInRange() {
  for (const SlotRow& r : kSlots)
    if (r.slot < 0 || r.slot >= kLegacySlotCount) return false;
  return true;
}
static_assert(SlotsInRange());

// Keywords accepted without a slot: nothing is done for them.
constexpr LONG kWordWithoutSlot[] = {1035, 1036, 1038};         // FaxSecretPWD, FaxSecretBin, FaxRelayID
constexpr LONG kYesNoWithoutSlot[] = {1008, 1034, 1037, 1039};  // CoverPage, FaxSecret, FaxRelay, FaxRelayReport
constexpr LONG kTextWithoutSlot[] = {1040};                     // FaxRelayNumbers

template <size_t N>
bool Listed(const LONG (&list)[N], LONG id) {
  for (LONG v : list)
    if (v == id) return true;
  return false;
}

int Call(PrnAPIEntry* entry, BYTE* devmode, int slot, LONG value, const char* text) {
  if (slot < 0 || !entry || !entry->slots[slot]) return 0;
  return entry->slots[slot](entry, devmode, value, text);
}

// Word keywords served only while another slot of the record is filled.
struct SlotNeed {
  LONG keyword;
  int slot;
};
constexpr SlotNeed kSlotNeeds[] = {{1144, 140}};  // InsertPaperManualDir beside InsertSheetTray

constexpr LONG kYes = 2900;
constexpr LONG kNo = 2901;

// Text keywords passed to their slot even when empty.
bool TakesEmptyText(int32_t family, LONG id) {
  if (id >= 1023 && id <= 1025) return true;  // FaxTitle, FaxComment, FaxPageCount
  return family == kFamilyRtn && ((id >= 1017 && id <= 1022) || id == 1052 || id == 1155);
}

const char* SetTraceFormat(int32_t family) {
  return family == kFamilyVeld ? "IN LO_Set: " : family == kFamilyRtn ? "IN LO_Set_RTN: " : "IN LO_Set_ZGB2: ";
}

bool OwnFamily(LegacyPrinterHandle* handle, int32_t family) {
  if (family == kFamilyVeld || handle->family == family) return true;
  ReportIf(handle->logFlags, kLevelError, 4331);
  return false;
}

int Fail(DWORD error) {
  SetLastError(error);
  return 0;
}

// The setting string as the trace shows it: the value of a password keyword is starred out. Each colon ends
// a keyword that runs from the last comma or colon before it, so a keyword the loop reads as a value's
// follower is looked at too.
std::string TracedSettings(const char* text) {
  std::string s = text;
  size_t keywordAt = 0;
  for (size_t at = 0; at < s.size(); ++at) {
    if (s[at] == ',') keywordAt = at + 1;
    if (s[at] != ':') continue;
    std::string keyword = s.substr(keywordAt, at - keywordAt);
    TrimBlanks(keyword);
    keywordAt = at + 1;
    if (!IsPasswordKeyword(LookupKeywordId(keyword.c_str(), kKeywordSettable))) continue;
    size_t i = at + 1;
    const bool quoted = i < s.size() && s[i] == '"';
    if (quoted) ++i;
    for (; i < s.size() && (quoted ? s[i] != '"' : s[i] != ','); ++i) s[i] = '*';
    at = i - 1;
  }
  return s;
}

// The setting loop of a family.
int SetLoop(LegacyPrinterHandle* handle, const char* text, int32_t family) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  if (!OwnFamily(handle, family)) return 0;
  DWORD flags = handle->logFlags;
  if (!text || !*text) {
    ReportIf(flags, kLevelError, 4308);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if (flags & kLogTrace) LegacyDebugLine(flags, std::string(SetTraceFormat(family)) + TracedSettings(text));
  PrnAPIEntry* entry = handle->entry;
  if (!entry) return Fail(ERROR_INVALID_DATA);
  MakeLegacyHandleCurrent(handle);
  BYTE* dm = handle->workDevmode;
  bool applied = false;
  const char* p = text;
  while (*p) {
    LONG id = 0;
    const char* next = ParseSetKeyword(p, &id, flags);
    if (!next) return Fail(GetLibraryLastError());
    p = next;
    if (id == 0) continue;
    if (family != kFamilyRtn && !IsKeywordAllowedForFamily(family, id)) return 0;
    LONG kind = GetKeywordValueKind(id);
    int result = 1;
    BOOL valid = FALSE;
    bool called = false;
    switch (kind) {
      case kKindWord:
      case kKindYesNo: {
        LONG value = 0;
        next = ParseKeywordValue(id, p, &value, &valid);
        if (next && valid) {
          result = kind == kKindWord ? CallEnumSlot(entry, dm, id, value) : CallYesNoSlot(entry, dm, id, value);
          called = true;
        }
        break;
      }
      case kKindText: {
        std::string value;
        bool faxNumber = family != kFamilyZgb && id >= 1014 && id <= 1016;
        next = faxNumber ? ParseFaxNumberValue(id, p, value, &valid) : ParseTextValue(id, p, value, &valid);
        if (next && !valid && family != kFamilyZgb && TakesEmptyText(family, id)) valid = TRUE;
        if (next && valid) {
          result = CallTextSlot(entry, dm, id, value.c_str());
          called = true;
        }
        break;
      }
      case kKindNoValue:
        next = p;
        result = CallSetDefaultSlot(entry, dm, id);
        called = true;
        break;
      default:
        continue;  // not served: the value text is read as the next keyword
    }
    if (!next) {
      ReportIf(flags, kLevelWarning, 4349);
      return Fail(ERROR_INVALID_PARAMETER);
    }
    p = next;
    if (!called) {
      if (family == kFamilyZgb) {
        ReportIf(flags, kLevelWarning, 4349);
        return Fail(ERROR_INVALID_PARAMETER);
      }
      continue;
    }
    if (!result) return Fail(GetLibraryLastError());
    applied = true;
  }
  if (family == kFamilyRtn && !applied) return Fail(GetLibraryLastError());
  return 1;
}

int ResetLoop(LegacyPrinterHandle* handle, const char* list, int32_t family) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  if (!OwnFamily(handle, family)) return 0;
  DWORD flags = handle->logFlags;
  if (!list || !*list) {
    ReportIf(flags, kLevelError, 4308);
    return Fail(ERROR_INVALID_PARAMETER);
  }
  if ((flags & kLogTrace) && family != kFamilyZgb)
    LegacyDebugLine(flags, std::string(family == kFamilyVeld ? "IN LO_Reset: " : "IN LO_Reset_RTN: ") + list);
  PrnAPIEntry* entry = handle->entry;
  if (!entry) return Fail(ERROR_INVALID_DATA);
  MakeLegacyHandleCurrent(handle);
  const char* p = list;
  while (*p) {
    LONG id = 0;
    const char* next = ParseResetKeyword(p, &id, flags);
    if (!next) return Fail(GetLibraryLastError());
    p = next;
    int result = family == kFamilyZgb ? CallResetJobIdSlot(entry, handle->workDevmode, id)
                                      : CallResetSlot(entry, handle->workDevmode, id);
    if (!result) return Fail(GetLibraryLastError());
  }
  return 1;
}

}  // namespace

int FindKeywordSlot(LONG keywordId, SlotUse use) {
  for (const SlotRow& r : kSlots) {
    if (r.keyword != keywordId) continue;
    switch (use) {
      case SlotUse::kWord: if (r.use == kW) return r.slot; break;
      case SlotUse::kYesNo: if (r.use == kY1 || r.use == kYW) return r.slot; break;
      case SlotUse::kText: if (r.use == kT) return r.slot; break;
      case SlotUse::kReset: if (r.use == kR) return r.slot; break;
      case SlotUse::kSetDefault: if (r.use == kD) return r.slot; break;
    }
  }
  return -1;
}

int CallEnumSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId, LONG value) {
  if (Listed(kWordWithoutSlot, keywordId)) return 1;
  for (const SlotNeed& n : kSlotNeeds)
    if (n.keyword == keywordId && (!entry || !entry->slots[n.slot])) return 0;
  return Call(entry, devmode, FindKeywordSlot(keywordId, SlotUse::kWord), value, nullptr);
}

int CallYesNoSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId, LONG value) {
  if (value != kYes && value != kNo) {
    SetLibraryLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (Listed(kYesNoWithoutSlot, keywordId)) return 1;
  for (const SlotRow& r : kSlots)
    if (r.keyword == keywordId && (r.use == kY1 || r.use == kYW))
      return Call(entry, devmode, r.slot, r.use == kY1 ? (value == kYes ? 1 : 0) : value, nullptr);
  return 0;
}

int CallTextSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId, const char* text) {
  if (Listed(kTextWithoutSlot, keywordId)) return 1;
  return Call(entry, devmode, FindKeywordSlot(keywordId, SlotUse::kText), 0, text);
}

int CallSetDefaultSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId) {
  return Call(entry, devmode, FindKeywordSlot(keywordId, SlotUse::kSetDefault), 0, nullptr);
}

int CallResetSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId) {
  return Call(entry, devmode, FindKeywordSlot(keywordId, SlotUse::kReset), 0, nullptr);
}

int CallResetJobIdSlot(PrnAPIEntry* entry, BYTE* devmode, LONG keywordId) {
  return keywordId == 1046 ? CallResetSlot(entry, devmode, keywordId) : 0;
}

int LO_Set(LegacyPrinterHandle* handle, const char* text) { return SetLoop(handle, text, kFamilyVeld); }
int LO_Set_RTN(LegacyPrinterHandle* handle, const char* text) { return SetLoop(handle, text, kFamilyRtn); }
int LO_Set_ZGB2(LegacyPrinterHandle* handle, const char* text) { return SetLoop(handle, text, kFamilyZgb); }
int LO_Reset(LegacyPrinterHandle* handle, const char* list) { return ResetLoop(handle, list, kFamilyVeld); }
int LO_Reset_RTN(LegacyPrinterHandle* handle, const char* list) { return ResetLoop(handle, list, kFamilyRtn); }
int LO_Reset_ZGB2(LegacyPrinterHandle* handle, const char* list) { return ResetLoop(handle, list, kFamilyZgb); }

int LO_SetDispatch(LegacyPrinterHandle* handle, const char* text) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  switch (handle->family) {
    case kFamilyVeld: return LO_Set(handle, text);
    case kFamilyRtn: return LO_Set_RTN(handle, text);
    case kFamilyZgb: return LO_Set_ZGB2(handle, text);
    default: return RefuseUnknownFamily(handle->logFlags);
  }
}

int LO_ResetDispatch(LegacyPrinterHandle* handle, const char* list) {
  if (!CheckLegacyHandleAndReport(handle)) return 0;
  switch (handle->family) {
    case kFamilyVeld: return LO_Reset(handle, list);
    case kFamilyRtn: return LO_Reset_RTN(handle, list);
    case kFamilyZgb: return LO_Reset_ZGB2(handle, list);
    default: return RefuseUnknownFamily(handle->logFlags);
  }
}
