#include "platform/win/memory.h"

#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// Token: generation in the high 12 bits (never 0), slot in the low 20 bits.
constexpr uint32_t kSlotBits = 20;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr uint32_t kMaxSlots = 1u << kSlotBits;
constexpr uint32_t kGenerations = 1u << (32 - kSlotBits);
constexpr UINT kMaxLocks = 0xFF;

struct Block {
  uint8_t* data = nullptr;  // null: discarded (or free slot)
  SIZE_T size = 0;
  UINT flags = 0;
  UINT locks = 0;
  uint32_t generation = 1;
  bool live = false;
};

class Table {
 public:
  uint32_t Alloc(UINT flags, SIZE_T bytes) {
    const bool moveable = flags & GMEM_MOVEABLE;
    uint8_t* data = nullptr;
    if (bytes != 0 || !moveable) {
      data = static_cast<uint8_t*>(std::calloc(bytes ? bytes : 1, 1));
      if (!data) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
      }
    }
    std::lock_guard<std::mutex> lock(mu_);
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.front();
      free_.pop_front();
    } else if (blocks_.size() < kMaxSlots) {
      slot = static_cast<uint32_t>(blocks_.size());
      blocks_.emplace_back();
    } else {
      std::free(data);
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return 0;
    }
    Block& b = blocks_[slot];
    b.data = data;
    b.size = bytes;
    b.flags = flags & (GMEM_MOVEABLE | GMEM_DISCARDABLE);
    b.locks = 0;
    b.live = true;
    if (data) byAddress_[data] = slot;
    return (b.generation << kSlotBits) | slot;
  }

  // Runs `f` on the live block of `h` under the table lock; `bad` when the handle is not live.
  template <typename F, typename R>
  R With(uint32_t h, R bad, F f) {
    std::lock_guard<std::mutex> lock(mu_);
    Block* b = Find(h);
    if (!b) {
      SetLastError(ERROR_INVALID_HANDLE);
      return bad;
    }
    return f(*b);
  }

  uint32_t Free(uint32_t h) {
    uint8_t* data = nullptr;
    {
      std::lock_guard<std::mutex> lock(mu_);
      Block* b = Find(h);
      if (!b) {
        SetLastError(ERROR_INVALID_HANDLE);
        return h;
      }
      data = b->data;
      if (data) byAddress_.erase(data);
      b->data = nullptr;
      b->size = 0;
      b->live = false;
      b->generation = b->generation + 1 == kGenerations ? 1 : b->generation + 1;
      free_.push_back(h & kSlotMask);
    }
    std::free(data);
    return 0;
  }

  uint32_t HandleOf(const void* address) {
    std::lock_guard<std::mutex> lock(mu_);
    auto it = byAddress_.find(address);
    if (it == byAddress_.end()) {
      SetLastError(ERROR_INVALID_HANDLE);
      return 0;
    }
    return (blocks_[it->second].generation << kSlotBits) | it->second;
  }

  // Resizes under the lock; moving is allowed only for unlocked moveable blocks or with GMEM_MOVEABLE.
  bool Resize(Block& b, SIZE_T bytes, UINT flags) {
    const bool mayMove = (flags & GMEM_MOVEABLE) || ((b.flags & GMEM_MOVEABLE) && b.locks == 0);
    if (b.data && bytes <= b.size) {
      if (bytes < b.size) std::memset(b.data + bytes, 0, b.size - bytes);
      b.size = bytes;
      return true;
    }
    if (b.data && !mayMove) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return false;
    }
    auto* data = static_cast<uint8_t*>(std::calloc(bytes ? bytes : 1, 1));
    if (!data) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return false;
    }
    if (b.data) {
      std::memcpy(data, b.data, b.size);
      byAddress_.erase(b.data);
      std::free(b.data);
    }
    b.data = data;
    b.size = bytes;
    byAddress_[data] = SlotOf(b);
    return true;
  }

 private:
  Block* Find(uint32_t h) {
    uint32_t slot = h & kSlotMask;
    uint32_t gen = h >> kSlotBits;
    if (h == 0 || slot >= blocks_.size()) return nullptr;
    Block& b = blocks_[slot];
    if (!b.live || b.generation != gen) return nullptr;
    return &b;
  }
  uint32_t SlotOf(const Block& b) const { return static_cast<uint32_t>(&b - blocks_.data()); }

  std::mutex mu_;
  std::vector<Block> blocks_;
  std::deque<uint32_t> free_;  // reused oldest first, so a stale token stays stale long
  std::unordered_map<const void*, uint32_t> byAddress_;
};

