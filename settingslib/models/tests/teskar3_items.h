// The driver items of a Teskar III printer and fax driver at values that every rule allows, with no option
// installed, and the fixtures that install them under their own driver names.
#pragma once

#include "settingslib/catalogue/teskar3_drivers.h"
#include "settingslib/models/teskar3/teskar3.h"
#include "settingslib/models/tests/fostrel_items.h"

namespace modeltest {

inline void TeskarIIIItems() {
  FostrelItems();
  for (DWORD id : {445u, 486u, 488u, 810u, 968u, 1032u, 4116u, 4121u}) SetInt(id, 0);
  // The device items the device update writes.
  for (DWORD id : {803u, 811u, 1026u, 1028u, 1037u, 1042u, 1043u, 1044u, 1055u, 1072u, 1073u, 1074u, 1075u, 1076u,
                   1077u, 1081u, 1087u, 1107u})
    SetInt(id, 0);
  for (DWORD id : {1034u, 1052u, 1056u, 1063u, 1064u, 1065u, 1070u, 1071u, 1083u, 1084u, 1085u, 1086u}) SetText(id, "");
  for (DWORD id : {36865u, 36866u, 36867u, 36870u, 36871u}) SetText(id, "", kDdmClassWriteOnlyText);
  SetInt(4122, 2);
  SetInt(4124, 2);
}

// A Teskar III printer of its own driver name: the first (model 1211) unless another is named.
class TeskarIIITest : public ModelTest {
 protected:
  explicit TeskarIIITest(int driver = 0) : driver_(driver) {}
  void SetUp() override {
    Install(catalogue::Teskar3DriverName(driver_), "2.7.0.4", TeskarIIIItems);
    StartItems();
  }
  CQvDdmTeskarIII* Model() { return ObjectAs<CQvDdmTeskarIII>(); }
  int driver_;
};

// The fax driver's items: the printer's, the fax settings and an empty book of 200 records.
inline void TeskarIIIFaxItems() {
  TeskarIIIItems();
  for (DWORD id : {376u, 377u, 379u, 380u, 520u, 521u, 522u, 523u, 524u, 527u, 528u, 529u, 784u, 1310u})
    SetInt(id, 0);
  for (DWORD id : {378u, 525u, 526u, 539u, 540u, 541u, 542u, 543u, 40961u, 40962u}) SetText(id, "");
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(200 * 378, 0)};
}

class TeskarIIIFaxTest : public ModelTest {
 protected:
  void SetUp() override {
    Install(catalogue::Teskar3FaxDriverName(0), "2.7.0.4", TeskarIIIFaxItems);
    StartItems();
  }
  CQvDdmTeskarIIIVariant1* Model() { return ObjectAs<CQvDdmTeskarIIIVariant1>(); }
};

// The fax driver's items with both units fitted and no SIP sender.
inline void TeskarIIIPLFaxItems() {
  TeskarIIIFaxItems();
  SetInt(797, 1);
  SetInt(827, 1);
  SetText(568, "");
}

}  // namespace modeltest
