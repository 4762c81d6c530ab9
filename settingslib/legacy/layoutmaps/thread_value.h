// Per-thread value stores of the layout maps: one zero-filled value per thread, made on the thread's
// attach notification or its first Get, freed on its detach.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/win/memory.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/entry.h"

template <typename T>
class CThreadValue : public CThreadListener {
 public:
  CThreadValue() {
    InitializeCriticalSection(&lock_);
    AddThreadListener(this);
  }
  CThreadValue(const CThreadValue&) = delete;
  CThreadValue& operator=(const CThreadValue&) = delete;
  // Leaves the listener list: the unload notifications may come after static destruction.
  ~CThreadValue() {
    RemoveThreadListener(this);
    for (Slot& s : slots_) Free(s);
    DeleteCriticalSection(&lock_);
  }

  void OnThreadAttach() override {
    EnterCriticalSection(&lock_);
    AllocSlot();
    LeaveCriticalSection(&lock_);
  }

  void OnThreadDetach() override {
    DWORD id = GetCurrentThreadId();
    EnterCriticalSection(&lock_);
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
      if (it->thread != id) continue;
      Free(*it);
      slots_.erase(it);
      break;
    }
    LeaveCriticalSection(&lock_);
  }

  // The calling thread's value; made (as 0) when the thread has none yet.
  T* Get() {
    DWORD id = GetCurrentThreadId();
    EnterCriticalSection(&lock_);
    T* found = nullptr;
    for (Slot& s : slots_)
      if (s.thread == id) {
        found = s.value;
        break;
      }
    if (!found) found = AllocSlot();
    LeaveCriticalSection(&lock_);
    return found ? found : &fallback_;
  }

  // Entries of the table (one per thread that attached or asked).
  size_t SlotCount() {
    EnterCriticalSection(&lock_);
    size_t n = slots_.size();
    LeaveCriticalSection(&lock_);
    return n;
  }

 private:
  struct Slot {
    DWORD thread;
    HLOCAL memory;
    T* value;
  };

  static void Free(Slot& s) {
    if (!s.memory) return;
    LocalUnlock(s.memory);
    LocalFree(s.memory);
  }

  // Caller holds the lock.
  T* AllocSlot() {
    HLOCAL memory = LocalAlloc(LPTR, sizeof(T));
    T* value = memory ? static_cast<T*>(LocalLock(memory)) : nullptr;
    if (!value) {
      if (memory) LocalFree(memory);
      return nullptr;
    }
    slots_.push_back({GetCurrentThreadId(), memory, value});
    return value;
  }

  std::vector<Slot> slots_;
  CRITICAL_SECTION lock_{};
  // Used only when a value cannot be allocated: callers never test the address.
  static inline thread_local T fallback_{};
};

using CThreadInt = CThreadValue<int32_t>;
using CThreadWord = CThreadValue<uint16_t>;
