// The value tables of the Dumarel status and device records, and the device update that both driver
// generations share, with each generation's differences.
#pragma once

#include <span>
#include <string_view>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace dumarel {

// Driver value -> interface code.
using frelsk::kFaxPrintReport;
using frelsk::kFaxSendPopUp;
using frelsk::kFinisherKinds;
using frelsk::kJobOwnerMode;
using frelsk::kOnOff;
using frelsk::kPaperSizeGroup;
using frelsk::kTwoState;
inline constexpr ValueMapEntry kTrayModuleValues[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kMemory[] = {{1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kThreeSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};

// Which product a model id is: the variant printers report their duplex unit and hard disk as installed.
constexpr bool IsVariantPrinter(LONG id) { return id == 1069 || id == 1071; }
constexpr bool IsPlainPrinter(LONG id) { return id == 1073 || id == 1075; }
constexpr bool IsPrinterModel(LONG id) { return IsVariantPrinter(id) || IsPlainPrinter(id); }
constexpr bool IsFaxModel(LONG id) { return id == 1070 || id == 1072 || id == 1074 || id == 1076; }

// GetDeviceInfo of the family base over a record the frame filled: the options by model id, the finisher
// fields that follow the finisher kind, and for the printers and faxes the options they lack cleared.
void ReadDumarelDevice(CDrvQvBase& object, LONG modelId, DeviceInfo* info);

// What a driver generation writes differently: fields after the copy default source, the finisher kinds
// table, fields after the finisher kind, and the step that adjusts the caller's finisher fields first.
struct DeviceGeneration {
  std::span<const DeviceField> afterCopySource;
  std::span<const ValueMapEntry> finisherKinds;
  std::span<const DeviceField> afterFinisher;
  DeviceStep finisherStep;
};
// SetDeviceInfo of the family: the plain printers' duplex unit and hard disk, the options, the finisher
// fields after their step, accounts, texts and passwords, then on the faxes the fax options.
int DeviceUpdate(CDrvQvBase& object, LONG modelId, DeviceInfo* info, std::u16string_view detail,
                 const DeviceGeneration& g);

}  // namespace dumarel
