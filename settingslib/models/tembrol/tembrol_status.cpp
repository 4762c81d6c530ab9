// CQvDdmTembrol: the status and device records, applying the device record, user forms, the job owner and
// the form flags after a settings string.
#include <cstring>

#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/status_count_kit.h"

namespace tembrol {

namespace {

constexpr DeviceSpec kPrinterUpdate[] = {
    {kMemorySelect},
    {kPrinterOptions, kPrinterTexts, kPasswords, MemorySizeStep},
};

}  // namespace
}  // namespace tembrol

using namespace tembrol;

int CQvDdmTembrol::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmTembrol::GetStatus()",
                    [this](PrintStatus* s) {
                      CDrvQvBase::GetStatus(s);
                      BYTE* r = reinterpret_cast<BYTE*>(s);
                      ReadRecordFields(*this, r, kPrinterStatusFirst);
                      CountRecordWordsAtLeast(r, kInsertCountAt, kFirstInsertAt, kInsertPositions);
                      ClearRecordWords(r, kPrinterStatusCleared);
                      ReadRecordFields(*this, r, kPrinterStatusPairs);
                      int pages = 0;
                      if (GetData(&pages, kPagesPerSheet))
                        ReadRecordFields(*this, r, pages == 2 || pages == 8 || pages == 32
                                                       ? std::span<const RecordField>(kFinishingTurned)
                                                       : std::span<const RecordField>(kFinishing));
                      return 1;
                    },
                    StatusSpec{kPrinterStatusLast});
}

int CQvDdmTembrol::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmTembrol::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          const int read = CDrvQvBase::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kPrinterDevice);
                          return read;
                        },
                        kPrinterDeviceLater);
}

int CQvDdmTembrol::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmTembrol::SetDeviceInfo()", kPrinterUpdate);
}

int CQvDdmTembrol::SetForm(int, LONG, LONG, const char*, int) {
  Sleep(0);
  CTraceScope scope(u"", u"ユーザー定義用紙の登録 CQvDdmTembrol::SetForm()", owner_, logFlags_);
  if (initialised()) scope.TraceResult(u"Result", 0);
  return 0;
}

int CQvDdmTembrol::SetForm_HJVer6(LONG length, LONG width, const char* name, int unit, int sharing) {
  return SetFormHJVer6Checked(*this, u"ユーザー定義用紙の登録 CQvDdmTembrol::SetForm_HJVer6()", kFormMm, kFormInch,
                              length, width, name, unit, sharing);
}

int CQvDdmTembrol::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmTembrol::GetJobOwner()", mode, name);
}

int CQvDdmTembrol::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmTembrol::SetJobOwner()", mode, name);
}

void CQvDdmTembrol::SetAttributeTrueFunc() {
  Sleep(0);
  CTraceScope scope(u"SetEX成功時の処理関数", u"CQvDdmTembrol::SetAttributeTrueFunc()", owner_, logFlags_);
  PaperFieldFlagsHook(*this, scope, kFormPaperCodes, kUserPaperCode, 0x10000, UnmappedPaper::Whole,
                      UnreadableFlags::FromZero, FlagHookReads::PaperAgain);
}
