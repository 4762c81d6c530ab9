// CQvDdmYostra: the departmental monochrome printer of two models on CQvDdmGrivoltII, with its own paper,
// tray, output, staple and punch words by the fitted options, a barcode mode and an offset unit, and no
// saddle stitching, folding, tab printing or colour.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivoltii.h"

class CQvDdmYostra : public CQvDdmGrivoltII {
 public:
  CQvDdmYostra(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
               LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmYostra() override;

  // A user-defined paper within this model's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  // The barcode, screen, offset-unit, mailbox-bin, separator-sheet and paper-source fields over the base's
  // record, with the settings this model does not have cleared.
  int GetStatus(PrintStatus* status) override;
  // The hard disk, large tray, finisher, memory and tray module over the base's record, with the options this
  // model does not have cleared.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  // Margins {left, top, right, bottom} in 0.1 mm against the named paper.
  int GetPaperSizeByName(const char* paperName, const LONG* margins) override;
  // The device mode's paper length and width bits, set for a user-defined size and cleared otherwise.
  void SetAttributeTrueFunc() override;

  void CreateIgnoreIDTable() override;

  // The rule helpers this class judges in its own way; each frees the scratch rule it is given. The cover
  // trays and the custom size on both sides answer as the base's do.
  // Marks the stored user papers inside the tray window; 1.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* fits, int* unused1, int* unused2) override;
  // Marks the user papers among the first `count` inside the duplex window; 1.
  int LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* fits,
                                              int count, int reserved) override;
  // The staple class of the output paper size: bit 0 a long edge, bit 1 a short edge.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                       int reserved2, int reserved3) override;
  // The punch-edge mask of the output paper size.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                      int reserved2, int reserved3) override;
  // Writes to `flag` whether the staple position suits the sheet's layout; 1.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                      int reserved1, int reserved2) override;
  // Marks the stored user papers inside the finisher window and inside the output-tray window; 1.
  int LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int* finisher, int* outputTray, int* unused) override;
  // Writes to `flag` whether the punch position suits the sheet's layout; 1.
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag,
                                     int reserved1, int reserved2) override;
  // 1 when the custom size (555, 556) is inside the tray window, else 0.
  int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int* unused1, int* unused2, int* unused3) override;
  // Sets each flag whose window holds the custom size, the finisher's and the output tray's; 0.
  int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* finisher,
                                         int* outputTray, int* unused) override;
  // The same for an output to a mailbox bin.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                              int reserved1, int reserved2, int reserved3) override;
  // Marks the stored user papers inside the general paper window; 1.
  virtual int LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                         int* fits, int unused1, int unused2);
  // 1 when the custom size may be printed on both sides, else 0.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int reserved1, int reserved2, int reserved3);
  // Whether the printed sheet is in portrait (1) or landscape (0), from the pages per sheet and the
  // orientation; other page counts leave `result`; 1.
  virtual int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                          int unused1, int unused2);
};
