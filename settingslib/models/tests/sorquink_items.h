// The driver items of a Sorquin K or III printer at values that every constraint rule allows: the Sorquin items
// with no separator sheets, barcode mode, tab shift or mixed-size Z-fold, and the III generation's tab size,
// offset unit and paper colour.
#pragma once

#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/models/sorquin/sorquin3fax.h"
#include "settingslib/models/tests/grivolt_pl_items.h"
#include "settingslib/models/tests/sorquin_items.h"

namespace modeltest {

inline void SorquinKItems() {
  SorquinItems();
  for (DWORD id : {4116u, 968u, 4117u, 4115u, 4120u, 4121u, 1032u, 486u, 488u}) SetInt(id, 0);
  SetInt(4122, 2);
  SetInt(4124, 2);
  SetInt(4119, 1);
}

// A fax driver's: the fax options and job settings, the fax and SIP units, and an empty book of 200 records.
inline void SorquinIIIFaxItems() {
  SorquinKItems();
  GrivoltFaxItems();
  for (DWORD id : {797u, 827u}) SetInt(id, 1);
  SetText(568, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * 378, 0)};
}

class SorquinKModel : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SorquinKDriverName(0), "2.6.0.3", SorquinKItems); }
};

class SorquinIIIModel : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SorquinIIIDriverName(0), "2.7.0.2", SorquinKItems); }
};

}  // namespace modeltest
