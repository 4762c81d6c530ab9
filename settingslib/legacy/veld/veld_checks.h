// The cross-checks of the VELD "Check and Update DEVMODE", shared by both generations: each takes the
// effective values of the settings and the printer's option facts, and refuses with its warning and library last
// error 87 (result 0).
#pragma once

#include <initializer_list>

#include "platform/win/types.h"

namespace veldchk {

bool In(int v, std::initializer_list<int> set);
inline bool M14to16(int model) { return model >= 14 && model <= 16; }
inline bool Fax(int model) { return In(model, {9, 13, 20}); }
bool Small(int size);

// The effective values of one update and the option facts of the printer (`pd`: the Windows NT 4 printer-data
// record, null on Windows 95).
struct Eff {
  int model = 0, layout = 0, trayConfig = 0;
  int lastEarlyLayout = 3;  // the early layouts end at 3 on Windows NT 4, at 5 on Windows 95
  int tray3LargeCapacityConfig = 4;  // models 17, 21, 22: Tray3 is the large-capacity tray (3 on Windows 95)
  int source = 0, size = 0, outPaper = 0, duplex = 0, nup = 0, staple = 0, punch = 0, offset = 0, outBin = 0,
      collate = 0, docMon = 0, formCreate = 0, printUserName = 0, bindingMargin = 0, orientation = 0, sendStyle = 0,
      autoScale = 0, zoom = 0;
  bool extended = false, stapleFinisher = false;
  const BYTE* pd = nullptr;
  DWORD pdSize = 0;  // bytes of the printer-data record

  int outSize() const { return outPaper != 1 ? outPaper : size; }
  bool userPaper() const { return size >= 19 && size <= 23; }
  bool earlyLayout() const { return layout <= lastEarlyLayout; }
  bool sheetLandscape() const { return In(nup, {2, 3, 8, 9, 10, 11}) ? orientation == 1 : orientation == 2; }
  int duplexIndex() const { return duplex == 3 ? 1 : duplex == 2 ? 2 : 0; }
};

// A refusal: the warning (none for message 0), library last error 87, 0.
int Refuse(DWORD flags, UINT message);
// The binding margin is placeable with the sheet's orientation, N-up and duplex.
bool BindingAllowed(const Eff& e);

int CheckPaperSource(const Eff& e, DWORD f);
int CheckDuplex(const Eff& e, DWORD f);
int CheckCollate(const Eff& e, DWORD f);
int CheckOutBin(const Eff& e, DWORD f);
int CheckNup(const Eff& e, int nup, DWORD f);
int CheckOutPaper(const Eff& e, DWORD f);
int CheckPaperSize(const Eff& e, DWORD f);
int CheckStaple(const Eff& e, DWORD f);
int CheckPunch(const Eff& e, DWORD f);
int CheckOutBinEx(const Eff& e, int bin, DWORD f);
int CheckOffsetCatch(const Eff& e, DWORD f);
int CheckBindingMargin(const Eff& e, DWORD f);
int CheckAutoScale(const Eff& e, DWORD f);

}  // namespace veldchk
