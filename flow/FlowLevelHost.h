// The level's host in the main scene: passes the board's and the runner's calls on to the
// interface, the sound player and the flow object.
#pragma once

#include "board/LevelHost.h"

class GameFlowManager;

class FlowLevelHost final : public LevelHost {
 public:
  explicit FlowLevelHost(GameFlowManager& flow) : flow_(flow) {}

  void RefreshMovesCount() override;
  void SetAllLevelTexts() override;
  void EnableDisablingOverlay(bool on) override;
  void AnimGoOrComplCoroutine(bool go) override;
  void ShowGameWon() override;
  void ShowGameLost() override;
  void StopResultPanel() override;

  void PlayTileSwipeSound() override;
  void PlayTileCreationSound() override;
  void StopBoardEffects() override;
  void PlayAudioClip(int idOfClip) override;
  void PlayFailSound(bool waterOrTile) override;
  void PlayBunnySound(bool fastOrSlow) override;
  void StopBunnySound() override;

  void ShowHint() override;
  eng::RoutineHandle RecordResult(int levelType) override;
  eng::RoutineHandle ReloadLevelMenus() override;

 private:
  GameFlowManager& flow_;
};
