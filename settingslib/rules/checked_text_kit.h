// A text converter whose length and every byte are checked: user names of a limited character set, fixed-
// length PIN codes.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "settingslib/frame/attr.h"
#include "settingslib/frame/members.h"
#include "settingslib/rules/framework.h"

// Printable single-byte characters (0x20 to 0x7E) and half-width katakana (0xA1 to 0xDF).
bool IsPrintableOrHalfWidthKana(unsigned char byte);
bool IsDecimalDigit(unsigned char byte);

struct CheckedTextSpec {
  const char* name;
  LONG keywordId;
  DWORD target;
  size_t minBytes, maxBytes;
  bool (*allowed)(unsigned char byte);
  std::string_view excluded = {};  // bytes refused although `allowed` takes them
};
// The text is written to the one target when its length is within [minBytes, maxBytes] and each byte is
// allowed and not excluded; with a set the target must be in it, looked up before the text is checked. The
// target of a password keyword is a secret item of the owner.
class CCheckedTextConverter : public CAttrConverter {
 public:
  CCheckedTextConverter(CMemberLists& owner, const CheckedTextSpec& spec);
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;

 private:
  const CheckedTextSpec& spec_;
};
template <const CheckedTextSpec& S>
CAttrConverter& MakeCheckedText(CMemberLists& owner) {
  return owner.Make<CCheckedTextConverter>(S);
}
