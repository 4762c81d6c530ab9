#include "settingslib/legacy/rtn/rtn_classify.h"

#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_system.h"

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
