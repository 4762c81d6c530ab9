// The status and device records of CQvDvmdRZ3740WRSL and its derived models: the fourth hopper only on
// models 4079 and 4078, the duplex unit built into models 4078 and 4077.
#include <cstring>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"

namespace oem::rz3740 {
namespace {

constexpr auto& kHopper = kHopperRZ3740;
constexpr auto& kJobOwner = kJobOwnerRZ3740;
constexpr auto& kMemory = kMemoryRZ3740;

// kV1 paper size, kV6 yes/no, kV11 no/yes, kV18 zero/one, kV2 orientation, kV26 print type, kV3 duplex,
// kV4 paper source, kV27 and kV25 paper types, kV19 OHP insert bin, kV7 offset catch, kV12 resolution,
// kV10 print mode, kV13 TrueType substitution, kV20 header/footer position, kV17, kV14 and kV21 plus one
// (2, 4, 8).
constexpr RecordField kStatusFields[] = {
    {26, 12},              {0, 8, 0, kV1},        {2, 131, 0, kV1},      {358, 93, 0, kV6},
    {4, 135},              {10, 7, 0, kV2},       {6, 215, 0, kV6},      {70, 431, 0, kV26},
    {72, 434, 0, kV18},    {922, 139, 0, kV14},   {20, 16, 0, kV3},      {928, 100, 0, kV11},
    {2860, 142, 0, {}, 4}, {2864, 143, 0, {}, 4}, {2868, 144, 0, {}, 4}, {2872, 145, 0, {}, 4},
    {24, 13, 0, kV4},      {904, 136, 0, kV27},   {62, 420, 0, kV25},    {1096, 221, 0, kV6},
    {252, 228, 0, kV6},    {258, 226, 0, kV4},    {946, 222, 0, kV4},    {948, 223, 0, kV4},
    {950, 224, 0, kV4},    {254, 229, 0, kV6},    {260, 227, 0, kV4},    {64, 216, 0, kV6},
    {66, 219, 0, kV18},    {68, 218, 0, kV19},    {30, 94, 0, kV6},      {32, 95, 0, kV7},
    {1056, 421, 0, kV6},   {110, 423},            {112, 424},            {114, 425},
    {116, 426},            {126, 427},            {128, 428},            {130, 429},
    {132, 430},            {240, 80, 0, kV6},     {1010, 83, 0, kV6},    {936, 231, 0, kV6},
    {938, 234, 0, kV20},   {940, 232, 0, kV21},   {222, 120, 0, kV11},   {224, 109, 0, kV6},
    {216, 20, 0, kV12},    {988, 102, 0, kV11},   {102, 1026, 0, kV10},  {974, 108, 0, kV6},
    {976, 298, 0, kV14},   {226, 105, 0, kV13},   {992, 107, 0, kV6},    {192, 106, 0, kV11},
    {1004, 1024, 0, kV17}, {942, 92, 0, kV6}, {1098, 98, 0, kV6},   {1100, 302, 0, kV6},
    {1102, 304, 0, kV6},   {1104, 305, 0, kV6},
};
constexpr RecordField kHopper4Detection[] = {{1106, 306, 0, kV6}};
constexpr RecordTextField kStatusTexts[] = {{780, 52, 435}, {488, 16, 85}, {360, 128, 84}, {2970, 68, 233},
                                            {3038, 20, 151}};

constexpr FixedWord kBuiltInDuplex[] = {{272, 1}, {270, 1}};
constexpr RecordField kDuplexFields[] = {{272, 541, 0, kD1}, {270, 541, 0, kD1}};
constexpr RecordField kHopper4Field[] = {{878, 535, 0, kHopper}};
constexpr RecordField kOptionFields[] = {{892, 514, 0, kD1}, {894, 515, 0, kD1}, {874, 533, 0, kHopper},
                                         {876, 534, 0, kHopper}};
constexpr RecordField kAccountNt[] = {{378, 555, 0, kV11}, {910, 553, 0, kV18}, {920, 556, 0, kD1},
                                      {328, 557, 0, kJobOwner}, {922, 554, 0, kD1}, {924, 560, 0, kD1}};
constexpr RecordField kAccount9x[] = {{910, 276, 0, kV18}, {920, 277, 0, kD1}, {328, 278, 0, kJobOwner},
                                      {922, 279, 0, kD1}, {924, 280, 0, kD1}};
constexpr RecordField kMemoryAndDisk[] = {{772, 531, 0, kMemory}, {290, 550, 0, kD1}};
constexpr RecordTextField kJobOwnerTextsNt[] = {{416, 36, 559}, {715, 24, 558}};
constexpr RecordTextField kJobOwnerTexts9x[] = {{416, 36, 441}, {715, 24, 442}};
constexpr RecordTextField kConfidentialTexts[] = {{774, 25, 432}, {1746, 13, 433}};
constexpr RZReadGroup kLastReads[] = {{kMemoryAndDisk, kConfidentialTexts}};

constexpr RZDeviceField kWriteDuplexUnit[] = {{"sDuplexUnit", 270, 541, kD1}};
constexpr RZDeviceField kWriteHopper4[] = {{"sRZHopper4", 878, 535, kHopper}};
constexpr RZDeviceField kWriteOptions[] = {
    {"sRZCharSet", 892, 514, kD1},
    {"sRZCommonPrintArea", 894, 515, kD1},
    {"sRZCommonPrintArea", 894, 516, kD1},
    {"sRZHopper2", 874, 533, kHopper},
    {"sRZHopper3", 876, 534, kHopper},
    {"sMemorySelect", 772, 531, kMemory, DeviceWrite::Long},
    {"sHardDisk", 290, 550, kD1, DeviceWrite::Long},
    {"", 774, 432, {}, DeviceWrite::Text, 25, 24},
    {"", 1746, 433, {}, DeviceWrite::Text, 13, 12},
};
constexpr RZDeviceField kWriteAccountNt[] = {
    {"sHeaderPrintSetting", 378, 555, kV11},
    {"sAccountMode", 910, 553, kV18},
    {"sAccountPopUpUser", 920, 556, kD1},
    {"sJobOwner", 328, 557, kJobOwner},
    {"sAccountBeforeSettingUser", 922, 554, kD1},
    {"sUserIDAsteriskUser", 924, 560, kD1},
    {"", 416, 559, {}, DeviceWrite::Text, 36, 32},
    {"", 715, 558, {}, DeviceWrite::Text, 24, 12},
};
constexpr RZDeviceField kWriteAccount9x[] = {
    {"sAccountMode", 910, 276, kV18},
    {"sAccountPopUpUser", 920, 277, kD1},
    {"sJobOwner", 328, 278, kJobOwner},
    {"sAccountBeforeSettingUser", 922, 279, kD1},
    {"sUserIDAsteriskUser", 924, 280, kD1},
    {"", 416, 441, {}, DeviceWrite::Text, 36, 32},
    {"", 715, 442, {}, DeviceWrite::Text, 24, 12},
};

// Models 4079 and 4078 have the fourth hopper; 4078 and 4077 a built-in duplex unit.
bool HasHopper4(LONG model) { return model == 4079 || model == 4078; }
bool BuiltInDuplex(LONG model) { return model == 4078 || model == 4077; }

template <class T>
void Append(std::vector<T>& to, std::span<const T> rows) {
  to.insert(to.end(), rows.begin(), rows.end());
}

}  // namespace
}  // namespace oem::rz3740

