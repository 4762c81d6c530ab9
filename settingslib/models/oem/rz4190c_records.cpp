// CQvDvmdRZ4190C's status and device records and its user papers.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"

namespace oem::rz4190 {
namespace {

// One table serves items 8 and 102, in the status record and in SetForm, so it also holds values
// that only one of them offers, such as 66 for the paper size and 0, 261 and 264 for the output.
// Item values and record codes overlap and must not be mixed: value 1 is "8.5X11" with code 9,
// while code 1 belongs to value 0.
constexpr ValueMapEntry kPaper[] = {
    {66, 0, 44, 0},   {8, 0, 2, 0},     {9, 0, 4, 0},     {11, 0, 6, 0},    {12, 0, 3, 0},    {13, 0, 5, 0},
    {1, 0, 9, 0},     {43, 0, 7, 0},    {69, 0, 36, 0},   {91, 0, 34, 0},   {259, 0, 37, 0},  {260, 0, 211, 0},
    {262, 0, 222, 0}, {263, 0, 223, 0}, {265, 0, 232, 0}, {266, 0, 233, 0}, {256, 0, 18, 0},  {257, 0, 19, 0},
    {258, 0, 20, 0},  {0, 0, 1, 0},     {261, 0, 221, 0}, {264, 0, 231, 0}};
// (face 183, reversal 96).
constexpr ValueMapEntry kOutput[] = {{1, 0, 13, 0}, {1, 1, 33, 0}, {0, 0, 14, 0}, {0, 1, 14, 0}};
// SetForm compares these codes, not the item values, when it picks the limits of a hopper. Value
// 14 has a code although kSourceRows has no name for it.
constexpr ValueMapEntry kSource[] = {{7, 0, 1, 0},     {1, 0, 101, 0}, {3, 0, 102, 0}, {2, 0, 103, 0},
                                     {256, 0, 104, 0}, {4, 0, 12, 0},  {14, 0, 107, 0}};
constexpr ValueMapEntry kComposition[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 6, 0}};
// Values 1 and 2 share code 1, so the record alone does not tell which of them item 1026 holds.
constexpr ValueMapEntry kPoster[] = {{2, 0, 1, 0}, {3, 0, 2, 0}, {4, 0, 3, 0}, {5, 0, 4, 0}, {6, 0, 5, 0}, {1, 0, 1, 0}};
constexpr ValueMapEntry kPaperType[] = {{0, 0, 1, 0},  {10, 0, 12, 0}, {1, 0, 2, 0},  {11, 0, 42, 0},
                                        {13, 0, 44, 0}, {5, 0, 6, 0},   {4, 0, 10, 0}, {9, 0, 24, 0},
                                        {6, 0, 26, 0},  {2, 0, 22, 0},  {14, 0, 28, 0}};
constexpr ValueMapEntry kPrintMode[] = {{0, 0, 3, 0}, {1, 0, 5, 0}, {2, 0, 6, 0}, {3, 0, 101, 0}, {4, 0, 102, 0}};
constexpr ValueMapEntry kHFType[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 4, 0}, {3, 0, 5, 0},
                                     {4, 0, 6, 0}, {5, 0, 7, 0}, {6, 0, 8, 0}, {7, 0, 9, 0}};
// Used in both directions, for reading item 513 and for writing it back: 256 is reported as code
// 123, and code 123 stands for 256.
constexpr ValueMapEntry kMemory[] = {{128, 0, 116, 0}, {256, 0, 123, 0}, {384, 0, 130, 0}, {512, 0, 131, 0},
                                     {640, 0, 135, 0}, {768, 0, 136, 0}, {1024, 0, 137, 0}};
// The codes equal the values, yet the table still matters, since it lists which ones exist: 3 has
// no entry.
constexpr ValueMapEntry kHopperComposition[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {4, 0, 4, 0}};

