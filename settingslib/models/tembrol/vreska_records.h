// The status and device records of the Vreska and Prazel classes, printer and fax, their device updates and
// the papers their margins are checked against.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/tembrol_records.h"

namespace tembrol::vreska {

// ---- papers by name

// The Tembrol 2 generation's papers without the named ones.
template <size_t Left>
constexpr auto PapersWithout(std::array<std::string_view, Left> without) {
  std::array<PaperExtent, std::size(kTembrol2Papers) - Left> kept{};
  size_t at = 0;
  for (const PaperExtent& p : kTembrol2Papers) {
    bool dropped = false;
    for (std::string_view name : without) dropped = dropped || name == p.name;
    if (!dropped) {
      if (at == kept.size()) throw "a paper to leave out is not in the list";
      kept[at++] = p;
    }
  }
  if (at != kept.size()) throw "a paper to leave out is not in the list";
  return kept;
}
inline constexpr auto kPapers = PapersWithout<5>({"C4", "JENVKAKU20", "JENVKAKU6", "JENVCHOU3YOU", "JENVCHOU4"});
inline constexpr auto kPrazelFaxPapers =
    PapersWithout<6>({"C4", "JENVKAKU20", "JENVKAKU6", "JENVCHOU3YOU", "JENVCHOU4", "JENVKAKU2"});

// ---- status record

inline constexpr ValueMapEntry kOhpTray[] = {
    {259, 0, 9, 0},   {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 11, 0},
    {261, 0, 7, 0},   {262, 0, 8, 0},  {7, 0, 6, 0},    {11, 0, 10, 0},  {268, 0, 12, 0}, {273, 0, 10, 0},
    {274, 0, 10, 0},  {275, 0, 10, 0}, {276, 0, 12, 0}, {283, 0, 10, 0},
};
inline constexpr ValueMapEntry kMixOrientation[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr RecordField kStatusFields[] = {
    {64, 481, 0, kOnOff},     {66, 441, 0, kOffOn},      {68, 389, 0, kOhpTray},      {356, 4099, 0, kOffOn},
    {1176, 8232, 0, kOffOn},  {1178, 8233, 0, kOffOn},   {88, 328, 0, kMixOrientation}, {1182, 8235, 0, kOnOff},
    {1186, 8242, 0, kFourWay}, {1180, 8229, 0, kOnOff}, {2880, 8230, 0, {}, 4},     {2884, 8231, 0, {}, 4},
};
// The colour and image-quality fields the class has no settings for.
inline constexpr size_t kStatusCleared[] = {98,  100, 104, 106, 108, 206, 1134, 118, 120, 122, 124,
                                            134, 136, 138, 140, 142, 144, 146,  148, 150, 152, 154,
                                            156, 182, 184, 186, 188, 908, 320,  1080, 1142, 1170};
inline constexpr ByteRange kStatusRanges[] = {{520, 649}, {650, 779}};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared, kStatusRanges};

// ---- device record, read and applied

inline constexpr ValueMapEntry kFinisher[] = {{0, 0, 2, 0}, {10, 0, 5, 0}, {7, 0, 1, 0}};
inline constexpr ValueMapEntry kPunchUnit[] = {{0, 0, 5, 0}, {2, 0, 1, 0}, {4, 0, 6, 0}};

inline constexpr FixedWord kDuplexPresent[] = {{270, 1}, {272, 1}};
inline constexpr RecordField kDeviceFields[] = {
    {290, 771, 0, kOnOff}, {1000, 1429, 0, kOnOff},    {276, 780, 0, kOnOff},
    {336, 807, 0, kFinisher}, {408, 1058, 0, kPunchUnit},
};
inline constexpr size_t kDeviceCleared[] = {952, 284, 286};
inline constexpr StatusSpec kDevice{kDeviceFields, {}, kDeviceCleared, {}, kDuplexPresent};

inline constexpr DeviceField kDiskOptions[] = {
    {"sHardDisk", 290, 771, kOnOff},
    {"sRAMDisk", 1000, 1429, kOnOff},
    {"sMemorySelect", 772, 803, kMemory},
};
// After the memory size: the printer's options.
inline constexpr DeviceField kOptions[] = {
    {"sSideTray", 276, 780, kOnOff},
    {"sFinisherTray", 336, 807, kFinisher},
    {"sPanchHoleSetting", 408, 1058, kPunchUnit},
    {"sBookletTray", 406, 794, kOnOff},
    {"sInnerOutputTray", 942, 798, kOnOff},
    {"sPaperSizeGroup", 904, 804, kSizeGroup},
    {"s8K16KSize", 944, 806, kOffOn},
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sCustomizeUserPrompt", 960, 812, kThreeWay},
    {"sAppLink", 330, 1028, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kCopySource},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sAccountMode", 910, 1067, kOffOn},
    {"sDefaultJBAType", 956, 1108, kThreeWay},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sJobOwner", 328, 1031, kJobOwner},
    {"sJobOwnerUser", 930, 1082, kJobOwner},
    {"sAccountPopUpAdmin", 912, 1068, kOffOn},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountIDAsteriskAdmin", 918, 1076, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kOffOn},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sAccountIDAsteriskUser", 926, 1077, kOnOff},
    {"sUserIDType", 928, 1087, kOffOn},
};
// The printer line's texts with the job-owner name first.
inline constexpr DeviceText kTexts[] = {
    kPrinterTexts[1], kPrinterTexts[0], kPrinterTexts[2], kPrinterTexts[3],
    kPrinterTexts[4], kPrinterTexts[5], kPrinterTexts[6], kPrinterTexts[7],
};

}  // namespace tembrol::vreska

