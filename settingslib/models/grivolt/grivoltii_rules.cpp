// The rule helpers of CQvDdmGrivoltII.
#include "settingslib/models/grivolt/grivoltii_rules.h"

#include "platform/win/winbase.h"
#include "settingslib/frame/trace.h"

using namespace grivolt::ii;

int CQvDdmGrivoltII::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* largeAuto, int* first, int* tray6) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION", owner_, 0);
  scratch.reset();
  if (largeAuto) UserPaperFlags(*this, kLargeAutoPaper, largeAuto);
  if (first) UserPaperFlags(*this, kFirstTrayPaper, first);
  if (tray6) UserPaperFlags(*this, kLargeTray6Paper, tray6);
  return 1;
}

int CQvDdmGrivoltII::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                             int* finisher3, int* finisher, int* booklet) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION", owner_, 0);
  scratch.reset();
  if (finisher3) UserPaperFlags(*this, kFinisher3Paper, finisher3);
  if (finisher) UserPaperFlags(*this, kFinisherPaper, finisher);
  if (booklet) UserPaperFlags(*this, kBookletPaper, booklet);
  return 1;
}

int CQvDdmGrivoltII::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                             int* largeAuto, int* first, int* tray6) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER", owner_, 0);
  scratch.reset();
  if (largeAuto && grivolt::pl2::CustomSizeIn(set, kLargeAutoPaper)) *largeAuto = 1;
  if (first && grivolt::pl2::CustomSizeIn(set, kFirstTrayPaper)) *first = 1;
  if (tray6 && grivolt::pl2::CustomSizeIn(set, kLargeTray6Paper)) *tray6 = 1;
  return 0;
}

int CQvDdmGrivoltII::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                        int* finisher3, int* finisher, int* booklet) {
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER", owner_, 0);
  scratch.reset();
  if (finisher3 && grivolt::pl2::CustomSizeIn(set, kFinisher3Paper)) *finisher3 = 1;
  if (finisher && grivolt::pl2::CustomSizeIn(set, kFinisherPaper)) *finisher = 1;
  if (booklet && grivolt::pl2::CustomSizeIn(set, kBookletPaper)) *booklet = 1;
  return 0;
}
