#include "settingslib/rules/paper_margin_kit.h"

#include <cstdio>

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
