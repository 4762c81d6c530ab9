// Device information, user paper and job owner of RTN drivers served by their data-manager module.
#include <cstring>
#include <initializer_list>
#include <optional>
#include <string>

#include "platform/spool/winspool.h"
#include "platform/win/module.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/legacy_spooler.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_user_paper.h"

namespace {

constexpr plat::StringResource kDdmDeviceMessages[] = {
    {4819, u"ﾒﾓﾘｰ容量256MB以上なしかつﾊｰﾄﾞﾃﾞｨｽｸまたは両面ﾕﾆｯﾄありには設定できません。"},
    {4820, u"ﾒﾓﾘｰ容量256MB以上またはﾊｰﾄﾞﾃﾞｨｽｸなしかつﾌｨﾆｯｼｬｰありには設定できません。"},
    {4835, u"ﾌｨﾆｯｼｬｰなしかつｲﾝﾀｰﾎﾟｰｻﾞｰ/表紙ﾄﾚｲありには設定できません。"},
    {4836, u"ﾌｨﾆｯｼｬｰなしかつ三つ折り排出ﾄﾚｲありには設定できません。"},
    {4837, u"ﾌｨﾆｯｼｬｰなしかつ中綴じﾄﾚｲありには設定できません。"},
    {4855, u"給紙ﾄﾚｲの組み合わせには設定できません。"},
    {4856, u"このｵﾌﾟｼｮﾝありには設定できません。"},
};

[[maybe_unused]] const bool kDdmDeviceMessagesRegistered =
    plat::RegisterStringTable(&kDdmDeviceMessages, kDdmDeviceMessages);

// An option field of the record by its byte offset.
SHORT Opt(const DeviceInfo* info, size_t offset) {
  SHORT v = 0;
  std::memcpy(&v, reinterpret_cast<const BYTE*>(info) + offset, sizeof v);
  return v;
}

bool In(LONG v, std::initializer_list<LONG> set) {
  for (LONG s : set)
    if (v == s) return true;
  return false;
}

// One bound and opened module; every write is tracked, and the save happens only when all of them passed.
class Session {
 public:
  explicit Session(const char* printerName) {
    ok_ = BindDdmDll(&b_) && DdmOpen(&b_, printerName, 1);
  }
  ~Session() {
    if (b_.connection) DdmClose(&b_);
    UnbindDdmDll(&b_);
  }
  bool opened() const { return ok_; }
  DdmDllBinding* binding() { return &b_; }
  LONG Get(WORD id) { return DdmGetValueCell(&b_, id); }
  void Set(WORD id, LONG value) {
    if (!DdmSetValueRaw(&b_, id, value & 0xFFFF)) failed_ = true;
  }
  void SetText(WORD id, const char* text) {
    if (!DdmSetStringItemAt(&b_, id, 0, text)) failed_ = true;
  }
  bool failed() const { return failed_; }
  // Saves and ends the connection; a refused write saves nothing.
  int Finish() {
    if (failed_) return 0;
    return DdmSaveAndClose(&b_);
  }

