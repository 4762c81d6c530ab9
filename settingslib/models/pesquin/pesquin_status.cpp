// CQvDdmPesquin: the print status record, and reading and applying the device record, for every model of the
// family by its model id.
#include <cstring>
#include <initializer_list>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/models/pesquin/pesquin.h"
#include "settingslib/models/pesquin/pesquin_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace {

using namespace pesquin;

// Each row pairs a byte offset in the record with a driver item id and the table that translates
// between them: item 271 holding 769 is reported as 1 at offset 102.
constexpr RecordField kStatusFields[] = {
    {102, 271, 0, kPrintMode}, {1048, 4111, 0, kNumColors}, {1050, 506, 0, kOnOff},
    {1064, 508, 0, kOnOff},    {228, 500, 0, kOnOff},
};
constexpr StatusSpec kStatus{kStatusFields};

// ---- reading the device record

constexpr RecordField kOwnerReads[] = {{910, 1067, 0, kAccountMode}, {328, 1031, 0, kJobOwnerMode},
                                       {930, 1082, 0, kJobOwnerMode}};
// One driver item fans out to five words, 1 for on and 2 for off. Module 2 gives 300 = 2, 314 = 1
// and 318 = 2; 302 and 316 use the same tables as 300 and 314. TrayModulePrinter is the way back.
constexpr RecordField kTrayModuleReads[] = {
    {300, 805, 0, kTrayModuleA}, {314, 805, 0, kTrayModuleB}, {318, 805, 0, kTrayModuleC},
    {302, 805, 0, kTrayModuleA}, {316, 805, 0, kTrayModuleB},
};
// The memory codes differ by group, so the tables are not interchangeable: the larger size is code
// 3 (160 MB) here and code 5 (256 MB) for the other printers.
constexpr RecordField kPrinter1001Reads[] = {{772, 803, 0, kMemory1001}, {332, 1029, 0, kRomVersion1001}};
constexpr RecordField kOtherPrinterReads[] = {{772, 803, 0, kMemoryOther}, {332, 1029, 0, kRomVersionOther}};
// Kept apart from the other multifunction reads because only the models HasRomVersion names have
// this item; the rest get 0.
constexpr RecordField kRomVersionReads[] = {{332, 1029, 0, kRomVersionMF}};
// This table has no 64 MB entry, and no tray rows go with it: ReadModelFields sets the tray words
// to constants for these models.
constexpr RecordField kWelmoReads[] = {{772, 803, 0, kMemoryWelmo}};
// These tray tables know only modules 2 and 3. Module 2 turns 314 and 316 on and 318 off, module 3
// the reverse.
constexpr RecordField kMultifunctionReads[] = {
    {314, 805, 0, kTrayModuleBMF}, {316, 805, 0, kTrayModuleBMF}, {318, 805, 0, kTrayModuleCMF},
    {772, 803, 0, kMemoryMF},
};
// Offset 296 is read from item 807 alone, although kFinishingWrites stores it under both 773 and
// 807.
constexpr RecordField kFinishingReads[] = {{276, 780, 0, kOnOff}, {296, 807, 0, kOnOff}};
// None of these three offsets may appear in kMissingOnFax, which is cleared after they are read.
constexpr RecordField kFaxReads[] = {{908, 1081, 0, kOnOff}, {388, 1043, 0, kOnOff}, {390, 1044, 0, kFaxPrintReport}};

// Options the printers lack.
constexpr size_t kMissingOnPrinters[] = {336, 902, 278, 288, 294, 358, 360, 374, 376, 386, 392, 394, 396, 398,
                                         402, 404, 406, 408, 410, 412, 414, 932, 764, 766, 768, 770, 908};
// Printer options a fax driver reports as 0.
constexpr size_t kMissingOnFax[] = {298, 380, 276, 278, 282, 288, 294, 296, 300, 302, 314, 316, 318, 336,
                                    340, 772, 270, 272, 284, 286, 290, 400, 344, 374, 376, 386, 392, 394,
                                    396, 398, 402, 404, 406, 408, 410, 412, 414, 932, 764, 766, 768, 770, 902};

