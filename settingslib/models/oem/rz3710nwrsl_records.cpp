// The status and device records of CQvDvmdRZ3710NWRSL and the two RZ3640 models: CQvDvmdRZ3740WRSL's status
// fields, the duplex unit built into models 4091 and 4090, the fourth hopper on 4091 only, the memory
// selections by model and the multi-purpose cassette.
#include <cstring>
#include <span>
#include <vector>

#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"

namespace oem::rz3710 {
namespace {

constexpr FixedWord kBuiltInDuplex[] = {{270, 1}, {272, 1}};
constexpr RecordField kDuplexFields[] = {{270, 541, 0, kD1}, {272, 541, 0, kD1}};
constexpr RecordField kMemory3710[] = {{772, 531, 0, kMemoryRZ3710}};
constexpr RecordField kMemory3640[] = {{772, 531, 0, kMemoryRZ3740}};
constexpr RecordField kHopper4Field[] = {{878, 535, 0, kHopperRZ3740}};
constexpr RecordField kOptionFields[] = {{892, 514, 0, kD1}, {894, 515, 0, kD1}, {874, 533, 0, kHopperRZ3740},
                                         {876, 534, 0, kHopperRZ3740}};
constexpr RecordField kAccountNt[] = {{378, 555, 0, kV11}, {910, 553, 0, kV18}, {920, 556, 0, kD1},
                                      {328, 557, 0, kJobOwnerRZ3740}, {922, 554, 0, kD1}, {924, 560, 0, kD1}};
constexpr RecordField kAccount9x[] = {{910, 276, 0, kV18}, {920, 277, 0, kD1}, {328, 278, 0, kJobOwnerRZ3740},
                                      {922, 279, 0, kD1}, {924, 280, 0, kD1}};
constexpr RecordField kDiskAndCassette[] = {{290, 550, 0, kD1}, {998, 770, 0, kD1}};
constexpr RecordTextField kJobOwnerTextsNt[] = {{416, 36, 559}, {715, 24, 558}};
constexpr RecordTextField kJobOwnerTexts9x[] = {{416, 36, 441}, {715, 24, 442}};
constexpr RecordTextField kConfidentialTexts[] = {{774, 25, 432}, {1746, 13, 433}};
// After the job owner's texts: the hard disk and the cassette, then the confidential user's texts.
constexpr RZReadGroup kLastReads[] = {{kDiskAndCassette, kConfidentialTexts}};

constexpr RZDeviceField kWriteDuplexUnit[] = {{"sDuplexUnit", 270, 541, kD1}};
constexpr RZDeviceField kWriteMemory3710[] = {{"sMemorySelect", 772, 531, kMemoryRZ3710, DeviceWrite::Long}};
constexpr RZDeviceField kWriteMemory3640[] = {{"sMemorySelect", 772, 531, kMemoryRZ3740, DeviceWrite::Long}};
constexpr RZDeviceField kWriteHopper4[] = {{"sRZHopper4", 878, 535, kHopperRZ3740}};
// The options, then the confidential user's texts (8 and 12 characters).
constexpr RZDeviceField kWriteOptions[] = {
    {"sRZCharSet", 892, 514, kD1},
    {"sRZCommonPrintArea", 894, 515, kD1},
    {"sRZCommonPrintArea", 894, 516, kD1},
    {"sRZHopper2", 874, 533, kHopperRZ3740},
    {"sRZHopper3", 876, 534, kHopperRZ3740},
    {"sHardDisk", 290, 550, kD1, DeviceWrite::Long},
    {"sRZMPCassette", 998, 770, kD1, DeviceWrite::Long},
    {"", 774, 432, {}, DeviceWrite::Text, 25, 8},
    {"", 1746, 433, {}, DeviceWrite::Text, 13, 12},
};
constexpr RZDeviceField kWriteAccountNt[] = {
    {"sHeaderPrintSetting", 378, 555, kV11},
    {"sAccountMode", 910, 553, kV18},
    {"sAccountPopUpUser", 920, 556, kD1},
    {"sJobOwner", 328, 557, kJobOwnerRZ3740},
    {"sAccountBeforeSettingUser", 922, 554, kD1},
    {"sUserIDAsteriskUser", 924, 560, kD1},
    {"", 416, 559, {}, DeviceWrite::Text, 36, 32},
    {"", 715, 558, {}, DeviceWrite::Text, 24, 12},
};
constexpr RZDeviceField kWriteAccount9x[] = {
    {"sAccountMode", 910, 276, kV18},
    {"sAccountPopUpUser", 920, 277, kD1},
    {"sJobOwner", 328, 278, kJobOwnerRZ3740},
    {"sAccountBeforeSettingUser", 922, 279, kD1},
    {"sUserIDAsteriskUser", 924, 280, kD1},
    {"", 416, 441, {}, DeviceWrite::Text, 36, 32},
    {"", 715, 442, {}, DeviceWrite::Text, 24, 12},
};

// Models 4091 and 4090 have the duplex unit built in; only 4091 has the fourth hopper.
bool BuiltInDuplex(LONG model) { return model == 4091 || model == 4090; }
bool HasHopper4(LONG model) { return model == 4091; }

template <class T>
void Append(std::vector<T>& to, std::span<const T> rows) {
  to.insert(to.end(), rows.begin(), rows.end());
}

}  // namespace
}  // namespace oem::rz3710