 private:
  DdmDllBinding b_;
  bool ok_ = false;
  bool failed_ = false;
};

// ---- rules of the update ----

void DuplexRule(Session& s, const DeviceInfo* i) {
  if (Opt(i, 272) != 2) return;
  s.Set(16, 1);
  s.Set(321, 0);
}

void SourceRule(Session& s, const DeviceInfo* i, WORD item, LONG replacement) {
  LONG v = s.Get(item);
  if ((v == 1 && Opt(i, 288) != 2) || (v == 4 && Opt(i, 288) != 1) || (v == 2 && Opt(i, 768) != 2) ||
      (v == 261 && Opt(i, 768) != 3) || (v == 257 && Opt(i, 770) != 2) || (v == 262 && Opt(i, 770) != 3))
    s.Set(item, replacement);
}

void TrayUnitReset(Session& s) {
  if (!In(s.Get(265), {1, 4, 7})) s.Set(265, 7);
  if (!In(s.Get(389), {1, 7})) s.Set(389, 7);
  if (!In(s.Get(333), {1, 4, 7})) s.Set(333, 7);
}

void OneTrayRule(Session& s, const DeviceInfo* i) {
  if (Opt(i, 300) != 1) return;
  if (!In(s.Get(265), {1, 3, 4, 7})) s.Set(265, 7);
  if (!In(s.Get(389), {1, 3, 7})) s.Set(389, 7);
  if (!In(s.Get(333), {1, 3, 4, 7})) s.Set(333, 1);
}

void ManualSourceRule(Session& s, const DeviceInfo* i) {
  if (Opt(i, 294) == 2 && s.Get(265) == 11) s.Set(265, 7);
}

void SortRule(Session& s) {
  if (s.Get(331) == 2 && s.Get(18) == 1) s.Set(18, 0);
}

LONG BinCleanUp(Session& s) {
  if (s.Get(266) == 12) s.Set(266, 1);
  if (s.Get(444) != 0) s.Set(444, 0);
  return s.Get(320);
}

void FinisherReset(Session& s) {
  LONG staple = BinCleanUp(s);
  if (!(staple == 9 && s.Get(341) == 5)) s.Set(437, 0);
  s.Set(320, 0);
  s.Set(341, 0);
}

void CoverReset(Session& s) {
  for (WORD id : {WORD{404}, WORD{405}, WORD{406}})
    if (s.Get(id) == 1) s.Set(id, 0);
}

void OffsetReset(Session& s) {
  LONG bin = s.Get(266);
  if (bin >= 2 && bin <= 11) s.Set(266, 1);
  LONG selection = s.Get(444);
  if (selection >= 3 && selection <= 12) s.Set(444, 0);
}

void StapleReset(Session& s) {
  if (s.Get(266) == 12) s.Set(266, 1);
  if (s.Get(444) == 1) s.Set(444, 0);
  s.Set(320, 0);
}

void UpdateByCode(Session& s, int code, const DeviceInfo* i) {
  if (In(code, {18, 19, 20})) {
    if (Opt(i, 290) == 2) s.Set(334, 0);
    DuplexRule(s, i);
    SourceRule(s, i, 265, 7);
    SourceRule(s, i, 389, 7);
    SourceRule(s, i, 333, 3);
    if (Opt(i, 766) == 2 && s.Get(444) == 2) {
      s.Set(444, 0);
      s.Set(266, 1);
      s.Set(331, 0);
    }
    if (Opt(i, 290) == 2 && s.Get(803) < 2 && s.Get(444) == 0 && Opt(i, 286) == 1) SortRule(s);
  }
  if (code == 1) {
    if (Opt(i, 296) == 2) {
      if (s.Get(266) == 12) s.Set(266, 1);
      s.Set(320, 0);
    }
    DuplexRule(s, i);
    if (Opt(i, 300) == 2 && Opt(i, 314) == 2 && Opt(i, 318) == 2) TrayUnitReset(s);
    OneTrayRule(s, i);
    if (Opt(i, 276) == 2 && s.Get(266) == 15) s.Set(266, 1);
    if (Opt(i, 290) == 2 && Opt(i, 286) == 1) SortRule(s);
  }
  if (In(code, {2, 3, 4})) {
    DuplexRule(s, i);
    if (Opt(i, 300) == 2 && Opt(i, 314) == 2) TrayUnitReset(s);
    OneTrayRule(s, i);
    if (Opt(i, 276) == 2 && s.Get(266) == 15) s.Set(266, 1);
  }
  if (code == 5) {
    ManualSourceRule(s, i);
    if (Opt(i, 296) == 2) {
      FinisherReset(s);
    } else if (Opt(i, 336) == 2) {
      LONG staple = BinCleanUp(s);
      if (staple == 9 && s.Get(341) == 5) {
        s.Set(320, 0);
      } else {
        s.Set(437, 0);
        if (staple != 0) s.Set(320, 0);
      }
    }
    if (Opt(i, 376) == 2 || Opt(i, 336) == 2) CoverReset(s);
  }
  if (In(code, {6, 23})) {
    ManualSourceRule(s, i);
    if (Opt(i, 296) == 2) FinisherReset(s);
    if (Opt(i, 376) == 2) CoverReset(s);
    if (Opt(i, 404) == 2 && In(s.Get(4097), {1, 2, 3})) s.Set(4097, 0);
    if (Opt(i, 406) == 2) {
      if (s.Get(496) != 0) s.Set(496, 0);
      if (s.Get(4097) == 4) s.Set(4097, 0);
    }
  }
  if (In(code, {7, 8})) {
    ManualSourceRule(s, i);
    if (Opt(i, 278) == 2) {
      if (Opt(i, 296) != 2) return;
      OffsetReset(s);
    }
    if (Opt(i, 296) == 2) StapleReset(s);
  }
  if (code == 9) {
    ManualSourceRule(s, i);
    if (Opt(i, 278) == 2) {
      if (Opt(i, 296) != 2) {
        DuplexRule(s, i);
        return;
      }
      OffsetReset(s);
    }
    if (Opt(i, 296) == 2 && Opt(i, 396) == 2) {
      StapleReset(s);
      s.Set(341, 0);
    }
    DuplexRule(s, i);
  }
}

}  // namespace

