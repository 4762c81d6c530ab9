#include "printprog/render/uUnit.h"

#include "printprog/session/uLog.h"
#include "printprog/session/uTypeConv.h"

using lmp::vfloat;

double toMMM(const std::u16string& text) {
  const size_t pos = text.find(u"mm");
  if (pos == std::u16string::npos) return 0;
  return vfloat(text.substr(0, pos), 0.0) * 10.0;
}
