// CQvDvmdParvenke: the status record, the device record and the header/footer record.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/models/wideformat/parvenke.h"
#include "settingslib/rules/model_kit.h"

namespace parvenke {
namespace {

// Moves settings between the driver's numbered items and three fixed-layout records: print status,
// device, and header/footer. Constant tables pair a byte offset with an item id and often a value
// map, and the methods below hand them to shared readers and writers. Device and header/footer
// maps serve both directions, so changing one alters what is read and what is written. The getters
// call CreatePDInfo before they fetch items, and the header/footer setter checks its whole record
// before it writes.
constexpr LONG kAny = kValueMapAny;

// Driver value -> record value.
constexpr ValueMapEntry kPaper[] = {
    {267, 0, 1, 0},   {8, 0, 2, 0},     {12, 0, 3, 0},    {9, 0, 4, 0},     {270, 0, 43, 0},  {66, 0, 44, 0},
    {0, 0, 1, 0},     {273, 0, 401, 0}, {305, 0, 402, 0}, {257, 0, 403, 0}, {259, 0, 404, 0}, {260, 0, 405, 0},
    {261, 0, 406, 0}, {295, 0, 407, 0}, {296, 0, 408, 0}, {297, 0, 409, 0}, {298, 0, 410, 0}, {299, 0, 411, 0},
    {258, 0, 412, 0}, {268, 0, 413, 0}, {269, 0, 414, 0}, {293, 0, 415, 0}, {271, 0, 416, 0}, {272, 0, 417, 0},
    {294, 0, 418, 0}, {274, 0, 419, 0}, {275, 0, 420, 0}, {276, 0, 421, 0}, {277, 0, 422, 0}, {278, 0, 423, 0},
    {279, 0, 424, 0}, {280, 0, 425, 0}, {281, 0, 426, 0}, {282, 0, 427, 0}, {283, 0, 428, 0}, {284, 0, 429, 0},
    {285, 0, 430, 0}, {286, 0, 431, 0}, {300, 0, 432, 0}, {301, 0, 433, 0}, {302, 0, 434, 0}, {303, 0, 435, 0},
    {304, 0, 436, 0}, {292, 0, 437, 0}};
// The record says no with 2, not 0, so a zeroed field is neither answer. SetHeaderFooter depends
// on this when it refuses flags other than 1 and 2.
constexpr ValueMapEntry kYesNo[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kOrient[] = {{1, 0, 1, 0}, {2, 0, 2, 0}};
constexpr ValueMapEntry kNupOrder[] = {{0, 0, 3, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}};
constexpr ValueMapEntry kRotate[] = {{0, 0, 2, 0}, {3, 0, 1, 0}};
// This map needs two items: 295 gives the first column and 264 the second. For 1 and 2 the second
// may be anything, but 4 is split by it: 4 with 3 gives record value 4, and 4 with 4 gives 5.
constexpr ValueMapEntry kNup[] = {{1, kAny, 1, 0}, {2, kAny, 2, 0}, {4, 3, 4, 0}, {4, 4, 5, 0}};
constexpr ValueMapEntry kSource[] = {{7, 0, 1, 0},   {1, 0, 201, 0},   {3, 0, 202, 0},
                                     {2, 0, 203, 0}, {257, 0, 204, 0}, {4, 0, 12, 0}};
constexpr ValueMapEntry kPaperType[] = {{32, 0, 98, 0}, {31, 0, 1, 0}, {5, 0, 7, 0}, {6, 0, 97, 0}};
constexpr ValueMapEntry kPrintMode[] = {{0, 0, 2, 0}, {1, 0, 1, 0}, {2, 0, 201, 0}};
// Record values are codes that do not follow the size of the driver value: 400 gives 4, while 240
// gives 5.
constexpr ValueMapEntry kRes[] = {{200, 0, 1, 0}, {300, 0, 2, 0}, {600, 0, 3, 0},
                                  {240, 0, 5, 0}, {400, 0, 4, 0}, {1200, 0, 6, 0}};
constexpr ValueMapEntry kFold[] = {{0, 0, 101, 0}, {1, 0, 1, 0},   {2, 0, 102, 0}, {3, 0, 103, 0}, {4, 0, 104, 0},
                                   {5, 0, 105, 0}, {6, 0, 106, 0}, {7, 0, 107, 0}, {8, 0, 108, 0}};
constexpr ValueMapEntry kBind[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}, {4, 0, 4, 0}, {5, 0, 5, 0}};
// No single offset converts these: 2 gives 203 and 4 gives 204, because 3 goes to 17, outside the
// run. 14 also leaves it, for 105.
constexpr ValueMapEntry kOutBin[] = {{0, 0, 201, 0},  {1, 0, 202, 0},  {2, 0, 203, 0},  {3, 0, 17, 0},
                                     {14, 0, 105, 0}, {4, 0, 204, 0},  {5, 0, 205, 0},  {6, 0, 206, 0},
                                     {7, 0, 207, 0},  {8, 0, 208, 0},  {9, 0, 209, 0},  {10, 0, 210, 0},
                                     {11, 0, 211, 0}, {12, 0, 212, 0}, {13, 0, 213, 0}};
constexpr ValueMapEntry kCut[] = {{1, 0, 1, 0}, {0, 0, 2, 0}};
constexpr ValueMapEntry kOutOrient[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
constexpr ValueMapEntry kFoldPos[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};
// 1 and 2 change places here, unlike in kOutSide below: driver value 2 reads as 1 in this table
// and as 2 in that one.
constexpr ValueMapEntry kBaler[] = {{0, 0, 3, 0}, {2, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kOutSide[] = {{0, 0, 3, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}};
constexpr ValueMapEntry kOwner9x[] = {{0, 0, 2, 0}, {1, 0, 3, 0}};
// Adds the pair 5 and 6 to the kOwner9x entries, so the choice of table decides whether that owner
// setting can be converted.
constexpr ValueMapEntry kOwnerNt[] = {{0, 0, 2, 0}, {1, 0, 3, 0}, {5, 0, 6, 0}};
constexpr ValueMapEntry kPFName[] = {{0, 0, 1, 0}, {1, 0, 2, 0}};
constexpr ValueMapEntry kPFExist[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}};
constexpr ValueMapEntry kHFPosition[] = {{257, 0, 1, 0}, {769, 0, 3, 0}, {259, 0, 2, 0}, {771, 0, 4, 0}};

// One item may fill two places: item 18 goes to offsets 28 and 30, and the pair 295 and 264 to 16
// and 18. The paper items 8 and 262 share kPaper, where driver values 0 and 267 both become 1.
constexpr RecordField kStatusFields[] = {
    {0, 8, 0, kPaper},        {2, 262, 0, kPaper},       {4, 263},                  {10, 7, 0, kOrient},
    {12, 264, 0, kNupOrder},  {14, 437, 0, kRotate},     {16, 295, 264, kNup},      {18, 295, 264, kNup},
    {24, 13, 0, kSource},     {26, 12},                  {28, 18, 0, kYesNo},       {30, 18, 0, kYesNo},
    {62, 388, 0, kPaperType}, {102, 333, 0, kPrintMode}, {126, 285},                {216, 20, 0, kRes},
    {220, 479, 0, kYesNo},    {358, 449, 0, kYesNo},
};
// The job id (its field cleared first) and the document monitor of models 5002 and 5003, read between the two
// parts.
constexpr RecordTextField kJobText{832, 56, 329};
constexpr RecordField kJobFields[] = {{242, 489, 0, kYesNo}};
constexpr RecordField kStatusFieldsAfterJob[] = {
    {352, 376, 0, kFold},       {78, 411, 0, kBind},      {22, 377, 0, kOutBin},    {1024, 470, 0, kYesNo},
    {1026, 453, 0, kCut},       {1028, 373},              {1030, 332, 0, kOutOrient}, {1032, 474, 0, kYesNo},
    {1034, 475, 0, kYesNo},     {1036, 451, 0, kYesNo},   {1038, 412, 0, kFoldPos}, {1040, 488, 0, kYesNo},
    {1042, 487, 0, kYesNo},     {1044, 379, 0, kBaler},   {1046, 381, 0, kOutSide},
};
constexpr StatusSpec kStatusAfterJob{kStatusFieldsAfterJob};

// Offsets, items and maps match kDeviceWrites below. Keep the two in step, or a record that is
// read and then applied unchanged would alter settings.
constexpr RecordField kDeviceFields[] = {
    {934, 1032, 0, kYesNo}, {936, 1037, 0, kPFName}, {938, 1039, 0, kPFExist}, {940, 1040, 0, kYesNo}};
constexpr RecordField kOwner9xField[] = {{328, 1031, 0, kOwner9x}};
constexpr RecordField kOwnerNtField[] = {{328, 1031, 0, kOwnerNt}};
constexpr RecordTextField kNtOwnerText[] = {{679, 36, 1054}};
// The job name before the job parameters, the two file names after them.
constexpr RecordTextField kJobNameText{416, 36, 1025};
// The first text fills bytes 1552 to 1680 and the second starts at 1681, so neither size can grow
// without running into what follows.
constexpr RecordTextField kDeviceTexts[] = {{1552, 129, 1051}, {1681, 65, 49155}};

// The job owner by the running family, then (NT) its name, each name within its field and 31 characters.
constexpr DeviceField kOwner9xWrite[] = {{"sJobOwner", 328, 1031, kOwner9x}};
constexpr DeviceField kOwnerNtWrite[] = {{"sJobOwner", 328, 1031, kOwnerNt}};
// The Windows NT family's owner name, into both its items.
constexpr DeviceText kNtOwnerName[] = {{679, 36, 1054, 31}, {679, 36, 12289, 31}};
constexpr DeviceField kDeviceWrites[] = {
    {"sJobParameterSetting", 934, 1032, kYesNo},
    {"sPFFileNameSetting", 936, 1037, kPFName},
    {"sPFExistingFile", 938, 1039, kPFExist},
    {"sPFAddJobParameter", 940, 1040, kYesNo},
};
// The job name before the job parameters: a name over 31 characters refuses the update with none of them
// written.
constexpr DeviceText kJobNameWrite[] = {{416, 36, 1025, 31}};
// Each limit is one below its field size, which leaves room for the terminating zero. The text at
// 1552 goes into two items, 1051 and 12290, though reading takes it from 1051 alone.
constexpr DeviceText kDeviceTextWrites[] = {{1552, 129, 1051, 128}, {1552, 129, 12290, 128}, {1681, 65, 49155, 64}};
constexpr DeviceSpec kDeviceUpdateNt[] = {
    {kOwnerNtWrite, kNtOwnerName},
    {{}, kJobNameWrite},
    {kDeviceWrites, kDeviceTextWrites},
};
// Differs from the NT list in its first part only: another owner map, and no owner name.
constexpr DeviceSpec kDeviceUpdate9x[] = {
    {kOwner9xWrite},
    {{}, kJobNameWrite},
    {kDeviceWrites, kDeviceTextWrites},
};

// The header/footer record.
constexpr size_t kHFRecordSize = 212;
// The flags lie four bytes apart but are handled as two-byte words. The position word at 40 ends
// exactly where the text starts, at 42.
constexpr size_t kHFDateFlag = 16, kHFTimeFlag = 20, kHFTextFlag = 24, kHFPositionAt = 40, kHFTextAt = 42;
constexpr size_t kHFTextSize = 129;
// GetHeaderFooter reads through this table, while SetHeaderFooter names the same offsets, items
// and maps in its own calls. A change here has to be repeated there.
constexpr RecordField kHeaderFooterFields[] = {{kHFPositionAt, 303, 0, kHFPosition},
                                               {kHFTextFlag, 467, 0, kYesNo},
                                               {kHFDateFlag, 468, 0, kYesNo},
                                               {kHFTimeFlag, 469, 0, kYesNo}};
constexpr RecordTextField kHeaderFooterText[] = {{kHFTextAt, kHFTextSize, 299}};
constexpr StatusSpec kHeaderFooter{kHeaderFooterFields, kHeaderFooterText};

// Copies the two bytes instead of casting the pointer, so the offset needs no alignment. There is
// no bounds check: the caller must pass an offset with two bytes left in the record.
SHORT WordAt(const BYTE* r, size_t at) {
  SHORT w = 0;
  std::memcpy(&w, r + at, 2);
  return w;
}

}  // namespace
}  // namespace parvenke

using namespace parvenke;

// Supplies the first part of the record as a callback and the second as kStatusAfterJob, with the
// job items between them.
int CQvDvmdParvenke::GetStatus(PrintStatus* status) {
  return StatusBody(
      *this, status, u"サポート可能な全印刷情報の取得", u"CQvDvmdParvenke::GetStatus()",
      [this](PrintStatus* s) {
        CreatePDInfo();
        BYTE* record = reinterpret_cast<BYTE*>(s);
        ReadRecordFields(*this, record, kStatusFields);
        // Leaves the callback only. Other models skip the job text and the kJobFields entry, and
        // their bytes at offset 832 are not cleared here.
        if (!JobModelOwner(*this)) return;
        std::memset(record + kJobText.offset, 0, kJobText.size);
        ReadRecordText(*this, record, kJobText.offset, kJobText.size, kJobText.id);
        ReadRecordFields(*this, record, kJobFields);
      },
      kStatusAfterJob);
}

// Fills the device record from the driver items and returns what CreatePDInfo gave. A null record
// ends the call with 0 before anything is initialised.
int CQvDvmdParvenke::GetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報取得", u"CQvDvmdParvenke::GetDeviceInfo()", owner_, logFlags_);
  if (!info) return 0;
  Initialize(owner_, logFlags_);
  const int built = CreatePDInfo();
  // Has to come before the first field is stored, since it wipes the whole record, including
  // whatever the caller had put in it.
  std::memset(info, 0, sizeof *info);
  // The size counts the terminator, so a longer printer name is cut and still ends in zero.
  lstrcpynA(info->printerName, printerName_, sizeof info->printerName);
  info->block = 0;
  info->logFlags = static_cast<WORD>(logFlags_);
  BYTE* record = reinterpret_cast<BYTE*>(info);
  // Bit 0x100 of osCode_ selects the Windows 9x owner map. SetDeviceInfo tests the same bit, so
  // reading and writing agree on the owner codes.
  if (osCode_ & 0x100) {
    ReadRecordFields(*this, record, kOwner9xField);
  } else {
    ReadRecordFields(*this, record, kOwnerNtField);
    for (const RecordTextField& t : kNtOwnerText) ReadRecordText(*this, record, t.offset, t.size, t.id);
  }
  ReadRecordText(*this, record, kJobNameText.offset, kJobNameText.size, kJobNameText.id);
  ApplyStatusSpec(*this, record, StatusSpec{kDeviceFields, kDeviceTexts});
  EndFunction();
  scope.TraceResult(u"Result", built);
  // Without the driver data the record is not handed out.
  return built;
}

// Picks the update list by the running family and leaves the checking and writing to
// SetDeviceInfoBody. The lists are namespace constants, so the span stays valid throughout the
// call.
int CQvDvmdParvenke::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDvmdParvenke::SetDeviceInfo()",
                           osCode_ & 0x100 ? std::span<const DeviceSpec>(kDeviceUpdate9x) : kDeviceUpdateNt);
}

