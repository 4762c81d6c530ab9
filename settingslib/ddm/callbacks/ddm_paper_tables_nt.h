// Paper tables of the Windows NT paper callbacks.
#pragma once

#include "settingslib/ddm/callbacks/ddm_paper_forms.h"

namespace ddmcb {

const PaperFormRules& PaperRules1();  // family paper table
const PaperFormRules& PaperRules2();  // second family paper table
DdmPaperRow FlatPaperList();          // 45 pairs of one NT layout
DdmPaperRow OemDefaultPaperRow();     // the row that ends the OEM-brand table
DdmPaperRow TrayPaperList();          // 11 pairs of the OEM-brand tray items
// Stored-to-item map of the mapped OEM-brand variant (read direction only).
const DdmValuePair* TrayStoredMap(LONG* count);

// The ZGB tables.
const DdmValuePair* ZgbPaperMap(LONG* count);
struct ZgbDriverRow {
  const char* driver;
  DdmPaperRow papers;
};
const ZgbDriverRow* ZgbDriverPapers(const std::string& driverName);
DdmPaperRow ZgbUserPapers();
// The prefix with which a driver names its user-defined forms; null for a driver without one.
const char* ZgbFormPrefix(const std::string& driverName);
// The tray threshold of a driver whose trays shift on Windows NT 4.0; 0 for the others.
int ZgbTrayThreshold(const std::string& driverName);
// The OEM-brand model whose halftone value goes to item 522 only.
const char* HalftoneSingleTargetDriver();

}  // namespace ddmcb
