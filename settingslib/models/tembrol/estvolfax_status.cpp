// CQvDdmEstvolFAX and CQvDdmEstvol2FAX: their status and device records, applying the device record with the
// wide password and text fields, user forms within their limits and papers by name.
#include <array>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_records.h"
#include "settingslib/models/tembrol/estvolfax.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol {
namespace {

// Card type: driver value <-> interface code.
constexpr ValueMapEntry kCardType[] = {{0, 0, 1, 0}, {1, 0, 4, 0}};

// Offset 1182 of the status record goes with attribute 8235.
constexpr RecordField kStatusFields[] = {{1182, 8235, 0, kOnOff}};
constexpr StatusSpec kStatus{kStatusFields};

// Byte offsets 996, 360 and 386 are the ones kFaxFirst and kFaxSecond apply, so a moved record
// field has to be changed in both directions. By kCardType, driver value 1 is reported as card
// type 4.
constexpr RecordField kDeviceFields[] = {{996, 826, 0, kCardType}, {360, 784, 0, kOnOff}, {386, 785, 0, kOnOff}};
// The hard disk and the texts first, then the card type and the kits.
constexpr StatusSpec kDeviceTexts{{}, kEstvolDeviceTexts, {}, {}, kHardDisk};
constexpr StatusSpec kDevice{kDeviceFields};

// Read only for the second class, on top of the fields of the first.
constexpr RecordField kDevice2Fields[] = {{342, 1026, 0, kOnOff}};
// The G4 kit and the extended memory, which kDevice has filled by the time the second class clears
// them.
constexpr size_t kDevice2Cleared[] = {360, 386};
// The first four ranges are those of kEstvol2Cleared, the narrow pairs 2 and 3.
constexpr ByteRange kDevice2Ranges[] = {{715, 738}, {821, 837}, {739, 762}, {838, 854}, {1746, 1758}, {804, 820}};
constexpr StatusSpec kDevice2{kDevice2Fields, {}, kDevice2Cleared, kDevice2Ranges};

// The second class has no pair 1.
constexpr std::span<const DevicePassword> kWidePasswords2{kWidePasswords + 1, std::size(kWidePasswords) - 1};

// In 0.1 mm: 12 inches are 12 * 254 = 3048 and 18 inches are 4572.
constexpr PaperExtent kExtraPapers[] = {{"12X18", 3048, 4572}, {"SRA3", 3200, 4500}};

// Fits the step to the signature a DeviceSpec row takes; the record itself is not needed.
void LineConstant(CDrvQvBase& o, CTraceScope& scope, DeviceInfo*) { FaxLineConstantStep(o, scope); }

// The fax unit by card type 4; the three fax items are cleared unless the line kit is present.
void UnitAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  // The comparison uses the interface code from the record, so 4 here is driver value 1 in
  // kCardType.
  FaxUnitStep(o, scope, info->sFaxCardType, 4);
  // Any value other than 1, not just 0, clears the items.
  if (info->sFaxLineExtentionKit != 1) FaxClearedItemsStep(o);
}

// The G4 kit and the extended memory must stay the last two rows, because kFax2First drops them by
// count and not by name. A row appended after them would be lost to the second class while the G4
// kit came back.
constexpr DeviceField kFaxFirst[] = {
    {"sFaxSendPopUp", 908, 1081, kOnOff},
    {"sFaxPrintReport", 390, 1044, kThreeWay},
    {"sFaxSendMarker", 388, 1043, kOnOff},
    {"sReenterFaxAddress", 1008, 1114, kOnOff},
    {"sAddressSpecifyMethod", 1010, 1115, kThreeWay},
    {"sRestrictMultiAddrSend", 1012, 1116, kOnOff},
    {"sSipFax", 992, 827, kOnOff},
    {"sFaxLineExtentionKit", 358, 783, kOnOff},
    {"sFaxG4Kit", 360, 784, kOnOff},
    {"sFaxExtMemory", 386, 785, kOnOff},
};
// Without the G4 kit and the extended memory.
constexpr std::span<const DeviceField> kFax2First{kFaxFirst, std::size(kFaxFirst) - 2};
// One record field feeds two attributes, 826 and 572; reading the record back uses 826 alone.
constexpr DeviceField kFaxSecond[] = {{"sFaxCardType", 996, 826, kCardType}, {"sFaxCardType", 996, 572, kCardType}};