// Yes/no and raster operation (kV6), N-up frame and duplex start page (kV11), orientation and feed orientation
// (kV2), duplex (kV3), zoom (kD10), header/footer position (kV20), booklet direction and grey reproduction
// (kV18).
constexpr RecordField kStatusFields[] = {
    {0, 8, 0, kPaper},             {2, 102, 0, kPaper},               {4, 101},
    {6, 126, 0, kV6},              {10, 7, 0, kV2},                   {18, 1024, 0, kPagesPerSheetRZ4020},
    {20, 16, 0, kV3},              {22, 183, 96, kOutput},            {24, 13, 0, kSource},
    {26, 12},                      {30, 18, 0, kV6},                  {34, 1025, 0, kComposition},
    {46, 1026, 0, kPoster},        {50, 124, 0, kV18},                {62, 135, 0, kPaperType},
    {70, 205, 0, kV6},             {98, 15, 148, kColorModeRZ4020},   {102, 137, 0, kPrintMode},
    {110, 174},                    {118, 176},                        {126, 175},
    {158, 177},                    {166, 178},                        {174, 179},
    {210, 156, 0, kV6},            {212, 145, 0, kV6},                {222, 194, 0, kV6},
    {320, 196, 0, kV6},            {358, 95, 0, kD10},                {922, 113, 0, kV11},
    {926, 118, 0, kV6},            {928, 152, 0, kV11},               {930, 1027},
    {932, 1028},                   {934, 105, 0, kV6},                {936, 127, 0, kV6},
    {938, 129, 0, kV20},           {940, 128, 0, kHFType},            {944, 136, 0, kV6},
    {954, 157, 0, kV2},            {956, 158, 0, kV2},                {958, 159, 0, kV2},
    {960, 160, 0, kV2},            {962, 161, 0, kV2},                {964, 125, 0, kBookletArrangementRZ4020},
    {974, 153, 0, kV6},            {994, 140, 139, kColorMatchingRZ4020}, {996, 141, 0, kV18},
    {998, 149, 0, kExposureRZ4020}, {1000, 144, 0, kV6},              {1002, 155, 0, kV6},
    {1020, 223, 0, kV6},           {1022, 88, 0, kV6},
};
// Each entry gives an offset in the record, a width and an item. The name field ends exactly where
// the PIN begins (3058 + 12 = 3070), so widening it would overwrite the PIN.
constexpr RecordTextField kStatusTexts[] = {{2970, 68, 130}, {3058, 12, 206}, {3070, 8, 207}};
constexpr StatusSpec kStatus{kStatusFields, kStatusTexts};

// Offsets, items and maps match kDeviceWrites entry by entry. Change both together, or a record
// read by GetDeviceInfo and passed to SetDeviceInfo would not return to the same items.
constexpr RecordField kDeviceFields[] = {{270, 514, 0, kD1},      {274, 515, 0, kD1},
                                         {290, 516, 0, kD1},      {772, 513, 0, kMemory},
                                         {886, 517, 0, kHopperComposition}, {896, 512, 0, kD1}};
constexpr RZDeviceReads kDeviceReads{kDeviceFields, {}};
constexpr RZDeviceField kDeviceWrites[] = {{"sDuplexUnit", 270, 514, kD1},
                                           {"sFaceUpTray", 274, 515, kD1},
                                           {"sHardDisk", 290, 516, kD1},
                                           {"sMemorySelect", 772, 513, kMemory},
                                           {"sRZHopperComposition", 886, 517, kHopperComposition},
                                           {"sRZShowTAVOLIN", 896, 512, kD1}};

// The side items of each form number: user papers 1 to 3, "Long" and "Long2".
struct FormItems {
  // The number a caller passes to SetForm as n; it is neither an item nor a record code.
  int form;
  // Items that receive the shorter and the longer side, whatever order the caller gave them in.
  DWORD shortId, longId;
};
// The long side's item is the short side's plus five, in the same paper order as the feed
// orientation items 157 to 161. The form numbers jump from 3 to 200, so they cannot serve as an
// index.
constexpr FormItems kForms[] = {{1, 162, 167}, {2, 163, 168}, {3, 164, 169}, {200, 165, 170}, {201, 166, 171}};
// The record codes of the user papers, and of "SameAsPaperSize".
constexpr LONG kUserPaperCodes[] = {18, 19, 20, 37, 211};
// The code kPaper gives for output value 0.
constexpr LONG kSameAsPaperCode = 1;

}  // namespace
}  // namespace oem::rz4190

using namespace oem::rz4190;

int CQvDvmdRZ4190C::GetStatus(PrintStatus* status) {
  return oem::RZTableStatusBody(*this, status, u"CQvDvmdRZ4190C::GetStatus()", kStatus, oem::PutNupByPagesAcross);
}

