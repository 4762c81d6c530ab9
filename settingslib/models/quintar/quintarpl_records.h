// The value tables and record fields of the QuintarPL status and device records.
#pragma once

#include "settingslib/models/quintar/quintar_records.h"

namespace quintarpl {

using quintar::kOffOn;
using quintar::kOnOff;

// ---- status record, driver value -> interface code

inline constexpr ValueMapEntry kBindEdge[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kCutMethod[] = {{0, 0, 1, 0}, {1, 0, 3, 0}, {2, 0, 2, 0}};
inline constexpr ValueMapEntry kCoverPrint[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}};

// The perfect binding's fields over the Quintar record, in the order they are read.
inline constexpr RecordField kStatusFields[] = {
    {1196, 8246, 0, kOnOff},
    {1198, 8247, 0, tembrol::kFormPaperCodes},
    {1200, 8248, 0, kBindEdge},
    {1202, 8249, 0, kCutMethod},
    {1204, 8250, 0, tembrol::kFormPaperCodes},
    {1206, 8254, 0, kOnOff},
    {1210, 8255},
    {1208, 8256},
    {1212, 8257, 0, kOnOff},
    {1214, 8258},
    {1216, 8259},
    {1218, 8260, 0, kOnOff},
    {1220, 8261},
    {1222, 8262},
    {1224, 8263, 0, kOnOff},
    {1226, 8264},
    {1228, 8273, 0, kOnOff},
    {1230, 8274},
    {1232, 8265, 0, kOnOff},
    {1234, 8266},
    {1236, 8267},
    {1238, 8268, 0, kCoverPrint},
    {1240, 8269, 0, tembrol::kFormPaperCodes},
    {1242, 8270, 0, tembrol::kPaperType},
    {1244, 8271, 0, tembrol::kPaperColour},
    {1246, 8272, 0, vantoro::kPaperSource},
};
inline constexpr StatusSpec kStatus{kStatusFields};

// ---- device record: the perfect binder on models 1345 and 1346; model 1344 has none

inline constexpr size_t kPerfectBinderAt = 1018;
inline constexpr FixedWord kNoBinder[] = {{270, 1}, {272, 1}, {290, 1}, {kPerfectBinderAt, 0}};
inline constexpr FixedWord kPresentOptions[] = {{270, 1}, {272, 1}, {290, 1}};
inline constexpr RecordField kBinderField[] = {{kPerfectBinderAt, 9501, 0, kOnOff}};
inline constexpr StatusSpec kDevice1344{{}, {}, {}, {}, kNoBinder};
inline constexpr StatusSpec kDevice{kBinderField, {}, {}, {}, kPresentOptions};
inline constexpr StatusSpec kDeviceOther{{}, {}, {}, {}, kPresentOptions};

// The device update of models 1345 and 1346: the binder written right after the stacker.
inline constexpr DeviceField kBinderWrite[] = {{"sPerfectBinder", kPerfectBinderAt, 9501, kOnOff}};
inline constexpr auto kModelWrites = words::Rows(quintar::kModelWrites, kBinderWrite);
inline constexpr DeviceSpec kUpdate[] = {{kModelWrites}, quintar::kOptionsPart};

}  // namespace quintarpl
