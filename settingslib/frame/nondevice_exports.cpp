// Exports of the non-device data, registry data, paper margins and the header/footer record: every kind of
// handle reaches the same operation of its printer object.
#include <cstring>
#include <new>
#include <string>

#include "platform/text/text.h"
#include "settingslib/frame/export_support.h"
#include "settingslib/legacy/keyword_table.h"

namespace {

// An information line through the trace scope.
void TraceLine(ApiHandle* h, const std::string& line) {
  DWORD flags = FlagsOf(h);
  if (!(flags & kLogTrace)) return;
  CTraceScope scope(u"", u"", nullptr, flags);
  // The text is cut to 1023 bytes before it is converted.
  scope.ShowMessage(plat::AnsiToUtf16(line.size() > 1023 ? line.substr(0, 1023) : line), u"SHOW_MESSAGEBOX_DEBUG",
                    0x40);
}

int BadParameter(ApiHandle* h) {
  // The last error is set after the report, so that logging cannot replace it. The result is
  // always 0, which lets the exports return this call directly.
  ReportIf(FlagsOf(h), kLevelError, 4349);
  SetLastError(ERROR_INVALID_PARAMETER);
  return 0;
}

bool Empty(const char* s) { return !s || !*s; }

// Parses "first,second,third,fourth,paper" into the paper name and the record handed to the printer
// object (third, fourth, second, first number); false for a missing or bad number.
bool ParseMarginString(const char* text, std::string* paper, SHORT (&record)[4]) {
  // "10,20,30,40,A4" gives the numbers 10, 20, 30, 40, the paper "A4" and the record {30, 40, 20,
  // 10}. A text that ends after the fourth number still succeeds, with an empty paper name.
  LONG numbers[4] = {};
  const char* p = text ? text : "";
  for (LONG& n : numbers) {
    if (!*p) return false;
    // Only one comma is skipped for each number, so "10,,30" has an empty second number and is
    // refused.
    if (*p == ',') ++p;
    const char* end = std::strchr(p, ',');
    std::string copy = end ? std::string(p, end) : std::string(p);
    // Must come before the trimming, which can shorten the copy and would leave the pointer short
    // of the next comma.
    p += copy.size();
    TrimBlanks(copy);
    BOOL valid = FALSE;
    n = copy.empty() ? 0 : ParseDecimal(copy.c_str(), &valid);
    // An empty number fails here too, as valid is still FALSE. The range of 0 to 500 also means
    // the casts to SHORT below lose nothing.
    if (!valid || n < 0 || n > 500) return false;
  }
  while (*p == ',') ++p;
  *paper = p;
  record[0] = static_cast<SHORT>(numbers[2]);
  record[1] = static_cast<SHORT>(numbers[3]);
  record[2] = static_cast<SHORT>(numbers[1]);
  record[3] = static_cast<SHORT>(numbers[0]);
  return true;
}

}  // namespace

QVPAPI int qvPAPI_GetNonDevInfo(ApiHandle* h, HGLOBAL* data, DWORD* size) {
  return Guard(0, [&] {
    if (!CheckedHandle(h)) {
      // The outputs are cleared here only for a bad handle; with a good one, the printer object is
      // responsible for them.
      if (data) *data = 0;
      if (size) *size = 0;
      return 0;
    }
    return h->object->GetNonDevDat(data, size);
  });
}

QVPAPI int qvPAPI_SetNonDevInfo(ApiHandle* h, HGLOBAL data, DWORD* result) {
  return Guard(0, [&] {
    if (!CheckedHandle(h)) {
      if (result) *result = 0;
      return 0;
    }
    return h->object->SetNonDevDat(data, result);
  });
}

QVPAPI int qvPAPI_OperationNonDevInfo(ApiHandle* h, LONG a, LONG b) {
  return Guard(0, [&] { return CheckedHandle(h) ? h->object->OperateNonDevDat(a, b) : 0; });
}

QVPAPI int qvPAPI_OperationNonDevInfo_DW(ApiHandle* h, DWORD a, DWORD b) {
  return Guard(0, [&] { return CheckedHandle(h) ? h->object->OperateNonDevDat_DW(a, b) : 0; });
}