int CheckRtnDeviceInfo(const DeviceInfo* info, DWORD logFlags) {
  if (!info) return 0;
  struct Rule {
    bool broken;
    UINT message;
  };
  auto o = [&](size_t offset) { return Opt(info, offset); };
  auto first = [&](std::initializer_list<Rule> rules) {
    for (const Rule& r : rules)
      if (r.broken) {
        ReportIf(logFlags, kLevelWarning, r.message);
        return 0;
      }
    return 1;
  };
  switch (GetRtnDriverClass()) {
    case 1:
      return first({{o(376) == 1 && o(296) == 2, 4835},
                    {o(404) == 1 && o(296) == 2, 4836},
                    {o(406) == 1 && o(296) == 2, 4837}});
    case 7:
      return first({{o(298) == 2 && (o(290) == 1 || o(272) == 1), 4819}, {o(300) == 1 && o(314) == 1, 4651}});
    case 6:
      return first({{o(290) == 2 && o(296) == 1, 4820},
                    {o(298) == 2 && o(290) == 1, 4819},
                    {o(298) == 2 && o(296) == 1, 4820},
                    {o(298) == 2 && o(272) == 1, 4819},
                    {o(300) == 1 && o(314) == 1, 4651},
                    {o(300) == 1 && o(318) == 1, 4652},
                    {o(314) == 1 && o(318) == 1, 4653}});
    case 8:
      return first({{o(772) == 1, 4856}, {o(768) == 1 && o(770) != 1, 4855}});
    case 0:
      return first({{o(278) == 1 && o(286) == 2, 4615},
                    {o(278) == 1 && o(296) == 1, 4616},
                    {o(286) == 1 && o(296) == 1, 4616},
                    {o(396) == 1 && o(286) == 2, 4799}});
    default:
      return 0;
  }
}

int UpdateRtnDeviceInfoDdm(const char* printerName, const char* driverName, const DeviceInfo* info) {
  const int code = GetDdmDriverCode(driverName);
  if (!code || !info) return 0;
  Session s(printerName);
  if (!s.opened()) return 0;
  UpdateByCode(s, code, info);
  return s.Finish();
}

