#include "settingslib/frame/attr.h"

#include <algorithm>
#include <cstring>

#include "settingslib/common/le_fields.h"

CAttrBinaryValue::CAttrBinaryValue(const void* bytes, DWORD size) : bytes_(size) {
  SetType(kAttrBinary);
  if (bytes && size) std::memcpy(bytes_.data(), bytes, size);
}

void CAttrBinaryValue::Clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

// Stored blocks are read within the bytes given: the total and the count are held to them and written back
// as held, and an item past the block is none, where the description trusts both header fields.
CAttrMarginList::CAttrMarginList(const void* block, DWORD available) : CAttrBinaryValue(nullptr, 0) {
  SetType(kAttrMarginList);
  const BYTE* b = static_cast<const BYTE*>(block);
  if (b && available >= 8) {
    DWORD total = std::min(le::Get32(b), available);
    if (total < 8) total = 8;
    bytes_.assign(b, b + total);
    // The count never claims more items than the block holds.
    count_ = std::min(le::Get32(b + 4), (total - 8) / kItemSize);
  } else {
    bytes_.assign(8, 0);
    count_ = 0;
  }
  le::Put32(bytes_.data(), static_cast<DWORD>(bytes_.size()));
  le::Put32(bytes_.data() + 4, count_);
}

BYTE* CAttrMarginList::GetItem(DWORD i) {
  size_t at = 8 + static_cast<size_t>(kItemSize) * i;
  return at + kItemSize <= bytes_.size() ? bytes_.data() + at : nullptr;
}

DWORD CAttrMarginList::AddItem(const BYTE (&item)[kItemSize]) {
  size_t at = 8 + static_cast<size_t>(kItemSize) * count_;
  bytes_.resize(at + kItemSize);
  std::memcpy(bytes_.data() + at, item, kItemSize);
  ++count_;
  le::Put32(bytes_.data(), static_cast<DWORD>(bytes_.size()));
  le::Put32(bytes_.data() + 4, count_);
  return count_;
}

LONG CAttrMarginList::RemoveItem(DWORD i) {
  if (i >= count_) return -1;
  size_t at = 8 + static_cast<size_t>(kItemSize) * i;
  bytes_.erase(bytes_.begin() + static_cast<std::ptrdiff_t>(at),
               bytes_.begin() + static_cast<std::ptrdiff_t>(at + kItemSize));
  --count_;
  bytes_.resize(8 + static_cast<size_t>(kItemSize) * count_);
  le::Put32(bytes_.data(), static_cast<DWORD>(bytes_.size()));
  le::Put32(bytes_.data() + 4, count_);
  return static_cast<LONG>(count_);
}

CAttrRecordArray::CAttrRecordArray(const void* data, DWORD available, LONG count)
    : CAttrBinaryValue(nullptr, static_cast<DWORD>(std::max<LONG>(count, 0)) * kRecordSize),
      count_(std::max<LONG>(count, 0)) {
  SetType(kAttrRecordArray);
  if (data && !bytes_.empty()) std::memcpy(bytes_.data(), data, std::min<size_t>(available, bytes_.size()));
}

BYTE* CAttrRecordArray::GetItem(LONG i) {
  if (i < 0 || i >= count_) return nullptr;
  return bytes_.data() + static_cast<size_t>(i) * kRecordSize;
}

LONG CAttrRecordArray::RemoveItem(LONG i) {
  if (i < 0 || i >= count_) return -1;
  BYTE* at = bytes_.data() + static_cast<size_t>(i) * kRecordSize;
  std::memmove(at, at + kRecordSize, static_cast<size_t>(count_ - i - 1) * kRecordSize);
  std::memset(bytes_.data() + static_cast<size_t>(count_ - 1) * kRecordSize, 0, kRecordSize);
  return i;
}

CAttrSet::~CAttrSet() {
  if (owns_) Clear();
}

// Over the bare array: the sets hold hundreds of pairs and are searched for every rule and setting.
AttrPair* CAttrSet::Find(DWORD id) {
  AttrPair* p = pairs_.data();
  for (size_t i = 0, n = pairs_.size(); i < n; ++i)
    if (p[i].id == id) return p + i;
  return nullptr;
}

const AttrPair* CAttrSet::Find(DWORD id) const { return const_cast<CAttrSet*>(this)->Find(id); }

void CAttrSet::Clear() {
  if (owns_)
    for (auto& p : pairs_) delete p.value;
  pairs_.clear();
}

void CAttrSet::SyncFrom(const CAttrSet& other) {
  for (const auto& o : other.pairs_)
    if (AttrPair* mine = Find(o.id); mine && mine->value && o.value) mine->value->SetType(o.value->GetType());
}
