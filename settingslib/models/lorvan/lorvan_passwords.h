// The passwords of the Lorvan family's device records and the items that keep their stored forms.
#pragma once

#include <cstddef>
#include <span>

#include "platform/win/types.h"

class CQvDdmBase;

namespace lorvan {

// A password of the device record: its new value, or the stored form when the new value is empty.
struct DevicePassword {
  size_t newAt, newSize;
  size_t storedAt, storedSize;
  DWORD passwordId;
  DWORD storedId, secondId;  // the stored form's item, and the other item cleared with it
  size_t minChars, maxChars;  // of a new value
};
// Both empty clear the password and both items; a new value outside its limits is false.
bool WriteDevicePassword(CQvDdmBase& object, const BYTE* record, const DevicePassword& p);
// Makes the passwords' stored-form items secret items of the object.
void DeclarePasswordItems(CQvDdmBase& object, std::span<const DevicePassword> passwords);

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
