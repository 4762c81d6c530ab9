// The library's load and unload, and the per-thread listeners.
#pragma once

class CThreadListener {
 public:
  virtual void OnThreadAttach() = 0;
  virtual void OnThreadDetach() = 0;

 protected:
  ~CThreadListener() = default;
};

// Appends a listener (at static initialisation); every thread then gets attach and detach calls.
void AddThreadListener(CThreadListener* listener);
// Takes a listener off the list (a listener that ends before the library's unload notifications).
void RemoveThreadListener(CThreadListener* listener);
// Makes the calling thread known to the listeners (once per thread; the detach runs when the thread ends).
void EnsureThreadAttached();
