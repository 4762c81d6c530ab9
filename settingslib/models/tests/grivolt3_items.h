// The driver items of the Grivolt production printers' third generation at values that every constraint rule
// allows: the second generation's, with no barcode mode, tab paper, separator sheets, offset unit, toner save,
// "Usuzumi" or page save, the first screen and paper colour, the least numbers of the offset and sequence, and
// the N-up order and second collation item.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "settingslib/catalogue/grivolt3_drivers.h"
#include "settingslib/models/tests/grivolt_ii_items.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/grivolt_pl_items.h"

namespace modeltest {

inline void GrivoltIIIItems() {
  GrivoltIIItems();
  for (DWORD id : {264u, 450u, 486u, 488u, 968u, 972u, 1032u, 4115u, 4116u, 4117u, 4118u, 4120u, 4121u, 4123u}) SetInt(id, 0);
  for (DWORD id : {4119u, 4122u, 4124u}) SetInt(id, 2);
}

// A fax driver's: the fax options and job settings, the fax and SIP units, and an empty book of 200 records.
inline void GrivoltIIIFaxItems() {
  GrivoltIIIItems();
  GrivoltFaxItems();
  for (DWORD id : {797u, 827u}) SetInt(id, 1);
  SetText(568, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * 378, 0)};
}

// The items of `a` followed by those of `b`.
inline std::vector<Item> Plus(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A Grivolt III printer (name 0, model id 1223) or fax driver (name 0, model id 1229) of the given version.
class GrivoltIIITest : public FaxDestinationTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltIIIDriverName(0), "2.7.0.4", GrivoltIIIItems); }
  void InstallFax(const std::string& version = "2.7.0.4") {
    Install(catalogue::GrivoltIIIFaxDriverName(0), version, GrivoltIIIFaxItems);
  }
};

}  // namespace modeltest
