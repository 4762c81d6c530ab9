// The device records of the Grivolt version-up classes over CQvDdmGrivoltII's, and the parts of their device
// update.
#pragma once

#include <cstddef>
#include <vector>

#include "settingslib/models/grivolt/grivoltii_records.h"

namespace grivolt::vupf {

// ROM versions 1 to 5 as they are.
inline constexpr ValueMapEntry kRom5[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}};

inline constexpr RecordField kDeviceReads[] = {{offsetof(DeviceInfo, sRomVersion), 1029, 0, kRom5}};
inline constexpr StatusSpec kDevice{kDeviceReads};
// The models without a mail-box sorter report neither it nor its bins.
inline constexpr auto kNoSorterCleared = [] {
  std::array<size_t, 11> c{offsetof(DeviceInfo, sMailBoxSorter)};
  for (size_t k = 0; k < 10; ++k) c[k + 1] = offsetof(DeviceInfo, sOutBinCapsMailN) + 2 * k;
  return c;
}();
inline constexpr StatusSpec kNoSorterDevice{kDeviceReads, {}, kNoSorterCleared};

// The mail-box sorter and its bins, written for the models that have them.
inline constexpr auto kSorterWrites = words::Rows(std::array<DeviceField, 1>{ii::kSetMailBoxSorter}, ii::kSetMailBins);
inline constexpr DeviceField kRomWrite[] = {{"sRomVersion", offsetof(DeviceInfo, sRomVersion), 1029, kRom5}};
inline constexpr DeviceField kOptionWrites[] = {
    pl::kSetOffsetCatchTray, pl::kSetOffsetTray, pl::kSetBigTray3,  pl::kSetMailBoxFinisher,
    pl::kSetJobOwner,        pl::kSetAppLink,    pl::kSetPageSave,  pl::kSetSubstTray,
};
// On the Windows NT family only.
inline constexpr DeviceField kNtWrites[] = {
    kMonoHeaderWrite[0], pl::kSetRestrictColorMode, pl::kSetMetafileSpooling,
};
inline constexpr DeviceField kLaterWrites[] = {
    pl::kSetSendMail, ii::kSetCopyDefaultSource, ii::kSetMemory[0], pl::kSetPaperSizeGroup, pl::kSet8K16KSize,
};
inline constexpr DeviceField kFinisherWrites[] = {
    pl::kSetPunch3Field, pl::kSetFinisher3,    pl::kSetBookletTray,      pl::kSetFoldedPaperTray,
    pl::kSetHalfSpeed,   ii::kSetDefaultJBAType, ii::kSetMinLengthPassword, ii::kSetCustomizeUserPrompt,
    ii::kSetEnableJBA,
};

// The parts of the update: the sorter of the models that have one, the ROM version, the options, the NT
// family's fields, the later options, the finisher fields after the finisher rule, the accounts and texts,
// then the fax block (`fax`) and the password pairs.
std::vector<DeviceSpec> DeviceUpdate(LONG modelId, bool nt, bool fax);
// Whether model `modelId` has the mail-box sorter.
constexpr bool HasSorter(LONG modelId) { return modelId == 1064 || modelId == 1065 || modelId == 1109; }

}  // namespace grivolt::vupf
