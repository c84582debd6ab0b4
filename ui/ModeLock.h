// When the classic and the moving mode open: the carrots collected over all modes against the
// mode's threshold, with the carrots of the level just won telling a fresh unlock (played as
// an animation in the main menu) from a mode that was already open.
#pragma once

// What a lockable selection page shows after the lock check.
struct ModeLockOutcome {
  bool shownLocked = true;    // the lock cover stays up
  bool justUnlocked = false;  // this win crossed the threshold: the unlock animation is due
  int next = 0;               // the page's next-level number (0 becomes 1 once the mode is open)
};

// totalMrkvas: carrots over all modes; requiredMrkvas: the mode's threshold; collected: the
// carrots of the level just won (0 at start-up); next: the page's next-level number, copied
// from the save. A total of 0 never opens a mode.
ModeLockOutcome CheckModeLock(int totalMrkvas, int requiredMrkvas, int collected, int next);
