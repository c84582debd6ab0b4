// The mode unlock rule.
#include "ui/ModeLock.h"

// Compares the total with and without the win: 52 carrots, 50 required, 3 collected leaves 49, a
// fresh unlock unless next is nonzero.
ModeLockOutcome CheckModeLock(int totalMrkvas, int requiredMrkvas, int collected, int next) {
  ModeLockOutcome out;
  out.next = next;
  if (totalMrkvas == 0 || totalMrkvas < requiredMrkvas) return out;
  const bool alreadyOpen = totalMrkvas - collected >= requiredMrkvas || next != 0;
  out.shownLocked = !alreadyOpen;
  out.justUnlocked = !alreadyOpen;
  if (out.next == 0) out.next = 1;
  return out;
}
