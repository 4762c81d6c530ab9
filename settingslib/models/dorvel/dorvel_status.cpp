// CQvDdmDorvel_a: the print status record, and reading and applying the device record.
#include <cstddef>
#include <vector>

#include "settingslib/frame/records.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/dorvel/dorvel_records.h"
#include "settingslib/models/frelsk/frelsk_records.h"
#include "settingslib/rules/model_kit.h"

namespace dorvel {
namespace {

using namespace frelsk;

// Driver value -> interface code.
constexpr ValueMapEntry kRomVersions[] = {{1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0}};

// Each row gives the position in the record, the attribute id, 0 and the map from driver value to
// interface code. This list is applied within the base step of GetStatus, so it goes on top of
// what the parent class filled in.
constexpr RecordField kStatusFields[] = {{1048, 4111, 0, kTwoState}, {1050, 506, 0, kOnOff}, {228, 500, 0, kOnOff}};
// The box password's companion text; the box password item itself never goes into the record.
constexpr RecordTextField kStatusTexts[] = {{3625, 30, 552}};
constexpr StatusSpec kStatusFirst{kStatusFields, kStatusTexts};
// After the texts: item 504.
constexpr RecordField kStatusLastFields[] = {{1074, 504, 0, kOnOff}};
constexpr StatusSpec kStatus{kStatusLastFields};

// Both ends are included, and the range also holds the fax ids 1098 to 1100 and 1104 to 1106. A
// caller that treats fax drivers differently has to test for them first.
bool IsSecondKind(LONG id) { return id >= 1095 && id <= 1106; }
// Goes by the model id alone, since DeviceUpdate receives no driver kind; GetDeviceInfo tests
// kind_ instead.
bool IsFaxModel(LONG id) { return IsFaxId(id) || (id >= 1098 && id <= 1100) || (id >= 1104 && id <= 1106); }

// The duplex unit and hard disk of printers 1095 to 1097, read from the device; printers 1101 to 1103 have
// both.
constexpr RecordField kDuplexDiskReads[] = {{270, 775, 0, kOnOff}, {272, 775, 0, kOnOff}, {290, 771, 0, kOnOff}};
// Read for every model, although position 332 is also in both cleared lists and 402 in the fax
// list.
constexpr RecordField kVersionReads[] = {{332, 1029, 0, kRomVersions}, {402, 1057, 0, kOnOff}};
// Options that printers 1095 to 1106 lack, and printer options that the fax drivers lack.
constexpr size_t kSecondKindCleared[] = {332, 392, 394, 396, 278, 294, 298, 300, 314, 318, 302, 316, 320, 376,
                                         344, 358, 360, 386, 380, 398, 404, 410, 412, 414, 764, 766, 768, 770};
constexpr size_t kFaxCleared[] = {270, 272, 392, 394, 396, 332, 278, 294, 320, 336, 290, 296, 298, 300, 314, 302,
                                  316, 376, 902, 772, 374, 288, 276, 284, 286, 324, 338, 340, 344, 346, 380, 382,
                                  398, 400, 402, 404, 406, 408, 410, 412, 414, 932, 764, 766, 768, 770, 906};
constexpr StatusSpec kSecondKindRead{{}, {}, kSecondKindCleared};
constexpr StatusSpec kFaxRead{{}, {}, kFaxCleared};
// Empty on purpose of the shared call: the remaining printers have nothing further to read or
// clear, yet GetDeviceInfo can pass a spec in every case.
constexpr StatusSpec kPrinterRead{};

// The device update, in order.
constexpr DeviceField kTrayDuplexDisk[] = {kTrayModuleField, kDuplexField, kHardDiskField};
constexpr DeviceField kDuplexDisk[] = {kDuplexField, kHardDiskField};
constexpr DeviceField kTrayOnly[] = {kTrayModuleField};
constexpr DeviceField kTrayFields[] = {
    {"sSideTray", 276, 780, kOnOff},         {"sOffsetCatchTray", 284, 770, kOnOff},
    {"sOffsetTray", 286, 770, kOnOff},       {"sJobOwner", 328, 1031, kJobOwnerMode},
    {"sAppLink", 330, 1028, kOnOff},         {"sPageSave", 334, 1032, kOnOff},
};
// The substitute tray has no row for driver value 4; the spooling and fax kit fields are the Frelsk line's.
constexpr ValueMapEntry kSubst[] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 4, 0}, {5, 0, 6, 0}};
constexpr DeviceField kSpoolWrites[] = {
    {"sSubstTray", 340, 1037, kSubst},
    {"sMetafileSpooling", 342, 1026, kOnOff},
    {"sFaxLineExtentionKit", 358, 783, kOnOff},
    {"sFaxG4Kit", 360, 784, kOnOff},
};
constexpr DeviceField kHeaderPrint[] = {kHeaderPrintField};
constexpr DeviceField kMemoryFields[] = {kMemoryField};
constexpr DeviceField kFaxFieldsAfterMemory[] = {
    {"sFaxSendPopUp", 908, 1081, kFaxSendPopUp},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sFaxPrintReport", 390, 1044, kFaxPrintReport},
};

}  // namespace