int CQvDvmdRZ4190C::GetDeviceInfo(DeviceInfo* info) {
  // Clears only the first four bytes, before the shared body runs. The test keeps memset from
  // writing through a null pointer, which is still passed on to the body.
  if (info) std::memset(info, 0, 4);
  return oem::RZDeviceInfoBody(*this, info, u"CQvDvmdRZ4190C::GetDeviceInfo()", kDeviceReads);
}

int CQvDvmdRZ4190C::SetDeviceInfo(DeviceInfo* info) {
  return oem::RZSetDeviceInfoBody(*this, info, u"CQvDvmdRZ4190C::SetDeviceInfo()", kDeviceWrites);
}

// Registers the size of one user paper and returns 1 when the printer was updated, 0 when the form
// number or size was refused or the update failed. The name and the last argument are ignored.
// Nothing is stored before every check has passed.
int CQvDvmdRZ4190C::SetForm(int n, LONG first, LONG second, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDvmdRZ4190C::SetForm()", OwnerWindow(), GetLogFlags());
  // The data reads and writes below sit between this setup and EndFunction(). There is no early
  // return in between; a refusal only clears fits, so the closing call and the result trace are
  // still reached.
  Initialize(OwnerWindow(), GetLogFlags());
  CreatePDInfo();
  // Sorting makes the limits independent of argument order: 2970 by 2100 and 2100 by 2970 both
  // give a short side of 2100.
  const LONG shortSide = std::min(first, second), longSide = std::max(first, second);
  const auto within = [](LONG v, LONG lo, LONG hi) { return v >= lo && v <= hi; };
  // Stays null for a number not in kForms. The test of form comes first in fits, so fits is true
  // only with a valid pointer, and the later uses of form rely on that.
  const FormItems* form = nullptr;
  for (const FormItems& f : kForms)
    if (f.form == n) form = &f;
  // General limits, both ends included. The sides are tested after sorting, so 900 by 984 passes,
  // while 900 by 900 fails on its long side.
  bool fits = form && within(shortSide, 900, 3048) && within(longSide, 984, 12000);
  // While a user paper is selected the new size must also fit the paper source, whichever form it is.
  const auto code = [&](DWORD id, std::span<const ValueMapEntry> table, bool* read) {
    int value = 0;
    // A failed read skips the map and returns 0, a code that neither kPaper nor kSource contains.
    LONG out = 0;
    *read = GetData(&value, id) != 0;
    if (*read) CValueMap(osCode(), table).ToInterfaceValue(value, &out);
    return out;
  };
  bool sourceRead = false, paperRead = false, outputRead = false;
  const LONG source = code(13, kSource, &sourceRead), paper = code(8, kPaper, &paperRead);
  const LONG output = code(102, kPaper, &outputRead);
  if (fits && outputRead) {
    // With output value 0 the code is 1 and the paper size decides. If item 8 is then 257,
    // selected becomes 19, the second user paper.
    const LONG selected = output == kSameAsPaperCode ? paper : output;
    // Other papers skip the source limits, "LongA" (code 221) among them, and the general limits
    // alone decide.
    if (std::find(std::begin(kUserPaperCodes), std::end(kUserPaperCodes), selected) != std::end(kUserPaperCodes)) {
      // The first hopper takes a narrower sheet than the other three: 1000 by 2000 passes with
      // code 101 and is refused with 102. All four stop at a long side of 4318, so 2100 by 6000,
      // fine by the general limits, is refused here. Any other code refuses the size, including
      // the 0 of a failed read.
      if (source == 101)
        fits = within(shortSide, 984, 2794) && within(longSide, 1820, 4318);
      else if (source == 102 || source == 103 || source == 104)
        fits = within(shortSide, 1820, 2794) && within(longSide, 1820, 4318);
      else
        fits = false;
    }
  }
  int result = 0;
  if (fits) {
    // Both sides are stored before the update is requested, so it covers the complete size. Form
    // 200 puts the short side in item 165 and the long side in 170.
    SetData(static_cast<long>(shortSide), form->shortId);
    SetData(static_cast<long>(longSide), form->longId);
    // A refused or failing update is reported.
    result = UpdatePrinter(0, 1) ? 1 : 0;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
