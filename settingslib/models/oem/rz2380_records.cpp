// CQvDvmdRZ2380's status and device records: its own items, the hopper options as three bits of one field.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/oem/rz_models.h"
#include "settingslib/models/oem/rz_records.h"
#include "settingslib/rules/oem_kit.h"

namespace oem::rz2380 {
namespace {

// Paper type and thick-paper level (120, 416).
constexpr ValueMapEntry kPaperTypePairs[] = {
    {0, kValueMapAny, 1, 0}, {1, 1, 2, 0},  {1, 2, 42, 0}, {1, 3, 43, 0},
    {1, 4, 44, 0},           {1, 5, 45, 0}, {1, 6, 46, 0}, {2, kValueMapAny, 6, 0},
    {3, kValueMapAny, 10, 0}, {4, kValueMapAny, 51, 0}};
// These are the codes AC_OutBin stores: "Finisher" 5 becomes 12, "FaceUp" 4 becomes 13 and
// "FaceDown" 3 becomes 14. The second column stays 0 because the field names no second item.
constexpr ValueMapEntry kOutBin[] = {{5, 0, 12, 0}, {4, 0, 13, 0}, {3, 0, 14, 0}};
// Serves both directions: GetDeviceInfo turns 98304 into 115, and SetDeviceInfo turns 115 back
// into 98304. Both columns therefore have to stay free of duplicates.
constexpr ValueMapEntry kMemory[] = {{32768, 0, 105, 0}, {98304, 0, 115, 0}, {163840, 0, 121, 0},
                                     {294912, 0, 128, 0}};
// Yes/no, separate tables of the same rows for department sort and the allotments.
constexpr ValueMapEntry kDepartmentSort[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
// "No" is 2 in the record, not 0, and the same rows translate it back when the record is written
// to the items.
constexpr ValueMapEntry kAllotment[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};

// The status table in its reading order: the n-up pair after the orientation, the offset catch after the
// department sort.
constexpr RecordField kStatusHead[] = {{0, 8, 0, kV1}, {2, 115, 0, kV1}, {4, 119}, {10, 7, 0, kV2}};
// Ends with the department sort because the offset catch has to be put right after it. The bin
// comes from item 158 alone; its three flags are not read.
constexpr RecordField kStatusMiddle[] = {
    {20, 16, 0, kV3}, {22, 158, 0, kOutBin}, {24, 13, 0, kV5}, {26, 12}, {30, 164, 0, kDepartmentSort}};
// Follows the reading order, not the offsets: 1004 comes after 2872. The paper type is the only
// field here that looks at two items, so type 1 with level 3 gives 43. Fields ending in 4 take
// four bytes, which their offsets, 2848, 2852, 2856 and on, leave room for.
constexpr RecordField kStatusTail[] = {
    {62, 120, 416, kPaperTypePairs},
    {78, 413},             {94, 414, 0, kStapleRZ2380}, {96, 415, 0, kPunchRZ2380},  {102, 151, 0, kV10},
    {110, 422},            {126, 424},            {192, 160, 0, kV11},   {216, 20, 0, kV12},
    {224, 153, 0, kV6},    {226, 147, 0, kV13},   {240, 95, 0, kV6},     {358, 175, 0, kV6},
    {922, 122, 0, kV14},   {924, 124, 0, kV6},    {928, 162, 0, kV11},   {942, 173, 0, kV6},
    {966, 426, 0, kV6},    {968, 425, 0, kV6},    {970, 430},            {972, 431},
    {974, 152, 0, kV6},    {978, 419},            {982, 25, 0, kV16},    {986, 156, 0, kV6},
    {988, 145, 0, kV11},   {992, 178, 0, kV6},
    {2848, 427, 0, {}, 4}, {2852, 428, 0, {}, 4}, {2856, 429, 0, {}, 4},
    {2860, 126, 0, {}, 4}, {2864, 127, 0, {}, 4}, {2868, 128, 0, {}, 4}, {2872, 129, 0, {}, 4},
    {1004, 168, 0, kV17},  {1008, 179, 0, kV6},   {1010, 98, 0, kV6},
};
// Each step is a table followed by the function that fills what a table row cannot express. The
// last step has none.
constexpr oem::RZStatusStep kStatusSteps[] = {
    {kStatusHead, oem::PutNupPair}, {kStatusMiddle, oem::PutOffsetCatch}, {kStatusTail}};
// Each entry is offset, size and item. The path at 360 takes 128 bytes and so ends exactly where
// the name begins, at 488.
constexpr RecordTextField kStatusTexts[] = {{488, 16, 100}, {360, 128, 99}, {3038, 20, 135}};

constexpr RecordField kDeviceHead[] = {
    {270, 639, 0, kD1}, {274, 648, 0, kD1}, {290, 649, 0, kD1}, {294, 633, 0, kD1}, {336, 644, 0, kD1},
    {772, 620, 0, kMemory},
};
// Separate from the head because the hopper word at 882 is read between the two.
constexpr RecordField kDeviceTail[] = {
    {884, 637, 0, kD1}, {888, 660, 0, kAllotment}, {890, 657, 0, kAllotment}, {894, 603, 0, kD1},
    {856, 769, 0, kD7}, {864, 770, 0, {}, 4},
};
// Separate from the tail because the converted pixel value at 858 comes first.
constexpr RecordField kDeviceLast[] = {{868, 772, 0, {}, 4}, {896, 768, 0, kD1}};

// Offsets, items and maps are those of kDeviceHead, so a change to one table belongs in the other.
// The memory size is written as a long since 98304 does not fit 16 bits.
constexpr RZDeviceField kWritesHead[] = {
    {"sDuplexUnit", 270, 639, kD1},   {"sFaceUpTray", 274, 648, kD1},   {"sHardDisk", 290, 649, kD1},
    {"sBigTray", 294, 633, kD1},      {"sFinisherTray", 336, 644, kD1}, {"sMemorySelect", 772, 620, kMemory, DeviceWrite::Long},
};
// The word at 894 sets two items, 603 and 604, though only 603 is read back. The pixel at 858 is a
// row here, while GetDeviceInfo converts it by hand.
constexpr RZDeviceField kWritesTail[] = {
    {"sRZEnvelopeFeeder", 884, 637, kD1},
    {"sRZTTFontAllotment", 888, 660, kAllotment},
    {"sRZOutputAllotment", 890, 657, kAllotment},
    {"sRZCommonPrintArea", 894, 603, kD1},
    {"sRZCommonPrintArea", 894, 604, kD1},
    {"sHalfTonePattern", 856, 769, kD7},
    {"lHalfToneDevGamma", 864, 770, {}, DeviceWrite::Gamma},
    {"sHalfTonePixel", 858, 771, {}, DeviceWrite::HalftonePixel},
    {"lHalfToneLuminosity", 868, 772, {}, DeviceWrite::Luminosity},
    {"sRZShowTANDRIX", 896, 768, kD1},
};


}  // namespace
}  // namespace oem::rz2380

using namespace oem::rz2380;
using oem::IntOr0;
using oem::PutRecordWord;

int CQvDvmdRZ2380::GetStatus(PrintStatus* status) {
  return oem::RZTableStatusBody(*this, status, u"CQvDvmdRZ2380::GetStatus()", kStatusSteps, kStatusTexts);
}

int CQvDvmdRZ2380::GetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", u"CQvDvmdRZ2380::GetDeviceInfo()", OwnerWindow(), GetLogFlags());
  // Returns before Initialize, so there is no EndFunction to match on this path.
  if (!info) return 0;
  Initialize(OwnerWindow(), GetLogFlags());
  // The result is kept for the caller but does not stop the work: the record is filled even when
  // it is 0.
  const int result = CreatePDInfo();
  BYTE* record = reinterpret_cast<BYTE*>(info);
  // Clears the first four bytes only; the rest of the record keeps what the caller had there
  // unless a field below writes it.
  std::memset(record, 0, 4);
  // lstrcpynA cuts a long name to the field size and still ends it with a null.
  lstrcpynA(info->printerName, printerName(), sizeof info->printerName);
  info->block = 0;
  info->logFlags = static_cast<WORD>(GetLogFlags());
  ReadRecordFields(*this, record, kDeviceHead);
  // Bit 0 is item 622, bit 1 is 624 and bit 2 is 627. With 622 and 627 set and 624 at 0 the word
  // is 1 | 4 = 5.
  LONG hoppers = 0;
  if (IntOr0(*this, 622) != 0) hoppers = 1;
  if (IntOr0(*this, 624) != 0) hoppers |= 2;
  if (IntOr0(*this, 627) != 0) hoppers |= 4;
  PutRecordWord(record, 882, hoppers);
  ReadRecordFields(*this, record, kDeviceTail);
  const int pixel = IntOr0(*this, 771);
  PutRecordWord(record, 858, HalftonePixelFromStored(pixel));
  ReadRecordFields(*this, record, kDeviceLast);
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}

