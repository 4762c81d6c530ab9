#include "settingslib/legacy/rtn/rtn_classify.h"

#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_stores.h"

int IsRtnLayoutNot1ForGenerationRtn(int g) {
  return g == 1 ? NT40IsLayoutNot1Rtn() : g == 3 ? W95IsLayoutNot1Rtn() : 0;
}
int IsRtnLayoutAbove2ForGenerationRtn(int g) {
  return g == 1 ? NT40IsLayoutAbove2Rtn() : g == 3 ? W95IsLayoutAbove2Rtn() : 0;
}
int IsRtnLayoutNot1Or2ForGenerationRtn(int g) {
  return g == 1 ? NT40IsLayoutAbove2bRtn() : g == 3 ? W95IsLayoutAbove2bRtn() : 0;
}

void SetDeviceOptionFlagsRtn(DWORD flags) {
  switch (GetOSType()) {
    case 1: NT40SetDeviceOptionFlagsRtn(flags); break;
    case 3: W95SetDeviceOptionFlagsRtn(flags); break;
    default: break;
  }
}
void SetDeviceOptionWordRtn(DWORD word) {
  switch (GetOSType()) {
    case 1: NT40SetDeviceOptionWordRtn(word); break;
    case 3: W95SetDeviceOptionWordRtn(word); break;
    default: break;
  }
}
void SetOptionWordBRtn(DWORD word) {
  switch (GetOSType()) {
    case 1: NT40SetOptionWordBRtn(word); break;
    case 3: W95SetOptionWordBRtn(word); break;
    default: break;
  }
}

namespace {
int LayoutOfSystem() {
  switch (GetOSType()) {
    case 1: return NT40GetDmLayoutRtn();
    case 3: return W95GetDmLayoutRtn();
    default: return 0;
  }
}
}  // namespace

DWORD GetDeviceOptionFlagsRtn(const char* printerName) {
  switch (GetOSType()) {
    case 1: return NT40ReadPdField0x8Rtn(printerName);
    case 3: return LayoutOfSystem() > 4 ? Win95ReadPdField0x6Rtn(printerName) : Win95ReadDmField0x1B6Rtn(printerName);
    default: return 0;
  }
}

WORD GetDeviceOptionWordRtn(const char* printerName) {
  if (GetRtnDriverClass() == 2) return 0;
  switch (GetOSType()) {
    case 1: return static_cast<WORD>(NT40ReadPdField0x374Rtn(printerName));
    case 3: return static_cast<WORD>(Win95ReadDmField0x36CRtn(printerName));
    default: return 0;
  }
}

WORD GetOptionWordBRtn(const char* printerName) {
  switch (GetOSType()) {
    case 1: return static_cast<WORD>(NT40ReadPdField0x378For3Rtn(printerName));
    case 3:
      return static_cast<WORD>(LayoutOfSystem() > 4 ? Win95ReadPdField0x1C2Rtn(printerName)
                                                    : Win95ReadDmField0x47BRtn(printerName));
    default: return 0;
  }
}
