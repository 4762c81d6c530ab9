// CQvDdmGrivoltPL2_a: the third class of the Grivolt production printers, built on CQvDdmGrivoltPL_a, with the
// large finisher's folded-paper tray, Z-folding, tab kinds and the custom paper size; its fax class and the two
// variant classes of its registrations. Its record operations belong to the Grivolt language and fax classes.
#pragma once

#include <memory>

#include "settingslib/models/grivolt/grivoltpl_a.h"

class CQvDdmGrivoltPL2_a : public CQvDdmGrivoltPL_a {
 public:
  CQvDdmGrivoltPL2_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDdmGrivoltPL2_a() override;

  // A user-defined paper within the family's size limits, registered by the frame.
  int SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) override;
  int GetJobOwner(int* mode, char* name) override;
  int SetJobOwner(int mode, const char* name) override;
  // The tab kind, Z-folding and the custom size over the base's record.
  int GetStatus(PrintStatus* status) override;
  // The finisher, punch unit, folded-paper tray and colour restriction over the base's record, cleared for a
  // fax driver.
  int GetDeviceInfo(DeviceInfo* info) override;
  // The device record written to the device items, then the device-option update.
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;

  // The rule helpers this class judges in its own way; each frees the scratch rule it is given. The others
  // (trays, duplex and booklet-tray user papers, cover trays, tray edges) answer as the base's do.
  // The staple mask of the effective output size; the custom size and user papers by their edges.
  int LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                       int reserved2, int reserved3) override;
  // The punch edges (bit 0 long, bit 1 short) the effective output size allows with the punch holes.
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int reserved1,
                                      int reserved2, int reserved3) override;
  // Sets each flag whose tray window holds the custom size (555, 556): the first trays, the second, Tray6; 0.
  // The verdict of a tray on the double staples and on the punch positions, read as pages per sheet, orientation,
  // then the position; each frees the scratch rule and answers 1.
  int LO_CSR_INPUTBINtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int reserved1,
                                      int reserved2) override;
  int LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* flag, int reserved1,
                                     int reserved2) override;
  virtual int LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                      int* first, int* second, int* tray6);
  // 1 when the custom size may be printed on both sides, else 0.
  virtual int LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                int reserved1, int reserved2, int reserved3);
  // Sets `saddle` when the custom size may be saddle-stitched, leaving the other two flags (set by a later
  // generation); 0.
  virtual int LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                 int* saddle, int* second, int* third);
};

// The fax class: every paper type goes with every paper size.
class CQvDdmGrivoltPL2_aFAX : public CQvDdmGrivoltPL2_a {
 public:
  CQvDdmGrivoltPL2_aFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                        LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};

// The variant classes change nothing but the class their registrations create.
class CQvDdmGrivoltPL2_aVariant1 : public CQvDdmGrivoltPL2_a {
 public:
  CQvDdmGrivoltPL2_aVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
class CQvDdmGrivoltPL2_aFAXVariant1 : public CQvDdmGrivoltPL2_aFAX {
 public:
  CQvDdmGrivoltPL2_aFAXVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
};
