#include "settingslib/ddm/callbacks/ddm_paper_forms.h"

#include <algorithm>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/ddm/callbacks/ddm_callback_util.h"
#include "settingslib/ddm/ddm_sys.h"

namespace ddmcb {

namespace {

constexpr DWORD kModelCodeItem = 0x411;
constexpr DWORD kFormNameItem = 0x13;
constexpr size_t kFormNameMax = 31;

bool Contains(const WORD* list, size_t n, WORD v) { return list && std::find(list, list + n, v) != list + n; }

// The model's table, and the generic row searched after it.
struct ModelTable {
  DdmPaperRow family{};
  bool hasFamily = false;
  DdmPaperRow generic{};
  bool hasGeneric = false;

  bool Paper(std::u16string_view name, WORD* paper) const {
    return (hasFamily && PaperOfForm(family, name, paper)) || (hasGeneric && PaperOfForm(generic, name, paper));
  }
  const char* Form(WORD paper) const {
    const char* f = hasFamily ? FormOfPaper(family, paper) : nullptr;
    if (!f && hasGeneric) f = FormOfPaper(generic, paper);
    return f;
  }
};

ModelTable TableOf(const PaperFormRules& rules, WORD model) {
  ModelTable t;
  t.family = FamilyRow(rules, model, &t.hasFamily);
  if (model & 0x30) {
    for (size_t i = 0; i < rules.familyCount; ++i)
      if (rules.families[i].code == rules.generic) {
        t.generic = rules.families[i].row;
        t.hasGeneric = true;
      }
  }
  return t;
}

}  // namespace

bool SpoolerFormNames(const char* printerName, DWORD access, std::vector<std::u16string>* names) {
  names->clear();
  if (!printerName) return false;
  HANDLE h = ddm::OpenPrinterAnsi(printerName, access, access != 0);
  if (!h) return false;
  DWORD need = 0, count = 0;
  bool ok = false;
  EnumFormsW(h, 1, nullptr, 0, &need, &count);
  if (need > 0) {
    std::vector<BYTE> buf(need);
    if (EnumFormsW(h, 1, buf.data(), need, &need, &count)) {
      ok = true;
      count = std::min<DWORD>(count, static_cast<DWORD>(buf.size() / sizeof(FORM_INFO_1W)));
      const auto* forms = reinterpret_cast<const FORM_INFO_1W*>(buf.data());
      for (DWORD i = 0; i < count; ++i) names->push_back(forms[i].pName ? forms[i].pName : u"");
    }
  }
  ClosePrinter(h);
  return ok;
}

bool PaperOfForm(const DdmPaperRow& row, std::u16string_view name, WORD* paper) {
  for (size_t i = 0; i < row.count; ++i)
    if (plat::Utf8ToUtf16(row.pairs[i].form) == name) {
      *paper = row.pairs[i].paper;
      return true;
    }
  return false;
}

const char* FormOfPaper(const DdmPaperRow& row, WORD paper) {
  for (size_t i = 0; i < row.count; ++i)
    if (row.pairs[i].paper == paper) return row.pairs[i].form;
  return nullptr;
}

DdmPaperRow FamilyRow(const PaperFormRules& rules, WORD model, bool* found) {
  for (size_t i = 0; i < rules.familyCount; ++i) {
    WORD c = rules.families[i].code;
    if (c == model || c == (model & 0xFFF0)) {
      *found = true;
      return rules.families[i].row;
    }
  }
  if (rules.defaultRow)
    for (size_t i = 0; i < rules.familyCount; ++i)
      if (rules.families[i].code == 0xFFFF) {
        *found = true;
        return rules.families[i].row;
      }
  *found = false;
  return {};
}

int FindFormByName(const std::vector<std::u16string>& forms, std::u16string_view name) {
  std::u16string_view key = name.substr(0, 32);
  for (size_t i = 0; i < forms.size(); ++i)
    if (std::u16string_view(forms[i]).substr(0, 32) == key) return static_cast<int>(i);
  return -1;
}

int PaperByForm(const PaperFormRules& rules, const char* printerName, DdmItemList* list, int operation,
                BYTE* stored, void* value) {
  if (operation == kCbItemSize || operation == kCbStoredSize) return 2;
  if (operation != kCbRead && operation != kCbWrite) return 0;
  if (StoredRoom(stored) < 2 || ValueRoom(value) < 4) return 0;
  LONG item = 0;
  std::memcpy(&item, value, 4);
  // Step 1: the plain copy.
  WORD raw = operation == kCbRead ? Get16(stored) : static_cast<WORD>(item);
  auto keep = [&] {
    if (operation == kCbRead) {
      LONG v = raw;
      std::memcpy(value, &v, 4);
    } else {
      Put16(stored, raw);
    }
    return 1;
  };
  std::vector<std::u16string> forms;
  if (!SpoolerFormNames(printerName, rules.openAccess, &forms)) return 0;
  int index = static_cast<int>(raw) - 1;
  LONG modelValue = 0;
  if (!ItemInt(list, kModelCodeItem, &modelValue)) return 0;
  WORD model = static_cast<WORD>(modelValue);
  ModelTable table = TableOf(rules, model);

  if (index == 255 && Contains(rules.specialFamilies, rules.specialFamilyCount, static_cast<WORD>(model & 0xFFF0))) {
    if (forms.size() <= 256) return keep();
    WORD paper = 0;
    if (!table.Paper(forms[256], &paper) &&
        (Contains(rules.keepModels, rules.keepModelCount, model) ||
         InstalledDriverVersion(printerName) >= rules.keepFromVersion))
      return keep();
  }

  if (operation == kCbRead) {
    if (index > 65 && index < static_cast<int>(forms.size())) {
      WORD paper = 0;
      if (table.Paper(forms[static_cast<size_t>(index)], &paper)) {
        LONG v = paper;
        std::memcpy(value, &v, 4);
        return 1;
      }
      if (!rules.unknownReadsZero) return 0;
      LONG zero = 0;
      std::memcpy(value, &zero, 4);
      return 1;
    }
    return keep();
  }

  if (index <= 65) return keep();
  std::u16string name;
  std::string given;
  bool fromItem = ItemText(list, kFormNameItem, &given);
  if (fromItem) {
    name = plat::AnsiToUtf16(given).substr(0, kFormNameMax);
  } else if (const char* f = table.Form(static_cast<WORD>(item))) {
    name = plat::Utf8ToUtf16(f);
  } else {
    return 0;
  }
  int pos = FindFormByName(forms, name);
  if (pos < 0) return 0;
  Put16(stored, static_cast<WORD>(pos + 1));
  if (!fromItem) AddTextIfAbsent(list, kFormNameItem, plat::Utf16ToAnsi(name));
  return 1;
}

}  // namespace ddmcb
