// The passwords of the Lorvan family's device records and the items that keep their stored forms.
#pragma once

#include "settingslib/rules/converter_kit.h"

namespace lorvan {

// The passwords of the device records, in the order they are written.
inline constexpr DevicePassword kLorvanPasswords[] = {
    {715, 24, 821, 17, 36867, 1065, 1052, 0, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 0, 12},
};
inline constexpr DevicePassword kVorlenPasswords[] = {
    {1746, 13, 804, 17, 36865, 1063, 1034, 1, 12},
    {715, 24, 821, 17, 36867, 1065, 1052, 4, 12},
    {739, 24, 838, 17, 36866, 1064, 1056, 4, 12},
};

}  // namespace lorvan
