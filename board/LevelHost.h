// What the level needs from the game around it: the HUD, the sound and the game flow, seen
// from the board and the runner as one small interface. The flow implements it; a board built
// on its own has none and plays silently.
#pragma once

#include "engine/Routine.h"

class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // --- the HUD -------------------------------------------------------------------------------
  // The move counter, and every text of the level (number, moves, hints).
  virtual void RefreshMovesCount() = 0;
  virtual void SetAllLevelTexts() = 0;
  // The overlay that swallows input while the board is not to be touched.
  virtual void EnableDisablingOverlay(bool on) = 0;
  // The level's banner comes in (go) or the completion banner (started, not waited for).
  virtual void AnimGoOrComplCoroutine(bool go) = 0;
  // The result panels; a panel still on its way in stops where it is.
  virtual void ShowGameWon() = 0;
  virtual void ShowGameLost() = 0;
  virtual void StopResultPanel() = 0;

  // --- the sound -----------------------------------------------------------------------------
  virtual void PlayTileSwipeSound() = 0;
  virtual void PlayTileCreationSound() = 0;
  // Nothing of a board taken down goes on sounding.
  virtual void StopBoardEffects() = 0;
  virtual void PlayAudioClip(int idOfClip) = 0;
  // The runner's failure: a splash when waterOrTile, else the thud.
  virtual void PlayFailSound(bool waterOrTile) = 0;
  // The runner's footsteps, the fast variant when fastOrSlow.
  virtual void PlayBunnySound(bool fastOrSlow) = 0;
  virtual void StopBunnySound() = 0;

  // --- the flow ------------------------------------------------------------------------------
  // Plays the level's stored solution (the free hint of a mode's first level).
  virtual void ShowHint() = 0;
  // Records the won level of the mode (routine on the flow; the level waits for it).
  virtual eng::RoutineHandle RecordResult(int levelType) = 0;
  // Pushes the progress into the selection pages and writes the save (the level waits).
  virtual eng::RoutineHandle ReloadLevelMenus() = 0;
};