// Returns 0 and leaves the record untouched when the object is not initialised or the pointer is
// null. Otherwise the caller must provide at least kHFRecordSize bytes, because all 212 are
// cleared.
int CQvDvmdParvenke::GetHeaderFooter(void* record) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の取得", u"CQvDvmdParvenke::GetHeaderFooter()", owner_, logFlags_);
  if (!initialised() || !record) return 0;
  BYTE* r = static_cast<BYTE*>(record);
  std::memset(r, 0, kHFRecordSize);
  CreatePDInfo();
  ApplyStatusSpec(*this, r, kHeaderFooter);
  scope.TraceResult(u"Result", 1);
  return 1;
}

// Checks the position, the three flags and the text before the first write, so a refused record
// returns 0 with no item changed.
int CQvDvmdParvenke::SetHeaderFooter(void* record) {
  Sleep(0);
  CTraceScope scope(u"ヘッダー／フッター情報の設定", u"CQvDvmdParvenke::SetHeaderFooter()", owner_, logFlags_);
  if (!initialised() || !record) return 0;
  const BYTE* r = static_cast<const BYTE*>(record);
  const SHORT position = WordAt(r, kHFPositionAt);
  // The range matches the four record values in kHFPosition. A zeroed record fails here, as its
  // position is 0.
  if (position < 1 || position > 4) return 0;
  for (size_t at : {kHFTextFlag, kHFDateFlag, kHFTimeFlag})
    if (WordAt(r, at) != 1 && WordAt(r, at) != 2) return 0;
  // The text is read only inside its field.
  std::string text;
  if (!FieldText(r, kHFTextAt, kHFTextSize, text)) return 0;
  CreatePDInfo();
  // Takes the record word back through the map to the driver value: position 3 is stored in item
  // 303 as 769. The table length is passed in bytes, not entries.
  auto write = [&](const char16_t* line, size_t at, DWORD id, std::span<const ValueMapEntry> table) {
    scope.Trace(line);
    SetShortDataByTable(WordAt(r, at), id, 0, table.data(), static_cast<DWORD>(table.size_bytes()));
  };
  write(u"lpqvHFInfo->sPrintPosition", kHFPositionAt, 303, kHFPosition);
  write(u"lpqvHFInfo->sItem[QVPAPI_HFString][QVPAPI_HFNoPrintFlag]", kHFTextFlag, 467, kYesNo);
  write(u"lpqvHFInfo->sItem[QVPAPI_HFDate][QVPAPI_HFNoPrintFlag]", kHFDateFlag, 468, kYesNo);
  write(u"lpqvHFInfo->sItem[QVPAPI_HFTime][QVPAPI_HFNoPrintFlag]", kHFTimeFlag, 469, kYesNo);
  SetData(text.c_str(), 299);
  scope.TraceResult(u"Result", 1);
  return 1;
}
