// CQvDvmdRZ4020C's status and device records and its user paper.
#include <algorithm>
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"

namespace oem::rz4020 {
namespace {

// Fills the status and device records from numbered items and registers the one user paper. Each
// RecordField gives a place in the record, one or two items to read and, where the codes differ, a
// map; a map row holds the item values first and then the record's code, so paper 9 becomes 4
// here, and 0, no output paper, becomes 1. Shared bodies walk these tables, so a new record value
// is a new row and not new code. SetForm stands apart: it checks the two sides and writes their
// items itself.
constexpr ValueMapEntry kPaperSize[] = {{8, 0, 2, 0},   {9, 0, 4, 0},   {11, 0, 6, 0},  {12, 0, 3, 0},
                                        {13, 0, 5, 0},  {43, 0, 7, 0},  {69, 0, 36, 0}, {1, 0, 9, 0},
                                        {5, 0, 11, 0},  {4, 0, 12, 0},  {63, 0, 30, 0}, {91, 0, 34, 0},
                                        {256, 0, 18, 0}, {257, 0, 18, 0}, {0, 0, 1, 0}};
// (face 183, reversal 96).
constexpr ValueMapEntry kOutput[] = {{0, 0, 13, 0}, {0, 1, 33, 0}, {1, 0, 14, 0}};
constexpr ValueMapEntry kSource[] = {{7, 0, 1, 0}, {1, 0, 101, 0}, {257, 0, 102, 0}, {258, 0, 103, 0}, {4, 0, 12, 0}};
constexpr ValueMapEntry kComposition[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};
// No word of the poster converter writes 1; it is reported like 2, as 1.
constexpr ValueMapEntry kPoster[] = {{2, 0, 1, 0}, {3, 0, 2, 0}, {4, 0, 3, 0}, {1, 0, 1, 0}};
constexpr ValueMapEntry kPaperType[] = {{0, 0, 1, 0}, {1, 0, 2, 0},  {2, 0, 22, 0}, {3, 0, 24, 0}, {4, 0, 10, 0},
                                        {5, 0, 6, 0}, {6, 0, 26, 0}, {7, 0, 3, 0},  {8, 0, 25, 0}};
// No word of the converter writes 0 to item 137; it is reported as 103, the same as 2.
constexpr ValueMapEntry kPrintMode[] = {{0, 0, 103, 0}, {1, 0, 2, 0}, {2, 0, 103, 0}, {3, 0, 1, 0}, {4, 0, 101, 0}};
// Serves both the reading and the writing table, so the record codes have to stay distinct. The
// keys rise by 64 but the codes unevenly (110, 116, 122, 123), so they cannot be computed.
constexpr ValueMapEntry kMemory[] = {{64, 0, 110, 0},  {128, 0, 116, 0}, {192, 0, 122, 0}, {256, 0, 123, 0},
                                     {320, 0, 129, 0}, {384, 0, 130, 0}, {448, 0, 139, 0}};
constexpr ValueMapEntry kHopperComposition[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};
constexpr ValueMapEntry kFirstHopper[] = {{1, 0, 7, 0}, {2, 0, 8, 0}};

// Yes/no (kV6), its inverse (kV11), orientation (kV2), duplex (kV3), booklet direction and grey reproduction
// (kV18: 0 to 1, 1 to 2).
// The N-up order at 12 between the orientation and the pages per sheet.
constexpr RecordField kStatusHead[] = {
    {0, 8, 0, kPaperSize}, {2, 102, 0, kPaperSize}, {4, 101}, {10, 7, 0, kV2},
};
constexpr RecordField kStatusFields[] = {
    {18, 1024, 0, kPagesPerSheetRZ4020}, {20, 16, 0, kV3},
    {22, 183, 96, kOutput},       {24, 13, 0, kSource},             {26, 12},
    {30, 18, 0, kV6},             {34, 1025, 0, kComposition},      {46, 1026, 0, kPoster},
    {50, 124, 0, kV18},           {62, 135, 0, kPaperType},         {70, 205, 0, kV6},
    {98, 15, 148, kColorModeRZ4020}, {102, 137, 0, kPrintMode},     {110, 174},
    {118, 176},                   {126, 175},                       {158, 177},
    {166, 178},                   {174, 179},                       {212, 145, 0, kV6},
    {358, 95, 0, kV6},            {922, 113, 0, kV11},              {926, 118, 0, kV6},
    {928, 152, 0, kV11},          {930, 1027},                      {932, 1028},
    {934, 105, 0, kV6},           {964, 125, 0, kBookletArrangementRZ4020}, {974, 153, 0, kV6},
    {994, 140, 139, kColorMatchingRZ4020}, {996, 141, 0, kV18},     {998, 149, 0, kExposureRZ4020},
    {1000, 144, 0, kV6},          {1002, 155, 0, kV6},              {1020, 223, 0, kV6},
    {1022, 88, 0, kV6},           {1060, 193, 0, kV6},
};
// Split in two so that PutNupReadingAll runs between them: the head fills the record up to 10, the
// N-up order follows at 12, and the second step goes on from 18.
constexpr oem::RZStatusStep kStatusSteps[] = {{kStatusHead, oem::PutNupReadingAll}, {kStatusFields}};

constexpr RecordField kDeviceFields[] = {{270, 514, 0, kD1},
                                         {290, 516, 0, kD1},
                                         {772, 513, 0, kMemory},
                                         {886, 517, 0, kHopperComposition},
                                         {872, 521, 0, kFirstHopper}};
constexpr RZDeviceReads kDeviceReads{kDeviceFields, {}};
// Places, items and maps repeat those of kDeviceFields, so the fields written are the ones that
// are read. A change to one list has to be made in the other.
constexpr RZDeviceField kDeviceWrites[] = {{"sDuplexUnit", 270, 514, kD1},
                                           {"sHardDisk", 290, 516, kD1},
                                           {"sMemorySelect", 772, 513, kMemory},
                                           {"sRZHopperComposition", 886, 517, kHopperComposition},
                                           {"sRZHopper1", 872, 521, kFirstHopper}};

}  // namespace
}  // namespace oem::rz4020