namespace tembrol::prazel {

// Colour levels -3 to 3 of the three tones, one bit each, and the preview.
inline constexpr ValueMapEntry kToneLow[] = {{1, 0, -3, 0},  {2, 0, -2, 0},  {4, 0, -1, 0},  {8, 0, 0, 0},
                                             {16, 0, 1, 0}, {32, 0, 2, 0}, {64, 0, 3, 0}};
inline constexpr ValueMapEntry kToneMid[] = {{256, 0, -3, 0},  {512, 0, -2, 0},  {1024, 0, -1, 0}, {2048, 0, 0, 0},
                                             {4096, 0, 1, 0}, {8192, 0, 2, 0}, {16384, 0, 3, 0}};
inline constexpr ValueMapEntry kToneHigh[] = {{65536, 0, -3, 0},   {131072, 0, -2, 0},  {262144, 0, -1, 0},
                                              {524288, 0, 0, 0},   {1048576, 0, 1, 0},  {2097152, 0, 2, 0},
                                              {4194304, 0, 3, 0}};
inline constexpr RecordField kStatusFields[] = {
    {134, 401, 0, kToneLow}, {142, 402, 0, kToneMid}, {150, 403, 0, kToneHigh}, {1192, 8277, 0, kThreeWay}};
// The interleaf sheets and the folding direction the class has no settings for.
inline constexpr size_t kStatusCleared[] = {64, 66, 68, 356};
inline constexpr StatusSpec kStatus{kStatusFields, {}, kStatusCleared};

// The Estvol printers' options and texts, without the memory choice and the RAM disk.
inline constexpr size_t kDeviceCleared[] = {772, 1000};
inline constexpr StatusSpec kDevice{kEstvolDeviceFields, kEstvolDeviceTexts, kDeviceCleared, {}, kPresentOptions};

}  // namespace tembrol::prazel

namespace tembrol::vreska_fax {

// The fax card type as the Vreska fax reads it, the SIP fax and the line kit.
inline constexpr RecordField kDeviceFields[] = {
    {996, 826, 0, kOffOn}, {992, 827, 0, kOnOff}, {358, 783, 0, kOnOff}};
inline constexpr StatusSpec kDevice{kDeviceFields, {}, {}, {}, kHardDisk};

}  // namespace tembrol::vreska_fax

namespace tembrol::prazel_fax {

inline constexpr RecordField kStatusFields[] = {{1182, 8235, 0, kOnOff}};
inline constexpr StatusSpec kStatus{kStatusFields};

// Card type: driver value <-> interface code.
inline constexpr ValueMapEntry kCardType[] = {{0, 0, 1, 0}, {1, 0, 4, 0}};
inline constexpr RecordField kDeviceFields[] = {
    {996, 826, 0, kCardType}, {1008, 1114, 0, kOnOff}, {1010, 1115, 0, kThreeWay}, {1012, 1116, 0, kOnOff},
    {360, 784, 0, kOnOff},    {386, 785, 0, kOnOff},
};
// The hard disk and the texts first, then the fax items.
inline constexpr StatusSpec kDeviceTexts{{}, kEstvolDeviceTexts, {}, {}, kHardDisk};
inline constexpr StatusSpec kDevice{kDeviceFields};

}  // namespace tembrol::prazel_fax