int CQvDvmdRZ2380::SetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", u"CQvDvmdRZ2380::SetDeviceInfo()", OwnerWindow(), GetLogFlags());
  if (!info) return 0;
  Initialize(OwnerWindow(), GetLogFlags());
  int result = 0;
  // Nothing is written without the driver data.
  if (CreatePDInfo()) {
    const BYTE* record = reinterpret_cast<const BYTE*>(info);
    WriteRZDeviceFields(*this, scope, record, kWritesHead);
    // Copied bytewise, which needs no alignment of the record at this offset.
    SHORT hoppers = 0;
    std::memcpy(&hoppers, record + 882, 2);
    // A word outside 0 to 7 leaves all three hopper items as they are. A 6 sets 622 to 0, 624 to 1
    // and 627 to 1, the reverse of the packing in GetDeviceInfo.
    if (hoppers >= 0 && hoppers <= 7) {
      SetData(static_cast<long>(hoppers & 1), 622);
      SetData(static_cast<long>((hoppers >> 1) & 1), 624);
      SetData(static_cast<long>((hoppers >> 2) & 1), 627);
    }
    // These four values do not come from the record; they depend on the OS code alone.
    if (osCode() & 0x200) {
      for (DWORD id : {626u, 629u, 632u}) SetData(13, id);
      SetData(67537, 636);
    }
    WriteRZDeviceFields(*this, scope, record, kWritesTail);
    // Runs after the last item is set. Only the lowest bit counts, so the method returns 0 or 1.
    result = UpdateComdevInfo() & 1;
  }
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