QVPAPI int qvPAPI_GetRegistryDataInfo(ApiHandle* h, HGLOBAL* data, DWORD* size, LONG kind) {
  return Guard(0, [&] {
    // The pointers are tested before the handle, so that both outputs are already zero when a bad
    // handle ends the call.
    if (!data || !size) return 0;
    *data = 0;
    *size = 0;
    if (!CheckedHandle(h)) return 0;
    return h->object->GetRegistryData(data, size, kind);
  });
}

QVPAPI int qvPAPI_SetRegistryDataInfo(ApiHandle* h, HGLOBAL data, LONG kind) {
  return Guard(0, [&] {
    if (!data || !CheckedHandle(h)) return 0;
    return h->object->SetRegistryData(data, kind);
  });
}

QVPAPI int qvPAPI_DeleteNonDevFile(ApiHandle* h) {
  return Guard(0, [&] {
    if (!CheckedHandle(h)) return 0;
    // Other kinds of handle count as done: they return 1 and nothing is deleted.
    if (h->kind != 2) return 1;
    TraceId(h, 4012);
    // Three separate statements, so that a failed deletion does not keep the next from running.
    // The results are joined bit by bit, so each has to report success as 1; 1, 1 and 0 give 0.
    int a = h->object->DeleteVexoPropFile(std::string());
    int b = h->object->DeleteOneTimeFile(std::string());
    int c = h->object->DeleteSavedPropFile(std::string());
    return a & b & c;
  });
}

QVPAPI int qvPAPI_SetPaperMargin(ApiHandle* h, const char* margins) {
  return Guard(0, [&] {
    if (!CheckHandle(h)) return 0;
    // Has to precede the trace line, which joins the text to a std::string and must not get a null
    // pointer.
    if (Empty(margins)) return BadParameter(h);
    TraceLine(h, std::string("IN qvPAPI_SetPaperMargin: ") + margins);
    std::string paper;
    SHORT record[4] = {};
    // Running out of memory while parsing gets its own message, 4302, instead of being left to
    // Guard.
    try {
      if (!ParseMarginString(margins, &paper, record)) return BadParameter(h);
    } catch (const std::bad_alloc&) {
      ReportIf(FlagsOf(h), kLevelError, 4302);
      return 0;
    }
    return h->object->SetPaperMargin(paper.c_str(), record);
  });
}

QVPAPI int qvPAPI_GetPaperMargin(ApiHandle* h, const char* paper, SHORT* record) {
  return Guard(0, [&] {
    if (!CheckHandle(h)) return 0;
    if (Empty(paper) || !record) return BadParameter(h);
    TraceLine(h, std::string("IN qvPAPI_GetPaperMargin: ") + paper);
    return h->object->GetPaperMargin(paper, record);
  });
}

QVPAPI int qvPAPI_DeletePaperMargin(ApiHandle* h, const char* paper) {
  return Guard(0, [&] {
    if (!CheckHandle(h)) return 0;
    if (Empty(paper)) return BadParameter(h);
    TraceLine(h, std::string("IN qvPAPI_DeletePaperMargin: ") + paper);
    return h->object->DeletePaperMargin(paper);
  });
}

QVPAPI int qvPAPI_GetHeaderFooter(ApiHandle* h, void* record) {
  return Guard(0, [&] {
    if (!CheckHandle(h)) return 0;
    // The record arrives untyped and without a size, so null is all that can be tested here; the
    // caller must supply the layout the printer object expects.
    if (!record) return BadParameter(h);
    TraceLine(h, "IN qvPAPI_GetHeaderFooter");
    return h->object->GetHeaderFooter(record);
  });
}

QVPAPI int qvPAPI_SetHeaderFooter(ApiHandle* h, void* record) {
  return Guard(0, [&] {
    if (!CheckHandle(h)) return 0;
    if (!record) return BadParameter(h);
    TraceLine(h, "IN qvPAPI_SetHeaderFooter");
    return h->object->SetHeaderFooter(record);
  });
}
