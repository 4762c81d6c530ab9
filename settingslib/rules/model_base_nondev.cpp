// The non-device block of the model base: handing it out, applying a client's block, checking and
// discarding it, and the fax work files behind it.
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/text/text.h"
#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/common/text_fields.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/frame/fax_files.h"
#include "settingslib/frame/trace.h"
#include "settingslib/rules/model_base.h"

namespace {

constexpr int kPathLimit = 1025;
constexpr DWORD kNarrowRecord = 2190;
// A property file larger than this is not read.
constexpr off_t kPropertyFileLimit = 64 << 20;

template <class T>
T Read(const BYTE* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// The client's block as bytes, or empty when the handle holds none.
std::vector<BYTE> BlockBytes(HGLOBAL block) {
  std::vector<BYTE> out;
  if (!block) return out;
  const SIZE_T size = GlobalSize(block);
  const BYTE* p = static_cast<const BYTE*>(GlobalLock(block));
  if (!p) return out;
  out.assign(p, p + size);
  GlobalUnlock(block);
  return out;
}

bool StartsNarrow(const std::vector<BYTE>& b) { return b.size() >= 8 && std::memcmp(b.data(), "NDEV001", 8) == 0; }

// The block's version field, in its form; 0 when the block is too short to hold one.
DWORD BlockVersion(const std::vector<BYTE>& b, bool narrow) {
  const size_t at = narrow ? 8 : 16;
  return b.size() >= at + 4 ? Read<DWORD>(b.data() + at) : 0;
}

DWORD BlockRecordSize(const std::vector<BYTE>& b, bool narrow) {
  const size_t at = narrow ? 12 : 20;
  return b.size() >= at + 4 ? Read<DWORD>(b.data() + at) : 0;
}

// Whether the section at `at` carries the tag, in the block's form.
bool SectionTagIs(const BYTE* at, const char* tag, bool wide) {
  for (size_t i = 0; tag[i]; ++i)
    if (wide ? (at[2 * i] != static_cast<BYTE>(tag[i]) || at[2 * i + 1] != 0) : at[i] != static_cast<BYTE>(tag[i]))
      return false;
  return true;
}

// The whole of an open file, or false when it cannot be read or is too large.
bool ReadWhole(int file, std::vector<BYTE>* out) {
  struct stat st {};
  if (::fstat(file, &st) != 0 || st.st_size < 0 || st.st_size > kPropertyFileLimit) return false;
  out->assign(static_cast<size_t>(st.st_size), 0);
  size_t got = 0;
  while (got < out->size()) {
    const ssize_t n = ::read(file, out->data() + got, out->size() - got);
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  out->resize(got);
  return true;
}

}  // namespace

int CQvDdmBase::GetNonDevDat(HGLOBAL* block, DWORD* size) {
  Sleep(0);
  CTraceScope scope(u"", u"NONDEVDAT取得 CQvDdmBase::GetNonDevDat()", owner_, logFlags_);
  if (!initialised() || !block || !size) {
    if (block) *block = 0;
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  CreatePDInfo();
  if (GetDriverTypeDetail() > 1000) {
    int r = ReadPropFileBlock(block, size);
    if (r != 1) {
      *block = 0;
      *size = 0;
    }
    return r;  // the block's own answer, without a result of its own
  }
  int r = BuildNonDevBlock(block, size);
  if (!r) {
    *block = 0;
    *size = 0;
  }
  return r ? 1 : 0;
}

int CQvDdmBase::SetNonDevDat(HGLOBAL block, DWORD* result) {
  Sleep(0);
  CTraceScope scope(u"", u"NONDEVDAT設定 CQvDdmBase::SetNonDevDat()", owner_, logFlags_);
  auto refuse = [&](const char16_t* caption) {
    if (result) *result = 0;
    scope.TraceResult(caption, 0);
    return 0;
  };
  if (!initialised()) return refuse(u"Result");
  CreatePDInfo();
  if (!block) return refuse(u"Result");
  if (GetDriverTypeDetail() > 1000) {
    int r = WritePropFileBlock(&block);
    scope.TraceResult(u"Result", r);
    return r;
  }
  const std::vector<BYTE> bytes = BlockBytes(block);
  const bool narrow = StartsNarrow(bytes);
  DWORD current = 0;
  GetNonDevBlockSize(&current);
  if (bytes.empty() || BlockVersion(bytes, narrow) != current) return refuse(u"Result <Invarid version>");
  NonDevBlockParts parts;
  if (!ParseNonDevBlock(bytes.data(), bytes.size(), &parts)) return refuse(u"Result <Invarid struct size>");
  if (!ApplyNonDevBlock(parts)) return refuse(u"Result");
  const int e = CreateVexoPropFile();
  const int f = CreateOneTimeFile();

  std::vector<BYTE> devmode = MasterDevmode();
  HGLOBAL copy = devmode.empty() ? 0 : GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, devmode.size());
  if (BYTE* p = copy ? static_cast<BYTE*>(GlobalLock(copy)) : nullptr) {
    std::memcpy(p, devmode.data(), devmode.size());
    GlobalUnlock(copy);
  }
  if (result) {
    *result = copy;
  } else if (copy) {
    GlobalFree(copy);
  }
  const int ok = e && f ? 1 : 0;
  scope.TraceResult(u"Result", ok);
  return ok;
}

int CQvDdmBase::OperateNonDevDat(LONG block, LONG operation) {
  Sleep(0);
  CTraceScope scope(u"", u"NONDEVDAT チェック CQvDdmBase::OperateNonDevDat()", owner_, logFlags_);
  return OperateNonDev(static_cast<HGLOBAL>(block), operation, false, scope);
}

int CQvDdmBase::OperateNonDevDat_DW(DWORD block, DWORD operation) {
  Sleep(0);
  CTraceScope scope(u"", u"NONDEVDAT チェック CQvDdmBase::OperateNonDevDat_DW()", owner_, logFlags_);
  return OperateNonDev(static_cast<HGLOBAL>(block), static_cast<LONG>(operation), true, scope);
}

int CQvDdmBase::OperateNonDev(HGLOBAL block, LONG operation, bool dw, CTraceScope& scope) {
  if (!initialised()) {
    scope.TraceResult(u"Result", 0);
    return 0;
  }
  CreatePDInfo();
  switch (operation) {
    case 1: {
      const std::vector<BYTE> bytes = BlockBytes(block);
      if (bytes.empty()) return 0;  // no block: answered without a result
      const bool narrow = StartsNarrow(bytes);
      DWORD current = 0;
      // The record size of the version in the running system's form, whatever form the block is in.
      const DWORD want = GetNonDevBlockSize(&current);
      if (BlockVersion(bytes, narrow) != current) {
        scope.TraceResult(u"Result <Invarid version>", 0);
        return 0;
      }
      if (BlockRecordSize(bytes, narrow) != want) {
        scope.TraceResult(u"Result <Invarid struct size>", 0);
        return 0;
      }
      scope.TraceResult(u"Result", 1);
      return 1;
    }
    case 2: {
      CDdmDllAdapter* adapter = ModuleAdapter();
      if (adapter && adapter->capabilities().replaceDevmodeEx) return 1;
      DeleteVexoPropFile(std::string());
      DeleteOneTimeFile(std::string());
      return 1;
    }
    case 3:
      DeleteVexoPropFile(std::string());
      DeleteOneTimeFile(std::string());
      if (!dw) DeleteSavedPropFile(std::string());
      return 1;
    default:
      scope.TraceResult(u"Result", 0);
      return 0;
  }
}

namespace {

// Deletes the remembered file when it lies in the fax folder, then empties the item and the path.
void ForgetFile(CDrvQvBase& object, std::string& remembered, DWORD item) {
  if (remembered.empty()) return;
  faxfiles::Remove(remembered);
  object.SetData("", item);
  remembered.clear();
}

}  // namespace

int CQvDdmBase::DeleteVexoPropFile(std::string) {
  ForgetFile(*this, propertyFile_, 374);
  return 1;
}

int CQvDdmBase::DeleteOneTimeFile(std::string) {
  ForgetFile(*this, oneTimeFile_, 375);
  return 1;
}

int CQvDdmBase::DeleteSavedPropFile(std::string) {
  ForgetFile(*this, savedFile_, 374);
  return 1;
}

bool CQvDdmBase::ApplyNonDevBlock(const NonDevBlockParts& parts) {
  const DWORD narrowSize = NonDevBodySize(parts.version, false);
  const std::span<const NonDevField> fields = NonDevFields();

  // The record in the single-byte layout; a version holds the fields that end within its body.
  std::vector<BYTE> record(kNarrowRecord, 0);
  if (!parts.wide) {
    std::memcpy(record.data(), parts.body.data(), std::min<size_t>(narrowSize, parts.body.size()));
  } else {
    for (const NonDevField& f : fields) {
      const size_t narrowBytes = f.kind == NonDevField::kText ? static_cast<size_t>(f.size) : f.size;
      if (f.narrowAt + narrowBytes > narrowSize) continue;
      const size_t wideBytes = f.kind == NonDevField::kText ? 2 * static_cast<size_t>(f.size) : f.size;
      if (f.wideAt + wideBytes > parts.body.size()) continue;
      const BYTE* from = parts.body.data() + f.wideAt;
      BYTE* to = record.data() + f.narrowAt;
      if (f.kind != NonDevField::kText) {
        std::memcpy(to, from, static_cast<size_t>(f.size));
        continue;
      }
      std::u16string text;
      for (int i = 0; i < f.size; ++i) {
        const char16_t c = Read<char16_t>(from + 2 * i);
        if (!c) break;
        text.push_back(c);
      }
      const std::string ansi = plat::Utf16ToAnsi(text);
      const std::string_view cut = plat::AnsiPrefix(ansi, static_cast<size_t>(f.size) - 1);
      std::memcpy(to, cut.data(), cut.size());
    }
  }

  CDdmDllAdapter* adapter = ModuleAdapter();
  const bool moduleTakesTmb = adapter && adapter->session() && adapter->functions().SetTMBData;
  // With the module's TMBINFO function the first section is the TMBINFO one, whatever its tag, and is
  // stepped over; the SP information is looked for at the next. Without it, it is looked for at the first.
  const NonDevBlockParts::Section* spAt = &parts.first;
  if (moduleTakesTmb) {
    if (!parts.first.tmb || parts.first.data.empty()) {
      SetData(0, 504);
      WriteItemValue(0, 504);
    } else if (adapter->functions().SetTMBData(adapter->session(), static_cast<DWORD>(parts.first.data.size()),
                                               parts.first.data.data()) != kDdmOk) {
      return false;  // the module refused the TMBINFO data: nothing more is written
    }
    spAt = &parts.second;
  }
  if (adapter && spAt->sp && !spAt->data.empty()) {
    std::vector<BYTE> sp(adapter->SpInfoHeaderSize(), 0);
    const bool nt = adapter->SpInfoHeaderSize() == 20;
    const char tag[] = "SPINFO";
    for (size_t i = 0; tag[i]; ++i) sp[nt ? 2 * i : i] = static_cast<BYTE>(tag[i]);
    const DWORD length = static_cast<DWORD>(spAt->data.size());
    std::memcpy(sp.data() + (nt ? 16 : 8), &length, 4);
    sp.insert(sp.end(), spAt->data.begin(), spAt->data.end());
    // An SP record that cannot be saved stops the import before the items are written.
    if (!adapter->SaveSpInfo(length, sp.data() + adapter->SpInfoHeaderSize())) return false;
  }

  const bool direct = adapter && adapter->capabilities().extractDevmodeEx;
  for (int pass = 0; pass < (direct ? 2 : 1); ++pass) {
    for (const NonDevField& f : fields) {
      const BYTE* at = record.data() + f.narrowAt;
      switch (f.kind) {
        case NonDevField::kText: {
          const std::string text = textfield::Ansi(at, static_cast<size_t>(f.size));
          pass == 0 ? SetData(text.c_str(), f.item) : WriteItemPair(text.c_str(), f.size, f.item);
          break;
        }
        case NonDevField::kByte:
          pass == 0 ? SetData(*at, f.item) : WriteItemValue(*at, f.item);
          break;
        case NonDevField::kWord: {
          const SHORT v = Read<SHORT>(at);
          pass == 0 ? SetData(static_cast<int>(v), f.item) : WriteItemValue(v, f.item);
          break;
        }
        case NonDevField::kLong: {
          const LONG v = Read<LONG>(at);
          pass == 0 ? SetData(static_cast<long>(v), f.item) : WriteItemValueNoResult(v, f.item);
          break;
        }
        case NonDevField::kDword: {
          const DWORD v = Read<DWORD>(at);
          pass == 0 ? SetData(v, f.item) : WriteItemValueNoResult(static_cast<LONG>(v), f.item);
          break;
        }
      }
    }
  }
  return true;
}

int CQvDdmBase::SetDevmode(const DEVMODEA* devmode) {
  Sleep(0);
  if (!initialised()) return 0;
  CTraceScope scope(u"", u"DEVMODE設定 CQvDdmBase::SetDevmode()", owner_, logFlags_);
  const int r = CDrvQvBase::SetDevmode(devmode);
  std::vector<char> stored(kPathLimit, 0);
  if (GetDriverTypeDetail() > 1000) {
    if (r && applicationValue_ == 3 && GetData(stored.data(), kPathLimit, 374) && stored[0]) {
      // Only a file of the fax folder is remembered.
      if (std::string accepted = faxfiles::Accept(stored.data()); !accepted.empty())
        propertyFile_ = accepted;
      else
        scope.Trace(u"Path outside the fax folder.");
    }
    return 1;
  }
  if (!r || !GetData(stored.data(), kPathLimit, 374) || !stored[0]) {
    scope.TraceResult(u"Result", r);
    return r;
  }
  CDdmDllAdapter* adapter = ModuleAdapter();
  if (adapter && !adapter->capabilities().replaceDevmodeEx) {
    SetData("", 374);
    SetData("", 375);
  }
  const std::string path = faxfiles::Accept(stored.data());
  if (path.empty()) {
    scope.Trace(u"Path outside the fax folder.");
    scope.TraceResult(u"Result", r);
    return r;
  }
  propertyFile_ = path;
  const int file = faxfiles::OpenExistingForRead(path);
  if (file < 0) {
    scope.TraceResult(u"Result", r);
    return r;
  }
  const int result = ApplyPropertyFile(file, scope);
  faxfiles::Close(file);
  // A file that could not be read whole is answered without a result.
  if (result) scope.TraceResult(u"Result", result);
  return result;
}

int CQvDdmBase::ApplyPropertyFile(int file, CTraceScope& scope) {
  std::vector<BYTE> bytes;
  if (!ReadWhole(file, &bytes)) return 0;
  const bool wide = (osCode_ & 0x200) != 0;
  const size_t header = NonDevHeaderSize(wide), tagSize = wide ? 16 : 8;
  const size_t sectionHeader = NonDevSectionHeaderSize(wide);
  if (bytes.size() < header) return 0;
  const DWORD version = Read<DWORD>(bytes.data() + tagSize);
  const DWORD body = Read<DWORD>(bytes.data() + tagSize + 4);
  // A record size other than that of the version is an inconsistent file; one past the end is a failed read.
  if (body == 0 || body != NonDevBodySize(version, wide)) {
    scope.Trace(u"Invalid block.");
    return 0;
  }
  if (body > bytes.size() - header) return 0;
  // The sections follow the record: TMBINFO, SP information, and the TMBINFO block the library writes
  // before the fax part.
  size_t at = header + body;
  for (int n = 0; n < 3 && bytes.size() - at >= sectionHeader; ++n) {
    const BYTE* section = bytes.data() + at;
    if (!SectionTagIs(section, "TMBINFO", wide) && !SectionTagIs(section, "SPINFO", wide)) break;
    const DWORD length = Read<DWORD>(section + tagSize);
    if (length > bytes.size() - at - sectionHeader) return 0;
    at += sectionHeader + length;
  }

  // The block is parsed as a client's block is, under the tag of the running system's form.
  std::vector<BYTE> block(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  std::memset(block.data(), 0, tagSize);
  for (size_t i = 0; i < 7; ++i) block[wide ? 2 * i : i] = static_cast<BYTE>("NDEV001"[i]);
  NonDevBlockParts parts;
  if (!ParseNonDevBlock(block.data(), block.size(), &parts) || parts.wide != wide) return 0;
  // A fax part shorter than it says refuses the whole file before anything is applied.
  if (kind_ == 101 && FaxPartRecords(bytes.data() + at, bytes.size() - at, wide) < 0) return 0;
  if (!ApplyNonDevBlock(parts)) return 0;
  if (kind_ != 101) return 1;
  return ApplyPropertyFaxPart(bytes.data() + at, bytes.size() - at, wide);
}