// Offsets count bytes, not words. Copying two bytes avoids reading a SHORT through a cast pointer,
// so the offset need not be aligned.
SHORT WordOf(const void* record, size_t offset) {
  SHORT w = 0;
  std::memcpy(&w, static_cast<const BYTE*>(record) + offset, 2);
  return w;
}
void PutWord(void* record, size_t offset, SHORT value) { std::memcpy(static_cast<BYTE*>(record) + offset, &value, 2); }
void PutWords(void* record, std::initializer_list<size_t> offsets, SHORT value) {
  for (size_t at : offsets) PutWord(record, at, value);
}

// ---- applying the device record

constexpr DeviceField kCommonWrites[] = {
    {"sDuplexUnit", 270, 775, kOnOff},      {"sDuplex", 272, 775, kOnOff},          {"sOffsetCatchTray", 284, 770, kOnOff},
    {"sOffsetTray", 286, 770, kOnOff},      {"sHardDisk", 290, 771, kOnOff},        {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},        {"sPageSave", 334, 1032, kOnOff},       {"sSubstTray", 340, 1037, kSubstTrayWrite},
    {"sMetafileSpooling", 342, 1026, kOnOff},
};
constexpr DeviceField kNtWrites[] = {{"sHeaderPrintSetting", 378, 1042, kOnOff}};
constexpr DeviceField kAccountWrites[] = {
    {"sCopyDefaultSource", 400, 1055, kOnOff},
    {"sAccountMode", 910, 1067, kAccountMode},
    {"sJobOwnerUser", 930, 1082, kJobOwnerMode},
};
// The job-owner names and the short text item.
constexpr DeviceText kOwnerTexts[] = {{416, 36, 1025, 31}, {679, 36, 1054, 31}, {1746, 13, 1034, 4}};

// The three ROM tables share offset 332 and item 1029 and differ only in the versions they list: 1
// to 3 here, 1 and 2 for the other printers, 2 to 4 for the multifunction models.
constexpr DeviceField kRom1001Writes[] = {{"sRomVersion", 332, 1029, kRomVersion1001}};
constexpr DeviceField kRomOtherWrites[] = {{"sRomVersion", 332, 1029, kRomVersionOther}};
constexpr DeviceField kRomMFWrites[] = {{"sRomVersion", 332, 1029, kRomVersionMF}};
// The confidential user name of the printers.
constexpr DeviceText kPrinterUserText[] = {{774, 25, 1033, 8}};

constexpr DeviceField kFinishingWrites[] = {
    {"sMailBoxFinisher", 296, 773, kOnOff},
    {"sMailBoxFinisher", 296, 807, kOnOff},
    {"sSideTray", 276, 780, kOnOff},
    {"sSendMail", 384, 1050, kOnOff},
};
// The first number is the offset and the second the width of the field: 715 + 24 = 739, where the
// next text begins. Offset 774 is the same field as in kPrinterUserText, but with a limit of 24
// instead of 8.
constexpr DeviceText kMultifunctionTexts[] = {
    {774, 25, 1033, 24}, {550, 129, 1051, 128}, {715, 24, 1052, 12}, {739, 24, 1056, 12}};
constexpr DeviceField kFaxWrites[] = {
    {"sFaxG4Kit", 360, 784, kOnOff},
    {"sFaxSendPopUp", 908, 1081, kOnOff},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sFaxPrintReport", 390, 1044, kFaxPrintReport},
};

