// The driver items of a QT5200LK printer at values that every rule allows, with no option installed, and the
// fixture that installs it under its driver name.
#pragma once

#include <vector>

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/qt5200lk/qt5200lk.h"
#include "settingslib/models/tests/dumarel_items.h"

namespace modeltest {

inline void QT5200LKItems() {
  DumarelItems();
  for (DWORD id : {323u, 411u, 438u, 450u, 496u, 500u, 794u, 1026u, 1028u, 1032u, 1037u, 1042u, 1055u, 1062u,
                   4097u})
    SetInt(id, 0);
  for (DWORD id : {337u, 338u, 552u, 1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u,
                   1086u})
    SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36869u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
}

// The fax driver's items: the printer's, the fax options and an empty book of 50 records.
inline void QT5200LKFaxItems() {
  QT5200LKItems();
  for (DWORD id : {380u, 783u, 784u, 1043u, 1044u, 1046u, 1048u, 1049u, 1081u, 1310u}) SetInt(id, 0);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}

class QT5200LKTest : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QT5200LKDriverName(), "2.5.0.0", QT5200LKItems); }
  CQvDdmQT5200LK* Model() { return ObjectAs<CQvDdmQT5200LK>(); }
};

}  // namespace modeltest