using namespace oem;
using namespace oem::rz3710;

int CQvDvmdRZ3710NWRSL::GetStatus(PrintStatus* status) {
  // The page order is read before the pages per sheet.
  return RZ3740StatusBody(*this, status, u"CQvDvmdRZ3710NWRSL::GetStatus()", HasHopper4(modelId_),
                          NupPairReads::OrderFirst);
}

int CQvDvmdRZ3710NWRSL::GetDeviceInfo(DeviceInfo* info) {
  if (info) std::memset(info, 0, 4);
  const bool nt = (osCode() & 0x200) != 0, builtIn = BuiltInDuplex(modelId_);
  std::vector<RecordField> fields;
  if (!builtIn) Append<RecordField>(fields, kDuplexFields);
  Append<RecordField>(fields, builtIn ? std::span<const RecordField>(kMemory3710) : kMemory3640);
  if (HasHopper4(modelId_)) Append<RecordField>(fields, kHopper4Field);
  Append<RecordField>(fields, kOptionFields);
  Append<RecordField>(fields, nt ? std::span<const RecordField>(kAccountNt) : kAccount9x);
  const RZDeviceReads reads{fields, {},
                            builtIn ? std::span<const FixedWord>(kBuiltInDuplex) : std::span<const FixedWord>{},
                            nt ? std::span<const RecordTextField>(kJobOwnerTextsNt) : kJobOwnerTexts9x,
                            kLastReads};
  return RZDeviceInfoBody(*this, info, u"CQvDvmdRZ3710NWRSL::GetDeviceInfo()", reads);
}

int CQvDvmdRZ3710NWRSL::SetDeviceInfo(DeviceInfo* info) {
  // Model 4089 writes its duplex unit and has its own memory selections.
  const bool own4089 = modelId_ == 4089;
  std::vector<RZDeviceField> writes;
  if (own4089) Append<RZDeviceField>(writes, kWriteDuplexUnit);
  Append<RZDeviceField>(writes, own4089 ? std::span<const RZDeviceField>(kWriteMemory3640) : kWriteMemory3710);
  if (HasHopper4(modelId_)) Append<RZDeviceField>(writes, kWriteHopper4);
  Append<RZDeviceField>(writes, kWriteOptions);
  Append<RZDeviceField>(writes, (osCode() & 0x200) != 0 ? std::span<const RZDeviceField>(kWriteAccountNt)
                                                         : kWriteAccount9x);
  return RZSetDeviceInfoBody(*this, info, u"CQvDvmdRZ3710NWRSL::SetDeviceInfo()", writes);
}
