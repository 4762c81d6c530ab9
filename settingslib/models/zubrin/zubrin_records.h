// The status and device records of CQvDdmZubrin as field lists by byte offset, its password pairs and the papers
// that margins are checked against.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"
#include "settingslib/rules/status_count_kit.h"

namespace zubrin {

inline constexpr LONG kAnyDriver = kValueMapAny;

// Driver value v -> interface code v + 1, for v from 0 to N.
template <LONG N>
inline constexpr auto kPlusOne = [] {
  std::array<ValueMapEntry, N + 1> rows{};
  for (LONG v = 0; v <= N; ++v) rows[v] = {v, 0, v + 1, 0};
  return rows;
}();
// Each password length as it is, both ways.
using record_maps::kPasswordLength;

// ---- print status: driver value (or pair) -> interface code

inline constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kTwo[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
// Pages per sheet and page order.
inline constexpr ValueMapEntry kNup[] = {
    {1, kAnyDriver, 1, 0}, {2, 1, 2, 0},   {2, 2, 3, 0},   {4, 3, 4, 0},   {4, 4, 5, 0},   {4, 5, 6, 0},
    {4, 6, 7, 0},          {8, 3, 8, 0},   {8, 4, 9, 0},   {8, 5, 10, 0},  {8, 6, 11, 0},  {9, 3, 20, 0},
    {9, 4, 21, 0},         {9, 5, 22, 0},  {9, 6, 23, 0},  {16, 3, 12, 0}, {16, 4, 13, 0}, {16, 5, 14, 0},
    {16, 6, 15, 0},        {32, 3, 16, 0}, {32, 4, 17, 0}, {32, 5, 18, 0}, {32, 6, 19, 0},
};
inline constexpr ValueMapEntry kColorMode[] = {{2, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 3, 0}, {3, 0, 3, 0},
                                               {4, 0, 4, 0}, {5, 0, 4, 0}, {6, 0, 4, 0}, {7, 0, 4, 0},
                                               {8, 0, 4, 0}, {9, 0, 4, 0}};
// Print type and form creation.
inline constexpr ValueMapEntry kPrintType[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                               {4, 0, 5, 0}, {5, 0, 6, 0}, {0, 1, 7, 0}};
// Colour adjustment and its companion item.
inline constexpr ValueMapEntry kAdjustQuality[] = {{2, 0, 1, 0}, {3, 1, 2, 0}, {1, 1, 3, 0}, {4, 1, 4, 0}};
// Toner saving on/off and level.
inline constexpr ValueMapEntry kTonerSave[] = {{1, 2, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kTray[] = {{1, 0, 2, 0},   {3, 0, 3, 0},   {2, 0, 4, 0},   {257, 0, 5, 0},
                                          {4, 0, 6, 0},   {11, 0, 8, 0},  {273, 0, 8, 0}, {264, 0, 21, 0},
                                          {274, 0, 8, 0}, {283, 0, 8, 0}, {261, 0, 4, 0}, {262, 0, 5, 0},
                                          {268, 0, 18, 0}};
inline constexpr ValueMapEntry kNIERange[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
inline constexpr const auto& kDashedLine = record_maps::kDashedLineCycle;
inline constexpr ValueMapEntry kSeparator[] = {{0, 0, 1, 0},   {1, 0, 2, 0},   {3, 0, 3, 0},
                                               {2, 0, 4, 0},   {257, 0, 5, 0}, {4, 0, 6, 0},
                                               {261, 0, 4, 0}, {262, 0, 5, 0}, {11, 0, 9, 0}};

inline constexpr RecordField kStatusFieldsBefore[] = {
    {16, 295, 264, kNup},
    {18, 295, 264, kNup},
    {98, 270, 0, kColorMode},
    {70, 334, 336, kPrintType},
    {104, 293, 8201, kAdjustQuality},
    {224, 488, 8197, kTonerSave},
    {228, 500, 0, kYesNo},
    {252, 404, 0, kYesNo},
    {254, 405, 0, kYesNo},
    {256, 406, 0, kYesNo},
    {258, 407, 0, kTray},
    {260, 408, 0, kTray},
    {262, 409, 0, kTray},
};
// Insert-sheet page positions 1 to 20 at 266 to 304, as they are; at 264 how many hold a page (2 or more).
inline constexpr size_t kInsertCountAt = 264;
inline constexpr size_t kInsertPositionsAt = 266;
using status_fields::kInsertPositionFields;
inline constexpr RecordField kStatusFieldsAfter[] = {
    {1048, 4111, 0, kTwo},
    {1052, 505, 0, kYesNo},
    {1062, 553, 0, kPlusOne<3>},
    {1080, 554, 0, kNIERange},
    {1086, 963, 0, kYesNo},
    {1088, 968, 0, kYesNo},
    {1090, 4114, 0, kDashedLine},
    {1112, 4116, 0, kSeparator},
    {1114, 4118, 0, kPlusOne<5>},
    {1116, 4115, 0, kPlusOne<18>},
    {1142, 4123, 0, kPlusOne<2>},
    {1162, 979, 0, kYesNo},
    {1164, 8193, 0, kYesNo},
    {1168, 8194, 0, kYesNo},
    {1170, 977, 0, kYesNo},
    {1172, 8196, 0, kYesNo},
    {1166, 8198, 0, kPlusOne<3>},
    {1180, 8229, 0, kYesNo},
    {2880, 8230, 0, {}, 4},
    {2884, 8231, 0, {}, 4},
    {1182, 8235, 0, kYesNo},
    {1186, 8242, 0, kPlusOne<3>},
    {1188, 8240, 0, kPlusOne<5>},
    {1190, 8241, 0, kPlusOne<1>},
    {1192, 8277, 0, kPlusOne<2>},
};
inline constexpr auto kStatusFields =
    words::Rows(words::Rows(kStatusFieldsBefore, kInsertPositionFields), kStatusFieldsAfter);
// Features of the common record that this model lacks.
inline constexpr size_t kStatusCleared[] = {32,  52,  64,  66,  68,  88,  90,  92,   94,  190, 192, 194,
                                            196, 198, 200, 208, 236, 1138, 356, 340, 354, 1176};
inline constexpr ByteRange kStatusClearedRanges[] = {{2876, 2879}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusClearedRanges};

// ---- device record: driver value <-> interface code

inline constexpr ValueMapEntry kThree[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kTrayModuleCodes[] = {{0, 0, 2, 0}, {1, 0, 3, 0}};
inline constexpr ValueMapEntry kRestrict[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
using record_maps::kCopySource;

// Duplex unit, duplex and hard disk are always fitted.
inline constexpr FixedWord kDeviceFixed[] = {{270, 1}, {272, 1}, {290, 1}};
inline constexpr RecordField kDeviceReads[] = {
    {328, 1031, 0, kJobOwner},    {340, 1037, 0, kSubstTray},    {902, 805, 0, kTrayModuleCodes},
    {910, 1067, 0, kTwo},         {912, 1068, 0, kTwo},          {914, 1072, 0, kYesNo},
    {916, 1074, 0, kYesNo},       {918, 1076, 0, kYesNo},        {920, 1069, 0, kTwo},
    {922, 1073, 0, kYesNo},       {924, 1075, 0, kYesNo},        {926, 1077, 0, kYesNo},
    {928, 1087, 0, kTwo},         {930, 1082, 0, kJobOwner},     {952, 1106, 0, kRestrict},
    {954, 1107, 0, kYesNo},       {956, 1108, 0, kThree},        {958, 811, 0, kPasswordLength},
    {960, 812, 0, kThree},        {1014, 9491, 0, kYesNo},       {400, 1055, 0, kCopySource},
};
inline constexpr RecordTextField kDeviceTextReads[] = {
    {804, 17, 1063},   {1368, 34, 1070},  {1402, 26, 1083},  {1460, 34, 1071},  {1494, 26, 1084},  {2532, 65, 1117},
    {2597, 65, 1118},  {2662, 65, 1119},  {1442, 18, 1085},  {1534, 18, 1086},  {2403, 129, 1064}, {2274, 129, 1065},
};
// Options that this model does not have.
inline constexpr size_t kDeviceCleared[] = {276, 278, 282, 284, 286, 288, 294, 296, 298, 300, 302, 314, 316,
                                            318, 332, 334, 336, 374, 376, 380, 392, 394, 396, 398, 402, 404,
                                            406, 408, 410, 412, 414, 764, 766, 768, 770, 772, 358, 360, 386};
inline constexpr StatusSpec kDevice{kDeviceReads, kDeviceTextReads, kDeviceCleared, {}, kDeviceFixed};

// The fields that SetDeviceInfo writes, in order.
inline constexpr DeviceField kDeviceWrites[] = {
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sAppLink", 330, 1028, kYesNo},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kYesNo},
    {"sHeaderPrintSetting", 378, 1042, kYesNo},
    {"sSendMail", 384, 1050, kYesNo},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sTrayModuleSelect", 902, 805, kTrayModuleCodes},
    {"sAccountMode", 910, 1067, kTwo},
    {"sAccountPopUpAdmin", 912, 1068, kTwo},
    {"sAccountBeforeSettingAdmin", 914, 1072, kYesNo},
    {"sUserIDAsteriskAdmin", 916, 1074, kYesNo},
    {"sAccountIDAsteriskAdmin", 918, 1076, kYesNo},
    {"sAccountPopUpUser", 920, 1069, kTwo},
    {"sAccountBeforeSettingUser", 922, 1073, kYesNo},
    {"sUserIDAsteriskUser", 924, 1075, kYesNo},
    {"sAccountIDAsteriskUser", 926, 1077, kYesNo},
    {"sUserIDType", 928, 1087, kTwo},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sRestrictColorMode", 952, 1106, kRestrict},
    {"sEnableJBA", 954, 1107, kYesNo},
    {"sDefaultJBAType", 956, 1108, kThree},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThree},
    {"sRemoveAppNameFromDocName", 1014, 9491, kYesNo},
};
// Texts measured inside their fields: one without its zero there is too long.
inline constexpr DeviceText kDeviceTexts[] = {
    {416, 36, 1025, 32},  {550, 129, 1051, 128}, {679, 36, 1054, 32},  {774, 25, 1033, 24},
    {1368, 34, 1070, 32}, {1402, 26, 1083, 24},  {1460, 34, 1071, 32}, {1494, 26, 1084, 24},
    {2532, 65, 1117, 64}, {2597, 65, 1118, 64},  {2662, 65, 1119, 64},
};
// The password pairs, in the order they are written: a new password, else its stored form, else both cleared
// with the second item.
inline constexpr DevicePassword kPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},     {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128},
    {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128}, {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};
// The items of the short passwords that the base's device record reads; kept out of traces like the stored
// forms.
inline constexpr DWORD kShortPasswordItems[] = {1034, 1052, 1056};
inline constexpr DeviceSpec kDeviceUpdate[] = {{kDeviceWrites, kDeviceTexts, kPasswords}};

// ---- user-defined paper and margins

// User-defined paper: least and greatest length, least and greatest width, in 0.1 mm and in 0.01 inch.
inline constexpr LONG kFormMm[4] = {1270, 3550, 770, 2150};
inline constexpr LONG kFormInch[4] = {500, 1398, 303, 846};

// The papers that margins are checked against, in the order compared.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"B4", 2570, 3640},        {"B5", 1820, 2570},        {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},     {"Hagaki", 1000, 1480},
    {"OhhukuHagakiYoko", 1480, 2000}, {"JENVCHOU3", 1200, 2350}, {"C5", 1620, 2290}, {"COM10", 1048, 2413},
    {"DL", 1100, 2200},        {"Monarch", 984, 1905},    {"JENVKAKU6", 1620, 2290}, {"JENVCHOU3YOU", 1200, 2350},
    {"JENVCHOU4", 900, 2050},  {"You2", 1140, 1620},      {"You3", 980, 1480},       {"You4", 1050, 2350},
};
static_assert(std::size(kPapers) == 28);

}  // namespace zubrin
