#include "settingslib/models/lorvan/lorvan_records.h"

#include "settingslib/rules/model_base.h"

namespace lorvan {

bool WriteDeviceTexts(CQvDdmBase& o, const BYTE* record, std::span<const DeviceText> texts) {
  for (const DeviceText& t : texts) {
    const std::string text = RecordText(record, t.offset, t.size);
    if (text.size() > t.maxChars) return false;
    o.SetData(text.c_str(), t.id);
  }
  return true;
}

bool WriteDevicePassword(CQvDdmBase& o, const BYTE* record, const DevicePassword& p) {
  const std::string fresh = RecordText(record, p.newAt, p.newSize);
  const std::string stored = RecordText(record, p.storedAt, p.storedSize);
  std::string picked;
  switch (o.PickText(picked, fresh.c_str(), stored.c_str())) {
    case 0:
      o.SetPWData("", p.passwordId);
      o.SetData("", p.storedId);
      o.SetData("", p.secondId);
      return true;
    case 1:
      if (picked.size() < p.minChars || picked.size() > p.maxChars) return false;
      o.SetPWData(picked.c_str(), p.passwordId);
      return true;
    case 2:
      o.SetData(picked.c_str(), p.storedId);
      return true;
    default:
      return false;
  }
}

void DeclarePasswordItems(CQvDdmBase& o, std::span<const DevicePassword> passwords) {
  for (const DevicePassword& p : passwords) o.DeclareSecretItems(std::span<const DWORD>(&p.storedId, 1));
}

}  // namespace lorvan
