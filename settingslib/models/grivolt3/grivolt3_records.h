// The status and device records of the Grivolt III classes as field lists by byte offset over the second
// generation's, with their value tables (driver value -> interface code).
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "settingslib/models/grivolt/grivolt_pl_records.h"
#include "settingslib/models/grivolt/grivoltii_records.h"

namespace grivolt::iii {

// Driver values 0 to N - 1 as interface values 1 to N.
template <size_t N>
inline constexpr auto kShift = [] {
  std::array<ValueMapEntry, N> rows{};
  for (size_t v = 0; v < N; ++v) rows[v] = {static_cast<LONG>(v), 0, static_cast<LONG>(v + 1), 0};
  return rows;
}();
inline constexpr ValueMapEntry kTabPrintStatus[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {2, 0, 4, 0}, {3, 0, 5, 0}};
inline constexpr ValueMapEntry kSeparatorSheetStatus[] = {
    {0, 0, 1, 0},    {1, 0, 2, 0},    {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {261, 0, 7, 0},  {262, 0, 8, 0},  {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0},  {275, 0, 9, 0},  {276, 0, 10, 0}, {283, 0, 9, 0}};
inline constexpr ValueMapEntry kPaperTypeStatus[] = {
    {48, 0, 32, 0}, {0, 0, 1, 0},   {16, 0, 100, 0}, {22, 0, 19, 0}, {11, 0, 12, 0}, {17, 0, 101, 0},
    {1, 0, 2, 0},   {7, 0, 3, 0},   {2, 0, 4, 0},    {8, 0, 5, 0},   {68, 0, 80, 0}, {58, 0, 75, 0},
    {54, 0, 76, 0}, {55, 0, 77, 0}, {24, 0, 22, 0},  {25, 0, 23, 0}, {29, 0, 28, 0}, {30, 0, 29, 0},
    {3, 0, 6, 0},   {56, 0, 51, 0}, {6, 0, 8, 0},    {13, 0, 14, 0}, {14, 0, 15, 0}, {15, 0, 16, 0}};
using ii::kCopyDefaultSource;
inline constexpr const auto& kMemoryII = ii::kIIMemory;
using ii::kMinLength;

// ---- the print status record, over the second generation's

inline constexpr RecordField kStatusFields[] = {
    {1088, 968, 0, kYesNo},
    {1092, 4120, 0, kTabPrintStatus},
    {1112, 4116, 0, kSeparatorSheetStatus},
    {1114, 4118, 0, kShift<6>},
    {1116, 4115, 0, kShift<19>},
    {1118, 4117},
    {1136, 4121, 0, kShift<3>},
    {1138, 4122},
    {1140, 4119},
    {1142, 4123, 0, kShift<3>},
    {62, 388, 0, kPaperTypeStatus},
    {904, 4102, 0, kPaperTypeStatus},
    {1144, 972, 0, kShift<2>},
    {2876, 4124, 0, {}, 4},
};
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- the device record, over the second generation's

// The finisher kind: models 1220 and 1223 have no finisher 4.
inline constexpr bool ShortFinisherModel(LONG modelId) { return modelId == 1220 || modelId == 1223; }
inline constexpr RecordField kFinisherShortRead[] = {{offsetof(DeviceInfo, sFinisherTray), 807, 0, pl::kFin2}};
inline constexpr RecordField kFinisherRead[] = {{offsetof(DeviceInfo, sFinisherTray), 807, 0, pl::kFin3}};
// A fax driver has the fax memory and neither line-extension kit, G4 kit nor fax unit.
inline constexpr FixedWord kFaxDeviceFixed[] = {{offsetof(DeviceInfo, sFaxExtMemory), 1},
                                                {offsetof(DeviceInfo, sFaxLineExtentionKit), 0},
                                                {offsetof(DeviceInfo, sFaxG4Kit), 0},
                                                {offsetof(DeviceInfo, sFaxUnit), 0}};
inline constexpr StatusSpec kDeviceShort{kFinisherShortRead};
inline constexpr StatusSpec kDevice{kFinisherRead};
inline constexpr StatusSpec kFaxDeviceShort{kFinisherShortRead, {}, {}, {}, kFaxDeviceFixed};
inline constexpr StatusSpec kFaxDevice{kFinisherRead, {}, {}, {}, kFaxDeviceFixed};

// ---- writing the device record

inline constexpr DeviceField kLaterWrites[] = {
    pl::kSetSendMail,
    {"sCopyDefaultSource", offsetof(DeviceInfo, sCopyDefaultSource), 1055, kCopyDefaultSource},
    {"sMemorySelect", offsetof(DeviceInfo, sMemorySelect), 803, kMemoryII},
    pl::kSetPaperSizeGroup,
    pl::kSet8K16KSize,
};
// From the finisher kind (by model) to the accounts.
inline constexpr size_t kMailAt = offsetof(DeviceInfo, sOutBinCapsMailN);
template <const RecordField (&Finisher)[1]>
inline constexpr DeviceField kFinisherWrites[] = {
    {"sFinisherTray", offsetof(DeviceInfo, sFinisherTray), 807, Finisher[0].table},
    pl::kSetPunch3Field,
    pl::kSetBookletTray,
    pl::kSetFoldedPaperTray,
    {"sMailBoxSorter", offsetof(DeviceInfo, sMailBoxSorter), 772, kYesNo},
    pl::kSetHalfSpeed,
    pl::kSetRestrictColorMode,
    {"sDefaultJBAType", offsetof(DeviceInfo, sDefaultJBAType), 1108, kShift<3>},
    {"sMinLengthPassword", offsetof(DeviceInfo, sMinLengthPassword), 811, kMinLength},
    {"sCustomizeUserPrompt", offsetof(DeviceInfo, sCustomizeUserPrompt), 812, kShift<3>},
    {"sOutBinCapsMailN[0]", kMailAt, 813, kYesNo},
    {"sOutBinCapsMailN[1]", kMailAt + 2, 814, kYesNo},
    {"sOutBinCapsMailN[2]", kMailAt + 4, 815, kYesNo},
    {"sOutBinCapsMailN[3]", kMailAt + 6, 816, kYesNo},
    {"sOutBinCapsMailN[4]", kMailAt + 8, 817, kYesNo},
    {"sOutBinCapsMailN[5]", kMailAt + 10, 818, kYesNo},
    {"sOutBinCapsMailN[6]", kMailAt + 12, 819, kYesNo},
    {"sOutBinCapsMailN[7]", kMailAt + 14, 820, kYesNo},
    {"sOutBinCapsMailN[8]", kMailAt + 16, 821, kYesNo},
    {"sOutBinCapsMailN[9]", kMailAt + 18, 822, kYesNo},
    {"sEnableJBA", offsetof(DeviceInfo, sEnableJBA), 1107, kYesNo},
};
inline constexpr DeviceField kFaxWrites[] = {
    {"sFaxSendMarker", offsetof(DeviceInfo, sFaxSendMarker), 1043, kYesNo},
    {"sFaxSendPopUp", offsetof(DeviceInfo, sFaxSendPopUp), 1081, kYesNo},
    {"sFaxPrintReport", offsetof(DeviceInfo, sFaxPrintReport), 1044, kShift<3>},
};
// The later drivers' fax options.
inline constexpr DeviceField kFaxUnitWrites[] = {
    {"sSipFax", offsetof(DeviceInfo, sSipFax), 827, kYesNo},
    {"sFaxUnit", offsetof(DeviceInfo, sFaxUnit), 797, kYesNo},
};
inline constexpr RecordField kFaxUnitReads[] = {
    {offsetof(DeviceInfo, sSipFax), 827, 0, kYesNo},
    {offsetof(DeviceInfo, sFaxUnit), 797, 0, kYesNo},
};
inline constexpr StatusSpec kFaxUnitDevice{kFaxUnitReads};

// The parts of the device update: options, the header setting on the Windows NT family, the later options,
// the finisher (absent without the mail-box finisher) to the accounts with the texts, then the fax block of a
// fax driver (with the fax units for the later drivers) and the password pairs.
std::vector<DeviceSpec> DeviceUpdate(bool nt, bool shortFinisher, bool fax, bool faxUnits);

}  // namespace grivolt::iii
