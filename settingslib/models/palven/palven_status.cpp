// CQvDdmPalven_15: the print status record, reading and applying the device record, and the fax address
// record; printer and fax models told apart by their model id.
#include <algorithm>
#include <span>

#include "settingslib/frame/fax_records.h"
#include "settingslib/frame/records.h"
#include "settingslib/models/palven/palven.h"
#include "settingslib/models/palven/palven_records.h"
#include "settingslib/rules/model_kit.h"

namespace palven {
namespace {

bool IsOneOf(LONG id, std::span<const LONG> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace
}  // namespace palven

using namespace palven;

int CQvDdmPalven_15::GetStatus(PrintStatus* status) {
  const StatusSpec& model = IsOneOf(modelId_, kOffsetCatchIds) ? kOffsetCatchStatus : StatusSpec{{}};
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPalven_15::GetStatus()",
                    [this](PrintStatus* s) {
                      CDrvQvBase::GetStatus(s);
                      ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(s), kStatus);
                    },
                    model);
}

int CQvDdmPalven_15::GetDeviceInfo(DeviceInfo* info) {
  const StatusSpec none{{}};
  const StatusSpec& model = IsOneOf(modelId_, kFaxIds)            ? kFaxDevice
                            : IsOneOf(modelId_, kOffsetTrayIds)   ? kPrinterWithOffsetTray
                            : IsOneOf(modelId_, kPrinterIds)      ? kPrinterWithoutOffsetTray
                                                                  : none;
  // 1 whatever the frame's reader answers, but 0 when the driver data could not be built.
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPalven_15::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CDrvQvBase::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDevice);
                        },
                        model);
}

int CQvDdmPalven_15::SetDeviceInfo(DeviceInfo* info) {
  const bool fax = IsOneOf(modelId_, kFaxIds);
  const bool nt = IsNtFamilyOwner(*this);
  std::span<const DeviceSpec> parts = fax ? (nt ? std::span<const DeviceSpec>(kDeviceUpdate<kFaxSettingsNt>)
                                                : std::span<const DeviceSpec>(kDeviceUpdate<kFaxSettings9x>))
                                          : (nt ? std::span<const DeviceSpec>(kDeviceUpdate<kSettingsNt>)
                                                : std::span<const DeviceSpec>(kDeviceUpdate<kSettings9x>));
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPalven_15::SetDeviceInfo()", parts);
}

int CQvDdmPalven_15::GetFaxAddressInfo(FaxAddressInfo* info, LONG number) {
  Sleep(0);
  CTraceScope scope(u"FAX宛先情報取得", u"CQvDdmPalven_15::GetFaxAddressInfo()", owner_, logFlags_);
  const int result = CDrvQvBase::GetFaxAddressInfo(info, number);
  if (info) {
    info->mailboxSend = 0;
    info->mailbox = 0;
    info->mailboxText[0] = 0;
    info->relaySend = 0;
    info->relayId = 0;
    info->printAtRelay = 0;
    info->broadcast[0] = 0;
  }
  return result;
}
