// The status and device-record rows of the Estvol printers and what they share with their fax classes: the
// wide password pairs and the texts after them.
#pragma once

#include <span>

#include "settingslib/models/tembrol/tembrol2_records.h"

namespace tembrol {

// Pairs 2 and 3 from the wide fields, with new passwords up to 128 characters.
inline constexpr DevicePassword kWidePasswords[] = {
    kPasswords[0], {2016, 129, 2274, 129, 36867, 1065, 1052, 0, 128}, {2145, 129, 2403, 129, 36866, 1064, 1056, 0, 128},
    kPasswords[3], kPasswords[4]};
inline constexpr DeviceText kTextsAfterPasswords[] = {{2532, 65, 1117, 64}, {2597, 65, 1118, 64}, {2662, 65, 1119, 64}};

// ---- status record: sharpness, preview and the colour priority in black and white

inline constexpr RecordField kEstvolStatusFields[] = {{1062, 553, 0, kFourWay}, {1192, 8277, 0, kThreeWay}};
inline constexpr StatusSpec kEstvolStatus{kEstvolStatusFields};
inline constexpr RecordField kEstvol2StatusFields[] = {{1280, 988, 0, kOnOff}};
inline constexpr StatusSpec kEstvol2Status{kEstvol2StatusFields};

// ---- device record, read

inline constexpr RecordField kEstvolDeviceFields[] = {
    {276, 780, 0, kOnOff}, {902, 805, 0, kTrayModule4}, {1014, 9491, 0, kOnOff}};
inline constexpr RecordTextField kEstvolDeviceTexts[] = {
    {2403, 129, 1064}, {2274, 129, 1065}, {2532, 65, 1117}, {2597, 65, 1118}, {2662, 65, 1119}};
inline constexpr StatusSpec kEstvolDevice{kEstvolDeviceFields, kEstvolDeviceTexts, {}, {}, kPresentOptions};

// The controller ROM version (1029).
inline constexpr ValueMapEntry kRomVersion[] = {{1, 0, 1, 0}, {3, 0, 2, 0}};
inline constexpr RecordField kEstvolEnhDeviceFields[] = {{332, 1029, 0, kRomVersion}};
inline constexpr StatusSpec kEstvolEnhDevice{kEstvolEnhDeviceFields};

// The second printer always has the larger memory and no ROM choice, and clears the narrow pairs 2 and 3.
inline constexpr FixedWord kEstvol2Fixed[] = {{772, 12}, {332, 0}};
inline constexpr ByteRange kEstvol2Cleared[] = {{715, 738}, {821, 837}, {739, 762}, {838, 854}};
inline constexpr StatusSpec kEstvol2Device{{}, {}, {}, kEstvol2Cleared, kEstvol2Fixed};

// ---- device record, applied

inline constexpr DeviceField kEstvolTrays[] = {{"sSideTray", 276, 780, kOnOff},
                                               {"sTrayModuleSelect", 902, 805, kTrayModule4}};
inline constexpr DeviceField kRomVersionOption[] = {{"sRomVersion", 332, 1029, kRomVersion}};

}  // namespace tembrol
