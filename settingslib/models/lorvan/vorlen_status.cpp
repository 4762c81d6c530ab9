// CQvDdmVorlen: the further status and device items of this model.
#include "platform/win/winbase.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/lorvan/lorvan_records.h"
#include "settingslib/models/lorvan/vorlen.h"

namespace {

using namespace lorvan;

constexpr ValueMapEntry kPasswordLength[] = {
    {0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {3, 0, 3, 0},    {4, 0, 4, 0},    {5, 0, 5, 0},   {6, 0, 6, 0},
    {7, 0, 7, 0}, {8, 0, 8, 0}, {9, 0, 9, 0}, {10, 0, 10, 0}, {11, 0, 11, 0}, {12, 0, 12, 0},
};

constexpr RecordField kStatusFields[] = {
    {1270, 4132, 0, kThreeSteps},
    {1268, 509, 0, kOnOff},
    {72, 335, 0, kAccount},
    {1054, 499, 0, kOnOff},
};
constexpr size_t kStatusCleared[] = {202, 204};

constexpr RecordField kDeviceReads[] = {
    {958, 811, 0, kPasswordLength},
    {1000, 1429, 0, kOnOff},
};

constexpr DeviceField kDeviceWritesFirst[] = {
    {"sMinLengthPassword", 958, 811, kPasswordLength},
    {"sRAMDisk", 1000, 1429, kOnOff},
};

constexpr DeviceText kTexts[] = {{416, 36, 1025, 32}, {679, 36, 1054, 32}, {774, 25, 1033, 8}};

BYTE* Bytes(void* record) { return static_cast<BYTE*>(record); }

}  // namespace

int CQvDdmVorlen::GetStatus(PrintStatus* status) {
  Sleep(0);
  CTraceScope scope(u"サポート可能な全印刷情報の取得", u"CQvDdmVorlen::GetStatus()", owner_, logFlags_);
  if (!initialised() || !status) return 0;
  CQvDdmLorvan::GetStatus(status);
  BYTE* r = Bytes(status);
  ReadRecordFields(*this, r, kStatusFields);
  ReadRecordText(*this, r, 780, 52, 347);
  ClearRecordWords(r, kStatusCleared);
  return 1;
}

int CQvDdmVorlen::GetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"Getting Device Information", u"CQvDdmVorlen::GetDeviceInfo()", owner_, logFlags_);
  if (!info) return 0;
  CQvDdmLorvan::GetDeviceInfo(info);
  BYTE* r = Bytes(info);
  ReadRecordFields(*this, r, kDeviceReads);
  ReadRecordText(*this, r, 774, 25, 1033);
  ReadRecordText(*this, r, 1746, 13, 1034);
  ReadRecordText(*this, r, 804, 17, 1063);
  return 1;
}

int CQvDdmVorlen::SetDeviceInfo(DeviceInfo* info) {
  Sleep(0);
  CTraceScope scope(u"デバイス情報設定", u"CQvDdmVorlen::SetDeviceInfo()", owner_, logFlags_);
  if (!info) return 0;
  Initialize(owner_, logFlags_);
  CreatePDInfo();
  const BYTE* r = Bytes(info);
  WriteDeviceFields(*this, scope, r, kDeviceWritesFirst);
  WriteDeviceFields(*this, scope, r, kDeviceWrites);
  int result = 0;
  bool written = WriteDeviceTexts(*this, r, kTexts);
  for (const DevicePassword& p : kVorlenPasswords) written = written && WriteDevicePassword(*this, r, p);
  if (written) result = UpdateComdevInfo() & 1;
  EndFunction();
  scope.TraceResult(u"Result", result);
  return result;
}