Table& Blocks() {
  static Table* table = new Table;  // lives until exit: blocks may be freed from static destructors
  return *table;
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) { return Blocks().Alloc(flags, bytes); }

HGLOBAL GlobalReAlloc(HGLOBAL mem, SIZE_T bytes, UINT flags) {
  Table& t = Blocks();
  return t.With(mem, HGLOBAL{0}, [&](Block& b) -> HGLOBAL {
    if (flags & GMEM_MODIFY) {
      if (flags & GMEM_MOVEABLE) b.flags |= GMEM_MOVEABLE;
      return mem;
    }
    if (!t.Resize(b, bytes, flags)) return 0;
    return mem;
  });
}

LPVOID GlobalLock(HGLOBAL mem) {
  return Blocks().With(mem, LPVOID{nullptr}, [](Block& b) -> LPVOID {
    if (!b.data) {
      SetLastError(ERROR_DISCARDED);
      return nullptr;
    }
    if ((b.flags & GMEM_MOVEABLE) && b.locks < kMaxLocks) ++b.locks;
    return b.data;
  });
}

BOOL GlobalUnlock(HGLOBAL mem) {
  return Blocks().With(mem, BOOL{FALSE}, [](Block& b) -> BOOL {
    if (!(b.flags & GMEM_MOVEABLE)) return TRUE;
    if (b.locks == 0) {
      SetLastError(ERROR_NOT_LOCKED);
      return FALSE;
    }
    if (--b.locks > 0) return TRUE;
    SetLastError(NO_ERROR);
    return FALSE;
  });
}

SIZE_T GlobalSize(HGLOBAL mem) {
  return Blocks().With(mem, SIZE_T{0}, [](Block& b) { return b.size; });
}

UINT GlobalFlags(HGLOBAL mem) {
  return Blocks().With(mem, UINT{GMEM_INVALID_HANDLE}, [](Block& b) -> UINT {
    UINT f = b.locks & GMEM_LOCKCOUNT;
    if (b.flags & GMEM_DISCARDABLE) f |= GMEM_DISCARDABLE;
    if (!b.data) f |= GMEM_DISCARDED;
    return f;
  });
}

HGLOBAL GlobalFree(HGLOBAL mem) { return Blocks().Free(mem); }

HGLOBAL GlobalHandle(LPCVOID address) { return Blocks().HandleOf(address); }

// Local memory is the same heap, as on Win32.
HLOCAL LocalAlloc(UINT flags, SIZE_T bytes) {
  return GlobalAlloc(flags & (LMEM_MOVEABLE | LMEM_ZEROINIT), bytes);
}
HLOCAL LocalReAlloc(HLOCAL mem, SIZE_T bytes, UINT flags) {
  return GlobalReAlloc(mem, bytes, flags & (LMEM_MOVEABLE | LMEM_ZEROINIT | LMEM_MODIFY));
}
LPVOID LocalLock(HLOCAL mem) { return GlobalLock(mem); }
BOOL LocalUnlock(HLOCAL mem) { return GlobalUnlock(mem); }
SIZE_T LocalSize(HLOCAL mem) { return GlobalSize(mem); }
UINT LocalFlags(HLOCAL mem) {
  UINT f = GlobalFlags(mem);
  if (f & GMEM_DISCARDABLE) f = (f & ~GMEM_DISCARDABLE) | LMEM_DISCARDABLE;
  return f;
}
HLOCAL LocalFree(HLOCAL mem) { return GlobalFree(mem); }
HLOCAL LocalHandle(LPCVOID address) { return GlobalHandle(address); }
