// The value tables and fields of the Quorvel status record (driver value -> interface code).
#pragma once

#include <array>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"

namespace quorvel {

inline constexpr LONG kAnyItem = kValueMapAny;

// Driver values 0 to N - 1 as the codes 1 to N.
template <size_t N>
constexpr std::array<ValueMapEntry, N> Shifted() {
  std::array<ValueMapEntry, N> rows{};
  for (size_t v = 0; v < N; ++v) rows[v] = {static_cast<LONG>(v), 0, static_cast<LONG>(v + 1), 0};
  return rows;
}
inline constexpr auto kShift2 = Shifted<2>();
inline constexpr auto kShift3 = Shifted<3>();
inline constexpr auto kShift4 = Shifted<4>();
inline constexpr auto kShift5 = Shifted<5>();
inline constexpr auto kShift6 = Shifted<6>();
inline constexpr auto kShift10 = Shifted<10>();
inline constexpr auto kShift19 = Shifted<19>();

inline constexpr ValueMapEntry TblQuorvelYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry TblQuorvelFaceCoverStatus[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry TblQuorvelBackCoverStatus[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry TblQuorvelInsertSheetStatus[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};

inline constexpr ValueMapEntry TblQuorvelLayoutStatus[] = {
    {1, kAnyItem, 1, 0}, {2, 1, 2, 0},   {2, 2, 3, 0},   {4, 3, 4, 0},   {4, 4, 5, 0},   {4, 5, 6, 0},
    {4, 6, 7, 0},        {8, 3, 8, 0},   {8, 4, 9, 0},   {8, 5, 10, 0},  {8, 6, 11, 0},  {9, 3, 20, 0},
    {9, 4, 21, 0},       {9, 5, 22, 0},  {9, 6, 23, 0},  {16, 3, 12, 0}, {16, 4, 13, 0}, {16, 5, 14, 0},
    {16, 6, 15, 0},      {32, 3, 16, 0}, {32, 4, 17, 0}, {32, 5, 18, 0}, {32, 6, 19, 0},
};
inline constexpr ValueMapEntry TblQuorvelPaperSourceStatus[] = {
    {7, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 12, 0},
    {11, 0, 8, 0},   {268, 0, 18, 0}, {264, 0, 19, 0}, {273, 0, 8, 0},  {274, 0, 8, 0},  {275, 0, 8, 0},
    {276, 0, 18, 0}, {283, 0, 8, 0},  {284, 0, 20, 0}, {261, 0, 4, 0},  {262, 0, 5, 0},
};
inline constexpr ValueMapEntry TblQuorvelOffsetStatus[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {0, 1, 5, 0}, {0, 2, 6, 0},
};
inline constexpr ValueMapEntry TblQuorvelPrintTypeStatus[] = {
    {0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {4, 0, 5, 0}, {5, 0, 6, 0}, {0, 1, 7, 0},
};

// A staple or punch code and its codes for orientation 1 and 2 (equal ones make one row of any orientation).
struct PositionCodes {
  LONG code, portrait, landscape;
};
inline constexpr PositionCodes kStapleCodes[] = {
    {0, 1, 1},       {771, 4, 6},     {259, 2, 3},     {257, 6, 5},     {260, 3, 7},     {1028, 5, 8},
    {516, 7, 9},     {514, 8, 4},     {515, 9, 2},     {1542, 10, 10},  {1799, 11, 11},  {774, 16, 16},
    {5638, 30, 30},  {5895, 31, 31},  {2827, 17, 18},  {2313, 18, 19},  {3084, 19, 20},  {2570, 20, 17},
    {4867, 24, 26},  {4355, 22, 23},  {4353, 26, 25},  {4356, 23, 27},  {5124, 25, 28},  {4612, 27, 29},
    {4610, 28, 24},  {4611, 29, 22},  {4870, 21, 21},
};
inline constexpr PositionCodes kPunchCodes[] = {
    {0, 1, 1}, {771, 2, 4}, {1028, 3, 5}, {257, 4, 3}, {514, 5, 2}, {1542, 6, 6},
};
constexpr size_t PositionRows(std::span<const PositionCodes> codes) {
  size_t n = 0;
  for (const PositionCodes& c : codes) n += c.portrait == c.landscape ? 1 : 2;
  return n;
}
// The pair table over (code, orientation); `turned` exchanges the two orientations.
template <const auto& Codes, bool Turned>
constexpr auto PositionTable() {
  std::array<ValueMapEntry, PositionRows(Codes)> rows{};
  size_t at = 0;
  for (const PositionCodes& c : Codes) {
    if (c.portrait == c.landscape) {
      rows[at++] = {c.code, kAnyItem, c.portrait, 0};
      continue;
    }
    rows[at++] = {c.code, 1, Turned ? c.landscape : c.portrait, 0};
    rows[at++] = {c.code, 2, Turned ? c.portrait : c.landscape, 0};
  }
  return rows;
}
inline constexpr auto TblQuorvelStapleStatus = PositionTable<kStapleCodes, false>();
inline constexpr auto TblQuorvelStapleStatusTurned = PositionTable<kStapleCodes, true>();
inline constexpr auto TblQuorvelPunchStatus = PositionTable<kPunchCodes, false>();
inline constexpr auto TblQuorvelPunchStatusTurned = PositionTable<kPunchCodes, true>();
static_assert(TblQuorvelStapleStatus.size() == 47 && TblQuorvelPunchStatus.size() == 10);

inline constexpr ValueMapEntry TblQuorvelTonerSaveStatus[] = {{1, 2, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry TblQuorvelCoverTrayStatus[] = {
    {1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},  {274, 0, 8, 0},
    {268, 0, 18, 0}, {273, 0, 8, 0}, {275, 0, 8, 0}, {276, 0, 18, 0}, {264, 0, 21, 0},
};
inline constexpr ValueMapEntry TblQuorvelSaddleStatus[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 1, 0}};
inline constexpr ValueMapEntry TblQuorvelTabKindStatus[] = {{0, 0, 1, 0}, {1, 0, 4, 0}};
inline constexpr ValueMapEntry TblQuorvelFoldStatus[] = {
    {0, 0, 1, 0}, {4, 0, 5, 0}, {5, 1, 6, 0}, {7, 2, 8, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
};
inline constexpr const auto& TblQuorvelDashedLineStatus = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry TblQuorvelTabPrintStatus[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
inline constexpr ValueMapEntry TblQuorvelSeparatorSheetStatus[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {274, 0, 9, 0}, {268, 0, 10, 0}, {273, 0, 9, 0}, {275, 0, 9, 0}, {276, 0, 10, 0}, {264, 0, 12, 0},
};
inline constexpr ValueMapEntry TblQuorvelFaceUpDownStatus[] = {
    {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 5, 0}, {3, 0, 3, 0}, {4, 0, 4, 0},
};

// The status fields before the staple and punch positions, and from the toner save on, in writing order.
inline constexpr RecordField kStatusLeadFields[] = {
    {16, 295, 264, TblQuorvelLayoutStatus},
    {18, 295, 264, TblQuorvelLayoutStatus},
    {24, 265, 0, TblQuorvelPaperSourceStatus},
    {32, 331, 4121, TblQuorvelOffsetStatus},
    {70, 334, 336, TblQuorvelPrintTypeStatus},
};
inline constexpr RecordField kStatusFields[] = {
    {224, 488, 8197, TblQuorvelTonerSaveStatus},
    {228, 500, 0, TblQuorvelYesNo},
    {252, 404, 0, TblQuorvelFaceCoverStatus},
    {254, 405, 0, TblQuorvelBackCoverStatus},
    {256, 406, 0, TblQuorvelInsertSheetStatus},
    {258, 407, 0, TblQuorvelCoverTrayStatus},
    {260, 408, 0, TblQuorvelCoverTrayStatus},
    {262, 409, 0, TblQuorvelCoverTrayStatus},
};
// The twenty insert positions as they are, from +266.
using status_fields::kInsertPositionFields;
inline constexpr RecordField kStatusTailFields[] = {
    {338, 4112, 0, TblQuorvelSaddleStatus},
    {340, 497, 0, TblQuorvelYesNo},
    {342, 498, 0, TblQuorvelYesNo},
    {346, 445, 0, kShift3},
    {350, 447, 0, TblQuorvelTabKindStatus},
    {352, 4097, 4112, TblQuorvelFoldStatus},
    {354, 4098, 0, kShift2},
    {356, 4099, 0, kShift2},
    {1048, 4111, 0, kShift2},
    {1052, 505, 0, TblQuorvelYesNo},
    {1086, 963, 0, TblQuorvelYesNo},
    {1088, 968, 0, TblQuorvelYesNo},
    {1090, 4114, 0, TblQuorvelDashedLineStatus},
    {1092, 4120, 0, TblQuorvelTabPrintStatus},
    {1112, 4116, 0, TblQuorvelSeparatorSheetStatus},
    {1114, 4118, 0, kShift6},
    {1116, 4115, 0, kShift19},
    {1118, 4117},
    {2876, 4124, 0, {}, 4},
    {1138, 4122},
    {1140, 4119},
    {1146, 974, 0, TblQuorvelYesNo},
    {1150, 975, 0, TblQuorvelYesNo},
    {1154, 976, 0, TblQuorvelYesNo},
    {1152, 4126, 0, kShift5},
    {1156, 4127, 0, kShift3},
    {1158, 4128},
    {1160, 4129},
    {1164, 8193, 0, TblQuorvelYesNo},
    {1168, 8194, 0, TblQuorvelYesNo},
    {1172, 8196, 0, TblQuorvelYesNo},
    {1166, 8198, 0, kShift4},
    {1176, 8232, 0, kShift2},
    {1178, 8233, 0, kShift2},
    {1180, 8229, 0, TblQuorvelYesNo},
    {2880, 8230, 0, {}, 4},
    {2884, 8231, 0, {}, 4},
    {1182, 8235, 0, TblQuorvelYesNo},
    {1184, 8234, 0, TblQuorvelFaceUpDownStatus},
    {1186, 8242, 0, kShift4},
    {1192, 8277, 0, kShift3},
    {1194, 8278},
    {1272, 987, 0, TblQuorvelYesNo},
    {1274, 4135, 0, kShift10},
    {1276, 4136, 0, kShift2},
    {1278, 4137, 0, kShift2},
};
// What the common status method fills that this model does not offer.
inline constexpr size_t kStatusClearedWords[] = {52,  90,  92,  98,  100, 104, 106, 108, 118, 120, 122, 124,
                                                 136, 138, 140, 144, 146, 148, 152, 154, 156, 182, 184, 186,
                                                 188, 190, 192, 194, 196, 198, 200, 206, 208, 236, 320, 908};
inline constexpr ByteRange kStatusClearedRanges[] = {{520, 649}, {650, 779}};


// ---- the device record

inline constexpr ValueMapEntry TblQuorvelBigTray[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 3, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry TblQuorvelBigTray1542[] = {{0, 0, 2, 0}, {2, 0, 4, 0}, {4, 0, 5, 0}};
inline constexpr ValueMapEntry TblQuorvelJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry TblQuorvelFinisherTray[] = {{0, 0, 2, 0}, {12, 0, 8, 0}};
inline constexpr ValueMapEntry TblQuorvelSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                        {5, 0, 6, 0}};
inline constexpr const auto& TblQuorvelCopyDefaultSource = record_maps::kCopySource;
inline constexpr ValueMapEntry TblQuorvelPunchHoleSetting[] = {{0, 0, 5, 0}, {2, 0, 1, 0}, {4, 0, 6, 0}};
inline constexpr const auto& TblQuorvelMinLength = record_maps::kPasswordLength;
inline constexpr ValueMapEntry TblQuorvelTwoSidedTrimmer[] = {{0, 0, 2, 0}, {2, 0, 3, 0}};

// Read back into the record (the other options are the common method's).
inline constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, TblQuorvelJobOwner},
    {336, 807, 0, TblQuorvelFinisherTray},
    {340, 1037, 0, TblQuorvelSubstTray},
    {400, 1055, 0, TblQuorvelCopyDefaultSource},
    {408, 1058, 0, TblQuorvelPunchHoleSetting},
    {904, 804, 0, kShift5},
    {910, 1067, 0, kShift2},
    {912, 1068, 0, kShift2},
    {914, 1072, 0, TblQuorvelYesNo},
    {916, 1074, 0, TblQuorvelYesNo},
    {918, 1076, 0, TblQuorvelYesNo},
    {920, 1069, 0, kShift2},
    {922, 1073, 0, TblQuorvelYesNo},
    {924, 1075, 0, TblQuorvelYesNo},
    {926, 1077, 0, TblQuorvelYesNo},
    {928, 1087, 0, kShift2},
    {930, 1082, 0, TblQuorvelJobOwner},
    {932, 1062},
    {944, 806, 0, kShift2},
    {954, 1107, 0, TblQuorvelYesNo},
    {956, 1108, 0, kShift3},
    {958, 811, 0, TblQuorvelMinLength},
    {960, 812, 0, kShift3},
    {982, 823, 0, TblQuorvelYesNo},
    {984, 824, 0, TblQuorvelYesNo},
    {994, 828, 0, TblQuorvelYesNo},
    {1014, 9491, 0, TblQuorvelYesNo},
    {1026, 834, 0, TblQuorvelTwoSidedTrimmer},
    {1028, 835, 0, TblQuorvelYesNo},
};
inline constexpr RecordTextField kDeviceTextReads[] = {
    {804, 17, 1063},   {1368, 34, 1070},  {1402, 26, 1083},  {1442, 18, 1085},  {1460, 34, 1071},
    {1494, 26, 1084},  {1534, 18, 1086},  {2016, 129, 1052}, {2145, 129, 1056}, {2274, 129, 1065},
    {2403, 129, 1064}, {2532, 65, 1117},  {2597, 65, 1118},  {2662, 65, 1119},
};
inline constexpr FixedWord kDeviceFixed[] = {{270, 1}, {272, 1}, {284, 1}, {286, 1}, {290, 1}, {902, 5}, {772, 12}};
inline constexpr size_t kDeviceClearedWords[] = {276, 278, 282, 288, 296, 298, 300, 302, 314, 316, 318,
                                                 332, 334, 358, 360, 374, 380, 386, 392, 394, 396, 398,
                                                 402, 410, 412, 414, 764, 766, 768, 770};
// The common method's short copies of 1052 and 1056 (given in the long fields instead) and of 1065 and 1064.
inline constexpr ByteRange kDeviceClearedRanges[] = {{715, 738}, {821, 837}, {739, 762}, {838, 854}};

// Written from the record, each traced; the large-capacity option by model id first.
inline constexpr DeviceField kBigTrayWrite[] = {{"sBigTray", 294, 810, TblQuorvelBigTray}};
inline constexpr DeviceField kBigTray1542Write[] = {{"sBigTray", 294, 810, TblQuorvelBigTray1542}};
inline constexpr DeviceField kDeviceWrites[] = {
    {"sJobOwner", 328, 1031, TblQuorvelJobOwner},
    {"sAppLink", 330, 1028, TblQuorvelYesNo},
    {"sFinisherTray", 336, 807, TblQuorvelFinisherTray},
    {"sSubstTray", 340, 1037, TblQuorvelSubstTray},
    {"sMetafileSpooling", 342, 1026, TblQuorvelYesNo},
    {"sInterposer", 376, 782, TblQuorvelYesNo},
    {"sHeaderPrintSetting", 378, 1042, TblQuorvelYesNo},
    {"sSendMail", 384, 1050, TblQuorvelYesNo},
    {"sCopyDefaultSource", 400, 1055, TblQuorvelCopyDefaultSource},
    {"sFoldedPaperTray", 404, 793, TblQuorvelYesNo},
    {"sBookletTray", 406, 794, TblQuorvelYesNo},
    {"sPanchHoleSetting", 408, 1058, TblQuorvelPunchHoleSetting},
    {"sPaperSizeGroup", 904, 804, kShift5},
    {"sAccountMode", 910, 1067, kShift2},
    {"sAccountPopUpAdmin", 912, 1068, kShift2},
    {"sAccountBeforeSettingAdmin", 914, 1072, TblQuorvelYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, TblQuorvelYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, TblQuorvelYesNo},
    {"sAccountPopUpUser", 920, 1069, kShift2},
    {"sAccountBeforeSettingUser", 922, 1073, TblQuorvelYesNo},
    {"sUserIDAsteriskUser", 924, 1075, TblQuorvelYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, TblQuorvelYesNo},
    {"sUserIDType", 928, 1087, kShift2},
    {"sJobOwnerUser", 930, 1082, TblQuorvelJobOwner},
    {"s8K16KSize", 944, 806, kShift2},
    {"sEnableJBA", 954, 1107, TblQuorvelYesNo},
    {"sDefaultJBAType", 956, 1108, kShift3},
    {"sMinLengthPassword", 958, 811, TblQuorvelMinLength},
    {"sCustomizeUserPrompt", 960, 812, kShift3},
    {"sHCS", 982, 823, TblQuorvelYesNo},
    {"sAllowPaperTypeLimit", 984, 824, TblQuorvelYesNo},
    {"sTrimmerSquareFold", 994, 828, TblQuorvelYesNo},
    {"sRemoveAppNameFromDocName", 1014, 9491, TblQuorvelYesNo},
    {"sTwoSidedTrimmer", 1026, 834, TblQuorvelTwoSidedTrimmer},
    {"sAllowTabStockLimit", 1028, 835, TblQuorvelYesNo},
};
// Texts measured inside their fields, with their longest length.
inline constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 32},  {550, 129, 1051, 128}, {679, 36, 1054, 32},  {774, 25, 1033, 24},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24},  {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
    {2532, 65, 1117, 64}, {2597, 65, 1118, 64},  {2662, 65, 1119, 64},
};
// Five passwords: a new value, else the stored form; both empty clear them.
inline constexpr DevicePassword kDevicePasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},   {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128},
    {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128}, {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

}  // namespace quorvel
