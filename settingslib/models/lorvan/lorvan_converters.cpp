// The hand-written parts of CQvDdmLorvan's fax converters.
#include <cstring>

#include "settingslib/models/lorvan/lorvan_fax.h"
#include "settingslib/models/lorvan/lorvan_print.h"

namespace lorvan {

bool IsAddressNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= '!' && u <= 'z' && c != ',' && c != '[' && c != ']';
}

}  // namespace lorvan