// Collects the parts in a list and hands them to SetDeviceInfoBody in one call. The model id
// selects the optional parts, and g supplies those that differ between generations, so
// CQvDdmDorvelMainte uses the same sequence with its own fields.
int DeviceUpdate(CDrvQvBase& object, LONG id, DeviceInfo* info, std::u16string_view detail,
                 const DeviceGeneration& g) {
  std::vector<DeviceSpec> parts;
  // An id outside these three groups gets none of the option fields. For example, 1101 writes no
  // tray module, duplex or disk field, while 1103 writes the tray module only; GetDeviceInfo
  // reports duplex and disk as present for both.
  if (id == 1036 || id == 1097)
    parts.push_back({kTrayDuplexDisk});
  else if (id == 1032 || id == 1034 || id == 1095 || id == 1096)
    parts.push_back({kDuplexDisk});
  else if (id == 1042 || id == 1103)
    parts.push_back({kTrayOnly});
  parts.push_back({g.romVersion});
  parts.push_back({kTrayFields});
  parts.push_back({kFinisherField, {}, {}, FinisherFollowsMailBox});
  parts.push_back({kSpoolWrites});
  if (IsNtFamilyOwner(object)) parts.push_back({kHeaderPrint});
  parts.push_back({g.copy});
  parts.push_back({g.booklet, {}, {}, BookletTrayFollowsFinisher});
  // These ids run the FixedMemory hook in place of the memory field, so exactly one of the two
  // parts is added. 1042 and 1103 are also the ids that write only the tray module above.
  const bool fixedMemory = id == 1038 || id == 1040 || id == 1042 || (id >= 1101 && id <= 1103);
  parts.push_back(fixedMemory ? DeviceSpec{{}, {}, {}, FixedMemory} : DeviceSpec{kMemoryFields});
  parts.push_back({kAccountFields});
  // The fax parts come after the account fields; the last one has no fields, just its hook.
  if (IsFaxModel(id)) {
    parts.push_back({kFaxKitFields});
    parts.push_back({kFaxFieldsAfterMemory, {}, {}, WriteFaxMemorySize});
    parts.push_back({{}, {}, {}, ClearExtensionLine});
  }
  parts.push_back({{}, kDeviceTexts, kPasswords});
  return SetDeviceInfoBody(object, info, u"デバイス情報設定", detail, parts);
}

}  // namespace dorvel

using namespace dorvel;

namespace {
constexpr DeviceField kRomVersionField[] = {{"sRomVersion", 332, 1029, kRomVersions}};
// The copy member is not given, so its default kCopyFields applies and sSendMail and
// sCopyDefaultSource are written.
constexpr DeviceGeneration kDevice{kRomVersionField, frelsk::kBookletFields};
}  // namespace

int CQvDdmDorvel_a::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDorvel_a::GetStatus()",
                    [this](PrintStatus* s) {
                      // The parent must run first, as kStatusFirst adds to its record; its return
                      // value is dropped. CQvDdmDorvelMainte in turn uses this whole method as its
                      // base step.
                      CQvDdmFrelskPL2_a::GetStatus(s);
                      ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(s), kStatusFirst);
                    },
                    kStatus);
}

int CQvDdmDorvel_a::GetDeviceInfo(DeviceInfo* info) {
  auto base = [this](DeviceInfo* d) {
    CQvDdmFrelskPL2_a::GetDeviceInfo(d);
    BYTE* r = reinterpret_cast<BYTE*>(d);
    // Attribute 775 fills both duplex positions, 270 and 272, so the two always agree here.
    if (modelId_ >= 1095 && modelId_ <= 1097) ReadRecordFields(*this, r, kDuplexDiskReads);
    if (modelId_ >= 1101 && modelId_ <= 1103) d->sDuplexUnit = d->sDuplex = d->sHardDisk = 1;
    ReadRecordFields(*this, r, kVersionReads);
    // Both finisher fields are derived from sFinisherTray: 2 gives 2, and any other value, such as
    // 0 or 3, gives 1. The line must stay after the parent call, because the reads in between do
    // not fetch that field.
    d->sMailBoxFinisher = d->sStapleFinisher = d->sFinisherTray == 2 ? 2 : 1;
    return 1;
  };
  // The fax test comes first because the ranges overlap: a fax driver with id 1098 also satisfies
  // IsSecondKind and would otherwise get the printer list, which leaves duplex and disk uncleared.
  const StatusSpec& clears = kind_ == kKindFax ? kFaxRead : IsSecondKind(modelId_) ? kSecondKindRead : kPrinterRead;
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmDorvel_a::GetDeviceInfo()", base, clears);
}

int CQvDdmDorvel_a::SetDeviceInfo(DeviceInfo* info) {
  return DeviceUpdate(*this, modelId_, info, u"CQvDdmDorvel_a::SetDeviceInfo()", kDevice);
}