using namespace oem::rz4020;

int CQvDvmdRZ4020C::GetStatus(PrintStatus* status) {
  return oem::RZTableStatusBody(*this, status, u"CQvDvmdRZ4020C::GetStatus()", kStatusSteps, {});
}

int CQvDvmdRZ4020C::GetDeviceInfo(DeviceInfo* info) {
  // The null test covers only this clearing of the first four bytes; a null info still goes on to
  // RZDeviceInfoBody.
  if (info) std::memset(info, 0, 4);
  return oem::RZDeviceInfoBody(*this, info, u"CQvDvmdRZ4020C::GetDeviceInfo()", kDeviceReads);
}

int CQvDvmdRZ4020C::SetDeviceInfo(DeviceInfo* info) {
  return oem::RZSetDeviceInfoBody(*this, info, u"CQvDvmdRZ4020C::SetDeviceInfo()", kDeviceWrites);
}

// Returns 1 when the paper was stored and UpdatePrinter succeeded, otherwise 0; the last two
// parameters are not used. The sides may come in either order: 2970 by 2100 is checked and stored
// as short side 2100 and long side 2970. A number other than 1 or a side out of range writes
// neither item, but EndFunction and the trace of the result still run.
int CQvDvmdRZ4020C::SetForm(int n, LONG first, LONG second, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"ユーザー定義用紙の登録 CQvDvmdRZ4020C::SetForm()", u"", OwnerWindow(), GetLogFlags());
  Initialize(OwnerWindow(), GetLogFlags());
  CreatePDInfo();
  int result = 0;
  const LONG shortSide = std::min(first, second), longSide = std::max(first, second);
  if (n == 1 && shortSide >= 900 && shortSide <= 3280 && longSide >= 1397 && longSide <= 4530) {
    // Item 162 takes the short side and 167 the long one, so the sorted order is what later
    // readers find.
    SetData(static_cast<long>(shortSide), 162);
    SetData(static_cast<long>(longSide), 167);
    // A refused or failing update is reported.
    result = UpdatePrinter(0, 1) ? 1 : 0;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