// The memory option from sMemorySelect through `table`, or from the expansion fields when it is 0.
void WriteMemory(CDrvQvBase& o, CTraceScope& scope, const DeviceInfo* info, std::span<const ValueMapEntry> table,
                 LONG (*fromExpansions)(SHORT first, SHORT second)) {
  scope.Trace(u"lpInfo->sMemorySelect");
  // A nonzero size takes precedence over the expansion fields. The table is used from record value
  // to driver value, so 256 becomes code 5, and its length is passed in bytes, not entries.
  if (info->sMemorySelect != 0) {
    o.SetShortDataByTable(info->sMemorySelect, 803, 0, table.data(), static_cast<DWORD>(table.size_bytes()));
    return;
  }
  // A negative result means the two expansion words form no known combination; item 803 then keeps
  // its value.
  const LONG value = fromExpansions(WordOf(info, 298), WordOf(info, 380));
  if (value >= 0) o.SetData(static_cast<short>(value), 803);
}
void Memory1001(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  // Any first word other than 1 counts as no expansion and gives code 0 (32 MB), so this fallback
  // never yields a negative value.
  WriteMemory(o, scope, info, kMemory1001, [](SHORT first, SHORT) -> LONG { return first == 1 ? 3 : 0; });
}
void MemoryOther(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  WriteMemory(o, scope, info, kMemoryOther, [](SHORT first, SHORT) -> LONG { return first == 1 ? 5 : 0; });
}
void MemoryMF(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  // The reverse of the words ReadModelFields derives: (2, 2) is 64 MB, (1, 2) is 128 MB, and a
  // second word of 1 is 192 MB. Larger sizes also read as (1, 1), so only sMemorySelect can tell
  // them from 192 MB.
  WriteMemory(o, scope, info, kMemoryMF, [](SHORT first, SHORT second) -> LONG {
    if (second == 1) return 4;
    if (first == 2 && second == 2) return 1;
    if (first == 1 && second == 2) return 2;
    return -1;
  });
}
void MemoryWelmo(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  // Unlike MemoryMF, this needs the first word to be 1, since code 1 (64 MB) is not in the table:
  // (1, 2) gives code 2, (1, 1) gives code 4, and (2, 2) writes nothing.
  WriteMemory(o, scope, info, kMemoryWelmo, [](SHORT first, SHORT second) -> LONG {
    if (first != 1) return -1;
    return second == 2 ? 2 : second == 1 ? 4 : -1;
  });
}
// The tray module from its three on/off fields (printers) or the last two (multifunction).
void TrayModulePrinter(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  const SHORT a = WordOf(info, 300), b = WordOf(info, 314), c = WordOf(info, 318);
  // At most one option may be on. Two options on, or a word that is neither 1 nor 2, match no
  // line, so module stays -1 and item 805 is left alone.
  LONG module = -1;
  if (a == 2 && b == 2 && c == 2) module = 0;
  if (a == 1 && b == 2 && c == 2) module = 1;
  if (a == 2 && b == 1 && c == 2) module = 2;
  if (a == 2 && b == 2 && c == 1) module = 3;
  if (module >= 0) o.SetData(static_cast<short>(module), 805);
}
void TrayModuleMF(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  const SHORT b = WordOf(info, 314), c = WordOf(info, 318);
  // Exactly one of the two must be on and the other off; with both on, both off or a 0 in either,
  // item 805 keeps its value.
  if (b == 1 && c == 2) o.SetData(static_cast<short>(2), 805);
  if (b == 2 && c == 1) o.SetData(static_cast<short>(3), 805);
}
// Without the line extension kit its line settings go back to 0.
void FaxLineStep(CDrvQvBase& o, CTraceScope&, DeviceInfo* info) {
  if (info->sFaxLineExtentionKit == 1) return;
  for (DWORD id : {1046u, 1048u, 1049u}) o.SetData(0, id);
}

// The fields of the model's group over the frame's record and the owner settings.
void ReadModelFields(CDrvQvBase& o, LONG model, DeviceInfo* info) {
  const ModelGroup group = GroupOf(model);
  BYTE* record = reinterpret_cast<BYTE*>(info);
  if (group != ModelGroup::Multifunction) {
    ReadRecordFields(o, record, group == ModelGroup::Printer1001 ? std::span<const RecordField>(kPrinter1001Reads)
                                                               : std::span<const RecordField>(kOtherPrinterReads));
    ReadRecordFields(o, record, kTrayModuleReads);
    // Relies on the memory read just above: 32 MB means no expansion (2), and any other size means
    // one is fitted (1). Memory1001 and MemoryOther turn this back into a code.
    PutWord(info, 298, info->sMemorySelect == 32 ? 2 : 1);
    PutWords(info, {380, 276, 296, 282, 384}, 0);
  } else {
    if (HasRomVersion(model))
      ReadRecordFields(o, record, kRomVersionReads);
    else
      info->sRomVersion = 0;
    if (IsWelmoModel(model)) {
      // The tray words are constants for these models rather than read from item 805, and
      // SetDeviceInfo accordingly adds no tray step for them.
      PutWords(info, {314, 316}, 1);
      ReadRecordFields(o, record, kWelmoReads);
      PutWord(info, 318, 0);
    } else {
      ReadRecordFields(o, record, kMultifunctionReads);
    }
    ReadRecordFields(o, record, kFinishingReads);
    // Both expansion words start as off and are then switched on by size, so this must come before
    // the tests: 64 MB stays (2, 2), 128 MB becomes (1, 2), and 192 MB or more becomes (1, 1).
    PutWords(info, {298, 380}, 2);
    const SHORT memory = info->sMemorySelect;
    if (memory == 128) PutWord(info, 298, 1);
    if (memory == 192 || memory == 256 || memory == 320 || memory == 384 || memory == 512) PutWords(info, {298, 380}, 1);
    PutWords(info, {300, 302}, 0);
  }
  // Clearing has to follow the reads, or a read could put a value back into an option the model
  // lacks. No model id is in both this set and the fax set.
  if (ClearsMissingOptions(model)) ClearRecordWords(record, kMissingOnPrinters);
  if (IsFaxModel(model)) {
    ReadRecordFields(o, record, kFaxReads);
    info->sFaxLineExtentionKit = 1;
    // Last on purpose: it wipes words filled in above for the whole multifunction group, such as
    // memory (772), the expansion words (298, 380) and the tray words.
    ClearRecordWords(record, kMissingOnFax);
  }
}

}  // namespace

