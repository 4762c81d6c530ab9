/*
 * Keeps the data manager's last error in a thread-local slot and turns codes into Japanese
 * descriptions. The slot holds the DWORD itself, cast to a pointer, so there is no per-thread
 * memory to allocate or free. The setter reads the old value first to carry the fatal bit over,
 * and the getter returns the raw value with that bit still in it.
 */
#include "settingslib/ddm/ddm_errors.h"

#include <cstdint>

#include "platform/win/winbase.h"

namespace {

// A thread-local slot taken from the system for the library's lifetime.
class CTlsValue {
 public:
  CTlsValue() : index_(TlsAlloc()) {}
  ~CTlsValue() {
    if (index_ != TLS_OUT_OF_INDEXES) TlsFree(index_);
  }
  // Copying is barred because two owners of one index would both free it.
  CTlsValue(const CTlsValue&) = delete;
  CTlsValue& operator=(const CTlsValue&) = delete;

  DWORD Get() const {
    if (index_ == TLS_OUT_OF_INDEXES) return 0;
    // TlsGetValue clears the Win32 last error when it succeeds, so the caller's value is saved and
    // put back.
    DWORD saved = GetLastError();
    auto v = static_cast<DWORD>(reinterpret_cast<uintptr_t>(TlsGetValue(index_)));
    SetLastError(saved);
    return v;
  }
  void Set(DWORD v) {
    if (index_ == TLS_OUT_OF_INDEXES) return;
    DWORD saved = GetLastError();
    TlsSetValue(index_, reinterpret_cast<void*>(static_cast<uintptr_t>(v)));
    SetLastError(saved);
  }

 private:
  DWORD index_;
};

// A function-local static, so a call made during another file's static initialisation still finds
// the slot constructed.
CTlsValue& Slot() {
  static CTlsValue slot;
  return slot;
}

// Taken while the library loads.
[[maybe_unused]] const bool g_slotReady = (Slot(), true);

struct ErrorText {
  DWORD code;
  std::string_view text;
};

constexpr ErrorText kTexts[] = {
    {0, "なし"},
    {1, "メモリ確保エラー"},
    {2, "メモリ領域不足"},
    {100, "パラメータエラー"},
    {101, "変換（中間）データ種別エラー"},
    {102, "プリンタデータ（DEVMODE、DDM）データ種別エラー"},
    {103, "ID情報取得エラー"},
    {104, "データ読込用サイズ取得エラー"},
    {105, "データ保存用サイズ取得エラー"},
    {150, "DEVMODE or PrinterData,etc取得エラー"},
    {151, "指定不可能なデータ種別が指定された"},
    {152, "値変換エラー（値変換テーブル設定エラー）"},
    {200, "DDMアクセスIDが不正"},
    {201, "文字列保存用のDDMアクセスIDが指定された"},
    {202, "整数値保存用のDDMアクセスIDが指定された"},
    {203, "サポートされていないDDMアクセスIDが指定された"},
    {204, "文字列/LOGFONT取得関数において、データを格納するバッファサイズが小さい"},
    {205, "文字列/LOGFONT保存関数において、与えられたデータが規定のサイズを超えている"},
    {206, "LOGFONT取得/格納関数以外でLOGFONTのDDMアクセスIDが指定された"},
    {207, "置換しようとした印刷設定データのサイズが不正"},
    {208, "置換しようとした印刷設定データが不正"},
    {210, "その他のエラー"},
    {1000, "プリンタドライバ名称取得エラー"},
    {1001, "プリンタドライババージョン取得エラー"},
    {1002, "サポート対象外のプリンタ"},
    {1003, "サポート対象外のプリンタバージョン"},
    {1004, "コンバートエラー（同一でないプリンタ）"},
    {1005, "プリンタ情報取得エラー（DEVMODE,PrinterData,etc）"},
    {1006, "プリンタ情報設定エラー（DEVMODE,PrinterData,etc）"},
    {1007, "DDMアクセスエラー"},
    {2000, "プリンタ情報が不正"},
};

}  // namespace

void qvMFAPI_SetLastError(DWORD code) {
  CTlsValue& slot = Slot();
  DWORD old = slot.Get();
  // Code 0 alone clears the fatal bit: 0x80000064 followed by code 1 gives 0x80000001.
  slot.Set(code == 0 ? 0 : (code | (old & kDdmFatal)));
}

DWORD qvMFAPI_GetLastError() { return Slot().Get(); }

std::string_view DdmErrorText(DWORD code) {
  code &= ~kDdmFatal;
  for (const ErrorText& t : kTexts)
    if (t.code == code) return t.text;
  return {};
}
