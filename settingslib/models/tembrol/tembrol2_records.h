// The status and device-record rows of the Tembrol 2 printer, which the Estvol printers build on: the layout,
// dual-colour and colour fields, the side tray, tray module and application-name options, and the printer
// options split where the later classes insert their own.
#pragma once

#include <span>

#include "settingslib/models/tembrol/tembrol_records.h"

namespace tembrol {

// ---- status record

inline constexpr ValueMapEntry kMixOrientation[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kColourMode[] = {{2, 0, 1, 0}, {1, 0, 2, 0}, {0, 0, 3, 0}, {3, 0, 3, 0},
                                                {4, 0, 4, 0}, {5, 0, 4, 0}, {6, 0, 4, 0}, {7, 0, 4, 0},
                                                {8, 0, 4, 0}, {9, 0, 4, 0}};
inline constexpr RecordField kTembrol2StatusFields[] = {
    {88, 328, 0, kMixOrientation}, {1176, 8232, 0, kOffOn},  {1178, 8233, 0, kOffOn},
    {1182, 8235, 0, kOnOff},       {1186, 8242, 0, kFourWay}, {1180, 8229, 0, kOnOff},
    {2880, 8230, 0, {}, 4},        {2884, 8231, 0, {}, 4},    {98, 270, 0, kColourMode},
    {1188, 8240, 0, kSixWay},      {1190, 8241, 0, kOffOn},
};
inline constexpr StatusSpec kTembrol2Status{kTembrol2StatusFields};

// ---- device record, read and applied

// The tray module (805): the Tembrol 2 printer's two values, the Estvol printers' four.
inline constexpr ValueMapEntry kTrayModule2[] = {{0, 0, 3, 0}, {1, 0, 5, 0}};
inline constexpr ValueMapEntry kTrayModule4[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 6, 0}, {3, 0, 5, 0}};

inline constexpr RecordField kTembrol2DeviceFields[] = {
    {276, 780, 0, kOnOff}, {902, 805, 0, kTrayModule2}, {1014, 9491, 0, kOnOff}};
inline constexpr StatusSpec kTembrol2Device{kTembrol2DeviceFields, {}, {}, {}, kPresentOptions};

// The printer options up to the user prompt, and those after it, where the application-name option goes.
inline constexpr size_t kOptionsToUserPrompt = 8;
static_assert(kPrinterOptions[kOptionsToUserPrompt - 1].offset == 960, "the user prompt ends the first run");
inline constexpr std::span<const DeviceField> kPrinterOptionsFirst{kPrinterOptions, kOptionsToUserPrompt};
inline constexpr std::span<const DeviceField> kPrinterOptionsRest{kPrinterOptions + kOptionsToUserPrompt,
                                                                  std::size(kPrinterOptions) - kOptionsToUserPrompt};
inline constexpr DeviceField kRemoveAppName[] = {{"sRemoveAppNameFromDocName", 1014, 9491, kOnOff}};
inline constexpr DeviceField kTembrol2Trays[] = {{"sSideTray", 276, 780, kOnOff},
                                                 {"sTrayModuleSelect", 902, 805, kTrayModule2}};

// Papers by name, in the Tembrol 2 generation's list.
inline constexpr std::span<const PaperExtent> kTembrol2PaperList{kTembrol2Papers};

}  // namespace tembrol
