#include "settingslib/rules/paper_margin_kit.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/win/winbase.h"

int CheckPaperMarginsUpTo(CDrvQvBase& object, const char* paperName, const LONG* margins,
                          std::span<const PaperExtent> papers, const DWORD limits[4], int userPapers) {
  if (!paperName) return 0;
  for (int n = userPapers + 1; n <= 20; ++n) {
    char user[16];
    std::snprintf(user, sizeof user, "User%d", n);
    if (lstrcmpiA(paperName, user) == 0) return 0;
  }
  return CheckPaperMargins(object, paperName, margins, papers, limits);
}

int CheckPaperMarginsByNumber(CDrvQvBase& object, const char* paperName, const LONG* margins,
                              std::span<const PaperExtent> papers, const DWORD limits[4], int userPapers) {
  if (!paperName) return 0;
  for (const PaperExtent& p : papers)
    if (lstrcmpiA(paperName, p.name) == 0) return CheckPaperMargins(object, paperName, margins, papers, limits);
  if (std::strlen(paperName) <= 4 || lstrcmpiA(std::string(paperName, 4).c_str(), "User") != 0) return 0;
  const LONG n = LeadingNumber(paperName + 4);
  if (n < 1 || n > userPapers || n > 20) return 0;
  char user[16];
  std::snprintf(user, sizeof user, "User%ld", static_cast<long>(n));
  return CheckPaperMargins(object, user, margins, papers, limits);
}
