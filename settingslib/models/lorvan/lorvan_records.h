// The value tables and device-record fields that the status and device records of the Lorvan family share.
#pragma once

#include "settingslib/frame/value_map.h"
#include "settingslib/models/lorvan/lorvan_passwords.h"
#include "settingslib/rules/converter_kit.h"

namespace lorvan {

inline constexpr LONG kAnyDriver = kValueMapAny;

// Driver value -> interface code.
inline constexpr ValueMapEntry kOnOff[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
inline constexpr ValueMapEntry kJobOwnerMode[] = {{0, 0, 2, 0}, {7, 0, 8, 0}};
inline constexpr ValueMapEntry kSubstTray[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
inline constexpr ValueMapEntry kCopyDefaultSource[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 3, 0}};
inline constexpr ValueMapEntry kTrayModule[] = {{0, 0, 2, 0}, {1, 0, 3, 0}};
inline constexpr ValueMapEntry kAccount[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
inline constexpr ValueMapEntry kColourRestriction[] = {{0, 0, 2, 0}, {1, 0, 1, 0}};
inline constexpr ValueMapEntry kThreeSteps[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};

// The device fields that both classes write, in order.
inline constexpr DeviceField kDeviceWrites[] = {
    {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},
    {"sSubstTray", 340, 1037, kSubstTray},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sHeaderPrintSetting", 378, 1042, kOnOff},
    {"sCopyDefaultSource", 400, 1055, kCopyDefaultSource},
    {"sTrayModuleSelect", 902, 805, kTrayModule},
    {"sAccountMode", 910, 1067, kAccount},
    {"sAccountPopUpAdmin", 912, 1068, kAccount},
    {"sAccountBeforeSettingAdmin", 914, 1072, kOnOff},
    {"sUserIDAsteriskAdmin", 916, 1074, kOnOff},
    {"sAccountPopUpUser", 920, 1069, kAccount},
    {"sAccountBeforeSettingUser", 922, 1073, kOnOff},
    {"sUserIDAsteriskUser", 924, 1075, kOnOff},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
    {"sRestrictColorMode", 952, 1106, kColourRestriction},
    {"sEnableJBA", 954, 1107, kOnOff},
    {"sFaxUnit", 906, 797, kOnOff},
};

}  // namespace lorvan