// The card-type row carries LineConstant and the wide-password row carries UnitAndItems, so moving
// a row moves its routine as well.
constexpr DeviceSpec kUpdate[] = {
    {kFaxOptions, kFaxTexts},
    {kFaxFirst},
    {kFaxSecond, {}, {}, LineConstant},
    {{}, {}, kWidePasswords, UnitAndItems},
    {{}, kTextsAfterPasswords},
};
// Same five rows as kUpdate; only the first field list and the password list are shorter. A change
// to the shared rows belongs in both tables.
constexpr DeviceSpec kUpdate2[] = {
    {kFaxOptions, kFaxTexts},
    {kFax2First},
    {kFaxSecond, {}, {}, LineConstant},
    {{}, {}, kWidePasswords2, UnitAndItems},
    {{}, kTextsAfterPasswords},
};

// The second class's papers: the first class's and two more.
constexpr auto kEstvol2FaxPapers = [] {
  // Sized as the sum of both lists, so the two loops fill it exactly and no zero-sized paper
  // without a name is left at the end.
  std::array<PaperExtent, kEstvolFaxPapers.size() + std::size(kExtraPapers)> all{};
  size_t k = 0;
  for (const PaperExtent& p : kEstvolFaxPapers) all[k++] = p;
  for (const PaperExtent& p : kExtraPapers) all[k++] = p;
  return all;
}();

}  // namespace

// Gives the tables of the unnamed namespace names outside it. The spans copy no rows; they point
// at the static arrays above.
const std::span<const DeviceSpec> kEstvolFaxUpdate = kUpdate;
const StatusSpec kEstvolFaxStatus = kStatus;
const StatusSpec kEstvolFaxDevice = kDevice;
const StatusSpec kEstvolFaxDeviceTexts = kDeviceTexts;
const StatusSpec kEstvol2FaxDevice = kDevice2;
const std::span<const DeviceField> kEstvolFaxFields = kFaxFirst;
const std::span<const DeviceField> kEstvolFaxCardFields = kFaxSecond;

}  // namespace tembrol

using namespace tembrol;

// The lambda names the base class on purpose: a plain virtual call would come back to this
// override and recurse without end.
int CQvDdmEstvolFAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmEstvolFAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol2FAX::GetStatus(s); }, kStatus);
}

int CQvDdmEstvolFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmEstvolFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          // The result of the base read is kept and returned unchanged; the texts
                          // are applied whatever it is.
                          const int read = CQvDdmTembrol2FAX::GetDeviceInfo(d);
                          // Has to run inside the lambda to come before kDevice, which the body
                          // takes as its own specification.
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDeviceTexts);
                          return read;
                        },
                        kDevice);
}

// Unlike the reads, this passes no base-class call, so kUpdate has to list the general fax options
// and texts as well.
int CQvDdmEstvolFAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmEstvolFAX::SetDeviceInfo()", kUpdate);
}

// The two edges arrive in the order the header declares, long edge first; the millimetre and inch
// limits are separate tables.
int CQvDdmEstvolFAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmEstvolFAX::SetForm()", kFormMmLong, kFormInchLong, n, length, width,
                        name, unit);
}

int CQvDdmEstvolFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kEstvolFaxPapers, kMarginsUpTo500);
}

// The read runs through the first class, so what kDevice puts at 360 and 386 is there before
// kDevice2 clears it.
int CQvDdmEstvol2FAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmEstvol2FAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmEstvolFAX::GetDeviceInfo(d); }, kDevice2);
}

// Uses its own table and does not call the first class, whose kUpdate would also apply password
// pair 1, the G4 kit and the extended memory.
int CQvDdmEstvol2FAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmEstvol2FAX::SetDeviceInfo()", kUpdate2);
}

// Differs from the first class only in the limits, the wide tables in place of the long ones.
int CQvDdmEstvol2FAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmEstvol2FAX::SetForm()", kFormMmWide, kFormInchWide, n, length, width,
                        name, unit);
}

// Looks in the joined list, so "12X18" and "SRA3" are known here but not to the first class.
int CQvDdmEstvol2FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every method of the class
  return CheckPaperMargins(*this, paperName, margins, kEstvol2FaxPapers, kMarginsUpTo500);
}
