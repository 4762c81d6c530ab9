// The driver items of a Glimsa printer and of its fax driver at values that every constraint rule allows:
// Renvolt's, and for the fax driver the destination count, the G4 kit off and a book of 50 records.
#pragma once

#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/renvolt_items.h"

namespace modeltest {

inline void GlimsaItems() { RenvoltItems(); }

inline void GlimsaFaxItems() {
  RenvoltItems();
  for (DWORD id : {380u, 784u}) SetInt(id, 0);
  CMemoryItems::items[52994] = {kDdmClassBlock, std::vector<BYTE>(50 * 378, 0)};
}

}  // namespace modeltest
