/*
 * Runs a call once to count its store writes, then once per write with that write failing, and
 * reports runs whose answer does not fit what was stored. Each run starts from the same restored
 * base. The counter and the armed failure outlast a run, so they are set just before the call and
 * reset right after it.
 */
#include "platform/testing/write_sweep.h"

#include <cstdio>
#include <cstdlib>

#include "platform/machine/journal.h"
#include "platform/testing/store_snapshot.h"

namespace plat::testing {

namespace {

struct Run {
  bool ok = false;
  int writes = 0;
  std::string failedFile;  // relative to the machine folder
  StoreSnapshot start, end;
  // What the call changed; worked out only where it is shown.
  std::string Changed(const WriteSweep& s) const { return end.DiffFrom(start, s.ignored); }
};

bool IsIgnored(const std::string& rel, const std::vector<std::string>& ignored) {
  for (const auto& p : ignored)
    if (rel.compare(0, p.size(), p) == 0) return true;
  return false;
}

// Zero for failing only counts; k from 1 up makes the k-th write fail.
Run Once(const WriteSweep& s, const StoreSnapshot& base, int failing) {
  base.Restore();
  if (s.before) s.before();
  Run r;
  // Taken after s.before, so the steps' own changes are not charged to the call.
  r.start = StoreSnapshot::Take();
  if (failing)
    FailStoreWrite(failing);
  else
    CountStoreWrites();
  r.ok = s.call();
  r.writes = StoreWritesCounted();
  if (failing) {
    // With ec a path that cannot be made relative gives an empty name and does not throw.
    std::error_code ec;
    r.failedFile = fs::relative(FailedStoreWriteFile(), MachineFolder(), ec).string();
  }
  CountStoreWrites();
  r.end = StoreSnapshot::Take();
  if (s.after) s.after();
  return r;
}

}  // namespace

WriteSweepResult SweepFailingWrites(const WriteSweep& s) {
  WriteSweepResult out;
  const StoreSnapshot base = StoreSnapshot::Take();
  const Run counted = Once(s, base, 0);
  out.writes = counted.writes;
  if (std::getenv("LMD_SWEEP_VERBOSE"))
    std::fprintf(stderr, "counted %d writes:\n%s", counted.writes, counted.Changed(s).c_str());
  // A refusal has no failing writes to try; only its unchanged state is checked.
  if (s.refuses || !counted.ok) {
    out.refused = !counted.ok;
    if (!s.refuses && !s.mayRefuse) out.faults.push_back("answers failure without a failing write");
    if (counted.ok) out.faults.push_back("answers success where it must refuse");
    if (const std::string changed = counted.Changed(s); !changed.empty())
      out.faults.push_back("refused, yet stored:\n" + changed);
    base.Restore();
    return out;
  }
  for (int k = 1; k <= counted.writes; ++k) {
    const Run r = Once(s, base, k);
    ++out.runs;
    const std::string which = "write " + std::to_string(k) + " of " + std::to_string(counted.writes) + " failing";
    // Success is accepted when the failed file is one of the ignored ones.
    if (r.ok && !IsIgnored(r.failedFile, s.ignored))
      out.faults.push_back(which + " (" + r.failedFile + "): answers success");
    else if (const std::string changed = r.Changed(s); !changed.empty())
      out.faults.push_back(which + " (" + r.failedFile + "): answers failure, yet stored:\n" + changed);
  }
  base.Restore();
  return out;
}

}  // namespace plat::testing
