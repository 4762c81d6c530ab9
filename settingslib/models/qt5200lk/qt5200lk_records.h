// The passwords of the QT5200LK device record and the items that keep their stored forms.
#pragma once

#include "settingslib/rules/converter_kit.h"

namespace qt5200lk {

// The new value, its stored form, the password item, the stored form's item, the item cleared with them
// (none for the last two), and the new value's limits; in the order they are written.
inline constexpr DevicePassword kDevicePasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 0, 12},  {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},   {1428, 14, 1442, 18, 36870, 1085, 0, 0, 12},
    {1520, 14, 1534, 18, 36871, 1086, 0, 0, 12},
};

}  // namespace qt5200lk
