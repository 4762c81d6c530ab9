// CQvDvmdRZ2460WRSL's status and device records: its own items, staple and punch from their pairs, the A3 and
// A4 hopper settings of trays 3 and 4, and the account and job-owner options with their texts.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"

namespace oem::rz2460 {
namespace {

constexpr ValueMapEntry kPaperType[] = {{0, 0, 1, 0},  {6, 0, 2, 0},   {8, 0, 4, 0},  {20, 0, 6, 0},
                                        {4, 0, 51, 0}, {10, 0, 10, 0}, {2, 0, 12, 0}, {1, 0, 19, 0}};
constexpr ValueMapEntry kApsPaperType[] = {{0, 0, 1, 0},  {1, 0, 19, 0}, {2, 0, 12, 0},  {6, 0, 2, 0}, {8, 0, 4, 0},
                                           {20, 0, 6, 0}, {12, 0, 13, 0}, {4, 0, 51, 0}, {10, 0, 10, 0}};
constexpr ValueMapEntry kTTSubstitute[] = {{1, 0, 3, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kTray[] = {{7, 0, 1, 0},  {1, 0, 2, 0},  {3, 0, 3, 0},    {2, 0, 4, 0},   {256, 0, 5, 0},
                                   {4, 0, 12, 0}, {11, 0, 8, 0}, {281, 0, 121, 0}, {282, 0, 122, 0}};
constexpr ValueMapEntry kFeedTray[] = {{7, 0, 1, 0},    {1, 0, 101, 0}, {3, 0, 102, 0},  {2, 0, 103, 0}, {256, 0, 104, 0},
                                       {11, 0, 123, 0}, {4, 0, 12, 0},  {14, 0, 107, 0}, {300, 0, 99, 0}};
constexpr ValueMapEntry kOutput[] = {{0, 0, 1, 0}, {2, 0, 2, 0}, {1, 0, 14, 0}, {5, 0, 15, 0}};
constexpr ValueMapEntry kOffsetStacking[] = {{0, 0, 1, 0}, {1, 0, 3, 0}, {2, 0, 2, 0}, {3, 0, 5, 0}, {4, 0, 6, 0}};
// (position 613 or edge 614, staple mode 611) and (edge 614, punch 612).
constexpr ValueMapEntry kStaple[] = {{1, 1, 16, 0}, {5, 1, 2, 0}, {7, 1, 3, 0}, {8, 1, 7, 0}, {6, 1, 9, 0},
                                     {1, 2, 4, 0},  {4, 2, 5, 0}, {2, 2, 6, 0}, {3, 2, 8, 0}};
constexpr ValueMapEntry kPunch[] = {
    {kValueMapAny, 0, 1, 0}, {1, 1, 2, 0}, {2, 1, 4, 0}, {3, 1, 5, 0}, {4, 1, 3, 0}};
constexpr ValueMapEntry kJobOwner[] = {{0, 0, 2, 0}, {1, 0, 8, 0}};
// Trays 3 and 4 (534, 535): neither hopper, or the A3 or the A4 hopper.
constexpr LONG kNoHopper534 = 0x50006, kNoHopper535 = 0x50003;
constexpr ValueMapEntry kHopperA3[] = {{kNoHopper534, kNoHopper535, 2, 0}, {0xD0002, 0xD0002, 1, 0}};
constexpr ValueMapEntry kHopperA4[] = {{kNoHopper534, kNoHopper535, 2, 0}, {0xD0006, 0xD0003, 1, 0}};

// The status record in its reading order: the scale, zoom, envelope rotation and orientation, then the N-up
// pair; the items up to the paper source, then the staple; the punch pair and the rest; the texts last.
constexpr RecordField kStatusHead[] = {{4, 135}, {358, 93, 0, kV6}, {6, 215, 0, kV6}, {10, 7, 0, kV2}};
constexpr RecordField kStatusMiddle[] = {
    {20, 16, 0, kV3},          {26, 12},                  {28, 94, 0, kV6},         {30, 94, 0, kV6},
    {214, 312, 0, kV6},        {62, 420, 0, kPaperType},  {904, 136, 0, kApsPaperType}, {70, 431, 0, kV26},
    {102, 1026, 0, kV10},      {192, 106, 0, kV11},       {216, 20, 0, kV12},       {222, 120, 0, kV11},
    {224, 109, 0, kV6},        {226, 105, 0, kTTSubstitute}, {252, 228, 0, kV6},    {254, 229, 0, kV6},
    {922, 139, 0, kV14},       {936, 231, 0, kV6},        {938, 234, 0, kV20},      {940, 232, 0, kV21},
    {942, 92, 0, kV6},         {988, 102, 0, kV11},       {992, 107, 0, kV6},       {1010, 83, 0, kV6},
    {0, 8, 0, kV1},            {2, 131, 0, kV1},          {72, 434, 0, kV18},       {928, 100, 0, kV11},
    {2860, 142, 0, {}, 4},     {2864, 143, 0, {}, 4},     {2868, 144, 0, {}, 4},    {2872, 145, 0, {}, 4},
    {24, 13, 0, kTray},
};
constexpr RecordField kStatusTail[] = {
    {96, 614, 612, kPunch},    {344, 137, 0, kOutput},    {1266, 313, 0, kV6},      {1088, 320, 0, kV6},
    {1096, 221, 0, kV6},       {258, 226, 0, kTray},      {946, 222, 0, kFeedTray}, {948, 223, 0, kFeedTray},
    {950, 224, 0, kFeedTray},  {260, 227, 0, kTray},      {32, 272, 0, kOffsetStacking}, {2876, 609, 0, {}, 4},
    {1138, 610},               {1056, 421, 0, kV6},       {110, 423},               {112, 424},
    {114, 425},                {116, 426},                {126, 427},               {128, 428},
    {130, 429},                {132, 430},                {240, 80, 0, kV6},        {974, 108, 0, kV6},
    {1004, 1024, 0, kV17},
};
constexpr RecordTextField kStatusTexts[] = {{780, 52, 435}, {488, 16, 85}, {360, 128, 84}, {2970, 68, 233},
                                            {3038, 20, 151}};

constexpr FixedWord kDeviceFixed[] = {{986, 2}, {988, 2}, {772, 12}, {270, 1}, {272, 1}, {904, 2}};
constexpr RecordField kDeviceFields[] = {
    {290, 550, 0, kD1},       {942, 618, 0, kD1},       {336, 546, 0, kD1},  {294, 536, 0, kD1},
    {1020, 619, 0, kD1},      {1022, 620, 0, kD1},      {986, 534, 535, kHopperA3}, {988, 534, 535, kHopperA4},
    {892, 514, 0, kD1},       {894, 515, 0, kD1},       {378, 555, 0, kV11}, {910, 553, 0, kV18},
    {920, 556, 0, kD1},       {328, 557, 0, kJobOwner}, {922, 554, 0, kD1},  {924, 560, 0, kD1},
};
constexpr RecordTextField kDeviceTexts[] = {{416, 36, 559}, {715, 24, 558}, {774, 25, 432}, {1746, 13, 433}};
constexpr RZDeviceReads kDeviceReads{kDeviceFields, {}, kDeviceFixed, kDeviceTexts};

constexpr RZDeviceField kWritesOptions[] = {
    {"sHardDisk", 290, 550, kD1}, {"sInnerOutputTray", 942, 618, kD1}, {"sFinisherTray", 336, 546, kD1},
    {"sBigTray", 294, 536, kD1},  {"sGrpInfoA", 1020, 619, kD1},       {"sGrpInfoB", 1022, 620, kD1},
};
// The confidential user's texts, the account and job-owner options, the job owner's texts; a text too long
// for its limit stops the update.
constexpr RZDeviceField kWritesAccount[] = {
    {"sRZCharSet", 892, 514, kD1},
    {"sRZCommonPrintArea", 894, 515, kD1},
    {"sRZCommonPrintArea", 894, 516, kD1},
    {"", 774, 432, {}, DeviceWrite::Text, 25, 24},
    {"", 1746, 433, {}, DeviceWrite::Text, 13, 12},
    {"sHeaderPrintSetting", 378, 555, kV11},
    {"sAccountMode", 910, 553, kV18},
    {"sAccountPopUpUser", 920, 556, kD1},
    {"sJobOwner", 328, 557, kJobOwner},
    {"sAccountBeforeSettingUser", 922, 554, kD1},
    {"sUserIDAsteriskUser", 924, 560, kD1},
    {"", 416, 559, {}, DeviceWrite::Text, 36, 32},
    {"", 715, 558, {}, DeviceWrite::Text, 24, 12},
};

// The N-up pair counted from 0, the page order read first.
void PutNupPair(CDrvQvBase& o, BYTE* record) { PutNupFromZero(o, record, NupPairReads::OrderFirst); }
// The staple: none, one staple by its position (613), two by their edge (614).
void PutStaple(CDrvQvBase& o, BYTE* record) {
  SHORT mode = 0;
  if (o.GetData(&mode, 611)) {
    if (mode == 0) {
      PutRecordWord(record, 94, 1);
    } else if (mode == 1 || mode == 2) {
      const RecordField staple[] = {{94, mode == 1 ? 613u : 614u, 611, kStaple}};
      ReadRecordFields(o, record, staple);
    }
  }
}
constexpr RZStatusStep kStatusSteps[] = {{kStatusHead, PutNupPair}, {kStatusMiddle, PutStaple}, {kStatusTail}};
SHORT WordOf(const BYTE* record, size_t at) {
  SHORT w = 0;
  std::memcpy(&w, record + at, 2);
  return w;
}

}  // namespace
}  // namespace oem::rz2460

using namespace oem::rz2460;
using oem::PutRecordWord;
using oem::RZDeviceReadBack;

int CQvDvmdRZ2460WRSL::GetStatus(PrintStatus* status) {
  return oem::RZTableStatusBody(*this, status, u"CQvDvmdRZ2460WRSL::GetStatus()", kStatusSteps, kStatusTexts);
}

int CQvDvmdRZ2460WRSL::GetDeviceInfo(DeviceInfo* info) {
  if (info) std::memset(info, 0, 4);
  return RZDeviceInfoBody(*this, info, u"CQvDvmdRZ2460WRSL::GetDeviceInfo()", kDeviceReads);
}

int CQvDvmdRZ2460WRSL::SetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", u"CQvDvmdRZ2460WRSL::SetDeviceInfo()", OwnerWindow(), GetLogFlags());
  if (!info) return 0;
  // A text left as the record was read is kept.
  DeviceInfo readBack{};
  RZDeviceReadBack(*this, info, kWritesAccount, &readBack);
  Initialize(OwnerWindow(), GetLogFlags());
  int result = 0;
  // Nothing is written without the driver data.
  if (CreatePDInfo()) {
    const BYTE* record = reinterpret_cast<const BYTE*>(info);
    WriteRZDeviceFields(*this, scope, record, kWritesOptions);
    // Trays 3 and 4: the A3 hopper, the A4 hopper, or neither; both chosen writes nothing.
    const bool a3 = WordOf(record, 986) == 1, a4 = WordOf(record, 988) == 1;
    if (!(a3 && a4)) {
      const char16_t* line = a3 || a4 ? u"QVPAPI_Yes" : u"QVPAPI_No";
      const LONG t3 = a3 ? 0xD0002 : a4 ? 0xD0006 : kNoHopper534;
      const LONG t4 = a3 ? 0xD0002 : a4 ? 0xD0003 : kNoHopper535;
      scope.Trace(line);
      SetData(static_cast<long>(t3), 534);
      scope.Trace(line);
      SetData(static_cast<long>(t4), 535);
    }
    if (WriteRZDeviceFields(*this, scope, record, kWritesAccount, reinterpret_cast<const BYTE*>(&readBack)))
      result = UpdateComdevInfo() & 1;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
