// The value tables and user-paper limits of the Teskar III status and device records.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_maps.h"

namespace teskar3 {

// Driver value -> interface code.
inline constexpr ValueMapEntry kInstalled[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kTwoWay[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kThreeWay[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kSeparatorSheet[] = {
    {0, 0, 1, 0},   {1, 0, 2, 0},   {3, 0, 3, 0},    {2, 0, 4, 0},    {257, 0, 5, 0},  {4, 0, 6, 0},
    {261, 0, 7, 0}, {262, 0, 8, 0}, {11, 0, 9, 0},   {268, 0, 10, 0}, {264, 0, 11, 0}, {274, 0, 9, 0},
    {273, 0, 9, 0}, {275, 0, 9, 0}, {276, 0, 10, 0}, {283, 0, 9, 0},
};
inline constexpr ValueMapEntry kFinisherType[] = {{0, 0, 2, 0}, {10, 0, 5, 0}, {7, 0, 1, 0}, {3, 0, 3, 0}};
inline constexpr ValueMapEntry kPunchHoleSetting[] = {{0, 0, 5, 0}, {1, 0, 1, 0}, {2, 0, 6, 0}};
// The memory choice is written twice, through each table in turn.
inline constexpr ValueMapEntry kMemory[] = {{0, 0, 4, 0}, {1, 0, 9, 0}};
inline constexpr ValueMapEntry kMemorySecond[] = {{1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstituteTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                    {5, 0, 6, 0}};
inline constexpr const auto& kCopyDefaultSource = record_maps::kCopySource;
inline constexpr ValueMapEntry kPaperSizeGroup[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0},
                                                    {4, 0, 5, 0}};
using record_maps::kPasswordLength;
inline constexpr ValueMapEntry kFaxSendPopUp[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};

// The fax options of a fax registration's device update.
inline constexpr DeviceField kFaxFields[] = {
    {"sFaxSendMarker", offsetof(DeviceInfo, sFaxSendMarker), 1043, kInstalled},
    {"sFaxSendPopUp", offsetof(DeviceInfo, sFaxSendPopUp), 1081, kFaxSendPopUp},
    {"sFaxPrintReport", offsetof(DeviceInfo, sFaxPrintReport), 1044, kThreeWay},
};
// The device update: the hard disk and duplex of the models that have them as options, then the options
// through their tables and the texts, `faxFields` for a fax registration, and the passwords.
std::vector<DeviceSpec> DeviceUpdateParts(LONG kind, LONG modelId, std::span<const DeviceField> faxFields);

// User papers: {least, greatest first edge, least, greatest second edge} in 0.1 mm and in 0.01 inch.
inline constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
inline constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

}  // namespace teskar3
