#include "settingslib/rules/checked_text_kit.h"

#include "settingslib/legacy/password_keywords.h"
#include "settingslib/rules/converter_kit.h"

bool IsPrintableOrHalfWidthKana(unsigned char b) { return (b >= 0x20 && b <= 0x7E) || (b >= 0xA1 && b <= 0xDF); }

bool IsDecimalDigit(unsigned char b) { return b >= '0' && b <= '9'; }

CCheckedTextConverter::CCheckedTextConverter(CMemberLists& owner, const CheckedTextSpec& spec)
    : CAttrConverter(owner, spec.name), spec_(spec) {
  if (IsPasswordKeyword(spec.keywordId)) DeclareSecretTargets(owner, std::span<const DWORD>(&spec.target, 1));
}

int CCheckedTextConverter::Convert(LONG keywordId, const char* value, CAttrSet* set) {
  if (keywordId != spec_.keywordId || !value) return CAttrConverter::Convert(keywordId, value, set);
  // The target first, whatever the text.
  const DWORD ids[] = {spec_.target};
  CAttrSet local(false);
  if (set && !GatherTargets(set, ids, local)) return 0;
  const std::string_view text = value;
  if (text.size() < spec_.minBytes || text.size() > spec_.maxBytes) return CAttrConverter::Convert(keywordId, value, set);
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (!spec_.allowed(b) || spec_.excluded.find(c) != std::string_view::npos) return 0;
  }
  if (!set) return 1;
  const Arg values[] = {Arg(value)};
  return AssignAttributeValues(&local, values);
}