using namespace oem;
using namespace oem::rz3740;

int oem::RZ3740StatusBody(CQvDvmdRZ& o, PrintStatus* status, std::u16string_view detail, bool fifthSlot,
                          NupPairReads nupReads) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", detail, o.OwnerWindow(), o.GetLogFlags());
  if (!o.initialised() || !status) return 0;
  o.CreatePDInfo();
  BYTE* record = reinterpret_cast<BYTE*>(status);
  std::memset(record, 0, 4);
  ReadRecordFields(o, record, kStatusFields);
  oem::PutNupFromZero(o, record, nupReads);
  if (fifthSlot) ReadRecordFields(o, record, kHopper4Detection);
  ApplyStatusSpec(o, record, {{}, kStatusTexts});
  return 1;
}

int CQvDvmdRZ3740WRSL::GetStatus(PrintStatus* status) {
  return RZ3740StatusBody(*this, status, u"CQvDvmdRZ3740WRSL::GetStatus()", HasHopper4(modelId_));
}

int CQvDvmdRZ3740WRSL::GetDeviceInfo(DeviceInfo* info) {
  if (info) std::memset(info, 0, 4);
  const bool nt = (osCode() & 0x200) != 0;
  std::vector<RecordField> fields;
  if (!BuiltInDuplex(modelId_)) Append<RecordField>(fields, kDuplexFields);
  if (HasHopper4(modelId_)) Append<RecordField>(fields, kHopper4Field);
  Append<RecordField>(fields, kOptionFields);
  Append<RecordField>(fields, nt ? std::span<const RecordField>(kAccountNt) : kAccount9x);
  // The job-owner texts follow the account fields; memory, hard disk and the confidential texts come last.
  const RZDeviceReads reads{fields, {}, BuiltInDuplex(modelId_) ? std::span<const FixedWord>(kBuiltInDuplex)
                                                                : std::span<const FixedWord>{},
                            nt ? std::span<const RecordTextField>(kJobOwnerTextsNt) : kJobOwnerTexts9x,
                            kLastReads};
  return RZDeviceInfoBody(*this, info, u"CQvDvmdRZ3740WRSL::GetDeviceInfo()", reads);
}

int CQvDvmdRZ3740WRSL::SetDeviceInfo(DeviceInfo* info) {
  std::vector<RZDeviceField> writes;
  if (!BuiltInDuplex(modelId_)) Append<RZDeviceField>(writes, kWriteDuplexUnit);
  if (HasHopper4(modelId_)) Append<RZDeviceField>(writes, kWriteHopper4);
  Append<RZDeviceField>(writes, kWriteOptions);
  Append<RZDeviceField>(writes, (osCode() & 0x200) != 0 ? std::span<const RZDeviceField>(kWriteAccountNt)
                                                         : kWriteAccount9x);
  return RZSetDeviceInfoBody(*this, info, u"CQvDvmdRZ3740WRSL::SetDeviceInfo()", writes);
}
