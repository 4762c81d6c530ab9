// The driver items of an Estvol printer at values that every rule allows: the Tembrol 2 printer's, with the
// largest tray module (which the finisher of kind 7 needs), sharpness "None", the printer's own preview, the
// colour priority off and the controller ROM of version 3.
#pragma once

#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/models/tests/tembrol_items.h"

namespace modeltest {

inline void EstvolItems() {
  Tembrol2Items();
  for (DWORD id : {553u, 8277u, 988u, 9491u}) SetInt(id, 0);
  SetInt(805, 3);
  SetInt(1029, 3);
}

// The three Estvol printer classes, each on the least driver version that makes it.
enum EstvolKind { kEstvol, kEnh, kEstvol2 };
struct EstvolDriver {
  const char* what;
  EstvolKind kind;
};
inline constexpr EstvolDriver kEstvolDrivers[] = {{"Estvol", kEstvol}, {"EstvolEnh", kEnh}, {"Estvol2", kEstvol2}};

class EstvolTest : public ModelTest, public ::testing::WithParamInterface<EstvolDriver> {
 protected:
  void SetUp() override {
    kind_ = GetParam().kind;
    if (kind_ == kEstvol) Install(catalogue::EstvolDriverName(), "6.9.0.1", EstvolItems);
    if (kind_ == kEnh) Install(catalogue::EstvolDriverName(), "6.9.2.1", EstvolItems);
    if (kind_ == kEstvol2) Install(catalogue::Estvol2DriverName(), "6.9.0.3", EstvolItems);
  }
  // The value for this class among one per class.
  template <class T>
  T ByKind(T estvol, T enh, T estvol2) const {
    return kind_ == kEstvol ? estvol : kind_ == kEnh ? enh : estvol2;
  }
  EstvolKind kind_ = kEstvol;
};

}  // namespace modeltest