int SetRtnUserFormDdm(const char* printerName, int slot, LONG length, LONG width, const char* displayName) {
  if (slot < 1 || slot > 20) return 0;
  const char* name = displayName ? displayName : "";
  if (std::strlen(name) > 14) return 0;
  Session s(printerName);
  if (!s.opened()) return 0;
  const bool second = slot > 10;
  s.Set(static_cast<WORD>((second ? kDdmUserPaperFirst2 : kDdmUserPaperFirst) + slot), width);
  s.Set(static_cast<WORD>((second ? kDdmUserPaperSecond2 : kDdmUserPaperSecond) + slot), length);
  s.SetText(static_cast<WORD>((second ? kDdmUserPaperName2 : kDdmUserPaperName) + slot), name);
  if (s.failed()) return 0;
  // The spooler's form once the module took the items (its own failures are not the registration's), taken
  // back when the module's save fails.
  std::optional<SpoolerUserForm> spooler;
  if (GetOSType() == 1) spooler.emplace(printerName, RtnUserFormName(slot), width * 100, length * 100);
  if (s.Finish()) return 1;
  if (spooler) spooler->Undo();
  return 0;
}

int GetRtnJobOwnerDdm(DdmDllBinding* binding, int* kind, char* text) {
  if (!kind || !text) return 0;
  struct Row {
    int kind;
    WORD textItem;  // 0: no text
  };
  static constexpr Row kRows[] = {{1, 0}, {2, 1025}, {0, 0}, {3, 0}, {4, 1025}, {5, 1054}, {6, 1054}};
  // A kind the module does not hand out is no kind (its getter would answer 0, which names kind 1).
  LONG stored = 0;
  if (!binding || !binding->getValue || binding->getValue(binding->connection, 1027, &stored) != kDdmOk) return 0;
  if (stored < 0 || stored > 6) return 0;
  const Row& r = kRows[stored];
  char buffer[33] = {};
  // A text the module does not hand out is no empty name (set back, it would clear the stored one).
  if (r.textItem == 1025 && !DdmGetStringItem<1025>(binding, buffer, sizeof buffer)) return 0;
  if (r.textItem == 1054 && !DdmGetStringItem<1054>(binding, buffer, sizeof buffer)) return 0;
  buffer[32] = '\0';
  *kind = r.kind;
  std::memcpy(text, buffer, std::strlen(buffer) + 1);
  return 1;
}

int SetRtnJobOwnerDdm(DdmDllBinding* binding, int kind, const char* text, const char* driverName) {
  const std::string owner = text ? text : "";
  if (owner.size() > 32) return 0;
  const int code = GetDdmDriverCode(driverName);
  int moduleKind = -1;
  WORD textItem = 0;
  size_t cut = 32;
  if (In(code, {1, 2, 3, 4, 18, 19, 20})) {
    switch (kind) {
      case 1: moduleKind = 0; break;
      case 2: moduleKind = 1, textItem = 1025; break;
      case 5: moduleKind = 5, textItem = 1054; break;
      default: break;
    }
  } else if (In(code, {5, 6, 7, 8, 9, 23})) {
    switch (kind) {
      case 0: moduleKind = 2; break;
      case 1: moduleKind = 0; break;
      case 2: moduleKind = 1, textItem = 1025, cut = 25; break;
      case 3: moduleKind = 3; break;
      case 4: moduleKind = 4, textItem = 1025, cut = 16; break;
      case 5: moduleKind = 5, textItem = 1054, cut = 25; break;
      case 6: moduleKind = 6, textItem = 1054, cut = 16; break;
      default: break;
    }
  }
  if (moduleKind < 0) return 0;
  // A text that still holds what the module hands out keeps the stored one whole (the cut would shorten it).
  char held[33] = {};
  const bool asRead = textItem == 1025   ? DdmGetStringItem<1025>(binding, held, sizeof held) != 0
                      : textItem == 1054 ? DdmGetStringItem<1054>(binding, held, sizeof held) != 0
                                         : false;
  if (textItem && !(asRead && owner == held)) {
    const std::string stored = owner.substr(0, cut);
    int wrote = textItem == 1025 ? DdmSetStringItem<1025>(binding, stored.c_str(), 33)
                                 : DdmSetStringItem<1054>(binding, stored.c_str(), 33);
    if (!wrote) return 0;
  }
  return DdmSetItem<1026>(binding, moduleKind);
}