int CQvDdmPesquin::GetStatus(PrintStatus* status) {
  // The base class read is passed in as a callback; what this class adds is the rows of kStatus.
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPesquin::GetStatus()",
                    [this](PrintStatus* s) { return CDrvQvBase::GetStatus(s); }, kStatus);
}

int CQvDdmPesquin::GetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  // Every read within the method's scope.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPesquin::GetDeviceInfo()",
                        [this, model](DeviceInfo* d) {
                          // The base read goes first because the later steps overwrite or clear
                          // words of the same record; run afterwards, it could refill options just
                          // cleared.
                          CDrvQvBase::GetDeviceInfo(d);
                          // The owner fields are applied here, inside the callback, which is why
                          // the spec passed to DeviceInfoBody at the end is empty.
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), StatusSpec{kOwnerReads});
                          ReadModelFields(*this, model, d);
                          return 1;
                        },
                        StatusSpec{});
}

int CQvDdmPesquin::SetDeviceInfo(DeviceInfo* info) {
  const LONG model = modelId_;
  // The parts are gathered in order: common fields, account and owner fields, the model group's,
  // then the fax ones. A new model must be placed in GroupOf first, since an unlisted id is
  // handled as an other printer.
  std::vector<DeviceSpec> parts{{kCommonWrites}};
  if (IsNtFamilyOwner(*this)) parts.push_back({kNtWrites});
  parts.push_back({kAccountWrites, kOwnerTexts});
  switch (GroupOf(model)) {
    case ModelGroup::Printer1001:
    case ModelGroup::OtherPrinter: {
      const bool is1001 = GroupOf(model) == ModelGroup::Printer1001;
      parts.push_back({is1001 ? std::span<const DeviceField>(kRom1001Writes) : std::span<const DeviceField>(kRomOtherWrites)});
      // The last member of a part is a function, used where one driver item depends on several
      // record fields and a plain table row cannot express it.
      parts.push_back({{}, kPrinterUserText, {}, is1001 ? Memory1001 : MemoryOther});
      parts.push_back({{}, {}, {}, TrayModulePrinter});
      break;
    }
    case ModelGroup::Multifunction:
      if (HasRomVersion(model)) parts.push_back({kRomMFWrites});
      // Mirrors the split in ReadModelFields: these models get their own memory step and no tray
      // step.
      if (IsWelmoModel(model)) {
        parts.push_back({{}, {}, {}, MemoryWelmo});
      } else {
        parts.push_back({{}, {}, {}, TrayModuleMF});
        parts.push_back({{}, {}, {}, MemoryMF});
      }
      parts.push_back({kFinishingWrites, kMultifunctionTexts});
      break;
  }
  // The fax models all belong to the multifunction group, so these parts add to the ones above
  // rather than replace them.
  if (IsFaxModel(model)) {
    parts.push_back({kFaxWrites});
    parts.push_back({{}, {}, {}, FaxLineStep});
  }
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPesquin::SetDeviceInfo()", parts);
}
