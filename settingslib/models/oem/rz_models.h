// The OEM brand's printer classes: CQvDvmdRZ1630N with CQvDvmdRZ1640N, CQvDvmdRZ1610N, CQvDvmdRZ1680CWRSL,
// CQvDvmdRZ1910N, CQvDvmdRZ1170N and CQvDvmdRZ2790N derived from it, CQvDvmdRZ3150 on CQvDvmdRZ2380, CQvDvmdRZ3740WRSL,
// CQvDvmdRZ3710NWRSL and their derived classes on CQvDvmdRZ1680CWRSL, and CQvDvmdRZ1170NTMB, CQvDvmdRZ1340N,
// CQvDvmdRZ1420N, CQvDvmdRZ1910NTMB, CQvDvmdRZ2070N, CQvDvmdRZ2380, CQvDvmdRZ2410 and CQvDvmdRZ2460WRSL
// on the brand's base.
#pragma once

#include <array>

#include "settingslib/models/oem/rz_base.h"

class CQvDvmdRZ1630N : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1630N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1630N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDvmdRZ1640N : public CQvDvmdRZ1630N {
 public:
  CQvDvmdRZ1640N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1640N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Two-sided printing only with the duplex unit, and no "MSI" tray.
class CQvDvmdRZ1610N : public CQvDvmdRZ1640N {
 public:
  CQvDvmdRZ1610N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1610N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Stored and sample print with the hard disk, per-object adjustments, and the account and job-owner device
// options; the base of two later classes.
class CQvDvmdRZ1680CWRSL : public CQvDvmdRZ1640N {
 public:
  CQvDvmdRZ1680CWRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1680CWRSL() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Long paper, four output bins and paper types, and the device converters of the installed options.
class CQvDvmdRZ1910N : public CQvDvmdRZ1640N {
 public:
  CQvDvmdRZ1910N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1910N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// 1200 dpi, its own half-tone parameters and no fourth hopper.
class CQvDvmdRZ1420N : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1420N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1420N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// The members of CQvDvmdRZ1910N on the brand's base, without header and footer.
class CQvDvmdRZ1910NTMB : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1910NTMB(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1910NTMB() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Hopper units of 2000 and 500 sheets and a high-capacity stacker; no feed modes.
class CQvDvmdRZ2070N : public CQvDvmdRZ {
 public:
  CQvDvmdRZ2070N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ2070N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDvmdRZ1170N : public CQvDvmdRZ1640N {
 public:
  CQvDvmdRZ1170N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1170N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// The members of CQvDvmdRZ1170N under its own name.
class CQvDvmdRZ2790N : public CQvDvmdRZ1170N {
 public:
  CQvDvmdRZ2790N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ2790N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDvmdRZ1170NTMB : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1170NTMB(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1170NTMB() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

class CQvDvmdRZ1340N : public CQvDvmdRZ {
 public:
  CQvDvmdRZ1340N(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ1340N() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// Finisher, large-capacity tray and envelope feeder, the hopper options and group trays; its own items.
class CQvDvmdRZ2380 : public CQvDvmdRZ {
 public:
  CQvDvmdRZ2380(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ2380() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // The overlay switch 95, folder 99 and name 100.
  int LO_CSR_FORMFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                      int unused3) override;
  // 1 when one of the hopper options 622, 624, 627 is not 0 (an absent one counts as not 0). Takes and destroys
  // the scratch rule.
  virtual int LO_UNFIXED_FORM_CASSETTE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3);
  // The size of the sheet really printed: items 8, 115, 173, 618 and the pair list 619.
  LONG PrintedSizeOf(const CAttrSet& set);
};

// Finisher with delivery tray, top tray and stacker, the A3 and A4 hoppers, header and footer, 180-degree
// rotation per tray and the print port; user paper and user output paper.
class CQvDvmdRZ2410 : public CQvDvmdRZ {
 public:
  CQvDvmdRZ2410(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ2410() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // Form 100 the user paper, 101 the user output paper, both sides in 0.1 mm; the name and unit are not used.
  int SetForm(int n, LONG first, LONG second, const char* name, int unit) override;
  void CreateIgnoreIDTable() override;
  // 1 when one of the hopper options 622, 624, 627, 630 is not 0 (an absent one counts as not 0). Takes and
  // destroys the scratch rule.
  virtual int LO_UNFIXED_FORM_CASSETTE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                       int unused2, int unused3);
  // The overlay switch 95, folder 99 and name 100.
  int LO_CSR_FORMFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1, int unused2,
                      int unused3) override;
  // With the print port on (457): the user directory (459, 461) and the user file (460, 462) fit in 255 bytes
  // with one separator; the library opens neither. Takes and destroys the scratch rule.
  virtual int LO_CSR_PPTIEUP_USERDIRtoUSERFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
  // The size of the sheet really printed: items 8, 115, 173, 618 and the pair list 619.
  LONG PrintedSizeOf(const CAttrSet& set);
};

// The brand's own printer language: stored and sample print, covers and page trays, finisher, tray groups,
// the high-capacity feeder and the A3/A4 hopper setting of trays 3 and 4, with device options and rules;
// every item of a setting is written on both families.
class CQvDvmdRZ2460WRSL : public CQvDvmdRZ {
 public:
  CQvDvmdRZ2460WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ2460WRSL() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
  // The sheet flag of the finishing rules: 1 when portrait (7) holds 1, 4 or 16 pages per sheet (138), or
  // another orientation any other count; always answers 1. Takes and destroys the scratch rule.
  virtual int LO_CSR_NUPtoORIENTATION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                      int unused1, int unused2);
};

// RZ2380's class with most members redeclared: the finisher's output trays, output face, hoppers 4 and 5,
// header and footer and the print port; many inherited rules switched off.
class CQvDvmdRZ3150 : public CQvDvmdRZ2380 {
 public:
  CQvDvmdRZ3150(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3150() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // With the print port on (457): the user directory (459, 461) and the user file (460, 462) fit in 255 bytes
  // with one separator; the library opens neither. Takes and destroys the scratch rule.
  virtual int LO_CSR_PPTIEUP_USERDIRtoUSERFILE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int unused1,
                                               int unused2, int unused3);
};

// CQvDvmdRZ3740WRSL's settings with the multi-purpose cassette, on CQvDvmdRZ1680CWRSL; the record operations
// tell the two RZ3640 models apart by the model id.
class CQvDvmdRZ3710NWRSL : public CQvDvmdRZ1680CWRSL {
 public:
  CQvDvmdRZ3710NWRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3710NWRSL() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// At most three hoppers, the third not with the cassette.
class CQvDvmdRZ3640NWRSL : public CQvDvmdRZ3710NWRSL {
 public:
  CQvDvmdRZ3640NWRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                     LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3640NWRSL() override;
  void CreateIgnoreIDTable() override;
};

// The same, two-sided printing only with the duplex unit.
class CQvDvmdRZ3640WRSL : public CQvDvmdRZ3710NWRSL {
 public:
  CQvDvmdRZ3640WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3640WRSL() override;
  void CreateIgnoreIDTable() override;
};

// Long paper, 1200 dpi, hoppers 2 to 4 at 2 or 3 and the paper-size error detection per tray, on
// CQvDvmdRZ1680CWRSL; the record operations tell its derived models apart by the model id.
class CQvDvmdRZ3740WRSL : public CQvDvmdRZ1680CWRSL {
 public:
  CQvDvmdRZ3740WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3740WRSL() override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  void CreateIgnoreIDTable() override;
};

// With a built-in duplex unit.
class CQvDvmdRZ3740WRSLVariant1 : public CQvDvmdRZ3740WRSL {
 public:
  CQvDvmdRZ3740WRSLVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                            LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3740WRSLVariant1() override;
};

// At most three hoppers and no 1200 dpi.
class CQvDvmdRZ3620WRSL : public CQvDvmdRZ3740WRSL {
 public:
  CQvDvmdRZ3620WRSL(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                    LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3620WRSL() override;
};

// The three-hopper model with a built-in duplex unit.
class CQvDvmdRZ3620WRSLVariant1 : public CQvDvmdRZ3620WRSL {
 public:
  CQvDvmdRZ3620WRSLVariant1(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                            LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ3620WRSLVariant1() override;
};

// A colour page printer: page composition, colour and image quality, the user-paper cache of its rules.
class CQvDvmdRZ4020C : public CQvDvmdRZ {
 public:
  CQvDvmdRZ4020C(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ4020C() override;
  // The base's, then the user-paper cache cleared.
  int Initialize(HWND owner, DWORD logFlags) override;
  // Form 1 only, both sides in 0.1 mm; 0 when the settings update after the write fails.
  int SetForm(int n, LONG first, LONG second, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // The user paper's sides (162, 167) once after each Initialize.
  void LoadUserSizeCache();
  // The cached sides within the bounds (each pair in either order, bounds included).
  bool UserSizeInRange(LONG short1, LONG short2, LONG long1, LONG long2);
  // Short side 900 to 3280, long side 1397 to 4530.
  bool UserSizeFitsMsi();

 private:
  LONG userShortSide_ = 0, userLongSide_ = 0;
  bool userSizeLoaded_ = false;
};

// A colour page printer: five user papers, long paper, poster and booklet, a face-up tray, confidential print
// with the hard disk and optional hoppers; the user-paper cache of its rules.
class CQvDvmdRZ4190C : public CQvDvmdRZ {
 public:
  CQvDvmdRZ4190C(DWORD logFlags, const char* printerName, const char* driverName, LONG kind, LONG typeDetail,
                 LONG modelId, DWORD driverVersion, LONG defaultMargin);
  ~CQvDvmdRZ4190C() override;
  // The base's, then the user-paper cache cleared.
  int Initialize(HWND owner, DWORD logFlags) override;
  // Forms 1, 2, 3, 200 and 201 (user papers 1 to 5), both sides in 0.1 mm; the name and unit are not used.
  int SetForm(int n, LONG first, LONG second, const char* name, int unit) override;
  int GetStatus(PrintStatus* status) override;
  int GetDeviceInfo(DeviceInfo* info) override;
  int SetDeviceInfo(DeviceInfo* info) override;
  // The sides of each user paper not yet read since Initialize (161 + n, 166 + n; unreadable counts as 0).
  void LoadUserSizeCache();
  // User paper n (1 to 5) has its shorter side within [short1, short2] and its longer within [long1, long2]
  // (each pair in either order).
  int UserSizeInRange(int n, LONG short1, LONG short2, LONG long1, LONG long2);
  // User paper n fits source kind 1 (hopper 1), 2 to 4 (hoppers 2 to 4) or 5 (the manual-feed tray).
  int UserSizeFitsSource(int n, int kind);
  // User paper n is longer than 134.9 mm along the feed for orientation 1 (short edge first) or another.
  int FaceUpUserSizeAllowed(int n, int orientation);
  // The confidential user name (206) and PIN (207) are both set.
  int HasConfidentialCredentials();

 private:
  struct UserSizeEntry {
    LONG userShortSide = 0, userLongSide = 0;
    bool userSizeLoaded = false;
  };
  std::array<UserSizeEntry, 5> userSizes_{};
};
