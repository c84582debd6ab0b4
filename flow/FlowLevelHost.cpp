// Where the level's calls go in the main scene; a part the scene lacks (no interface, no sound
// player) makes its calls do nothing.
#include "flow/FlowLevelHost.h"

#include "board/GameManager.h"
#include "data/Modes.h"
#include "flow/GameFlowManager.h"
#include "sound/AudioManager.h"
#include "ui/UIManager.h"

void FlowLevelHost::RefreshMovesCount() {
  if (flow_.UIM) flow_.UIM->RefreshMovesCount();
}

void FlowLevelHost::SetAllLevelTexts() {
  if (flow_.UIM) flow_.UIM->SetAllLevelTexts();
}

void FlowLevelHost::EnableDisablingOverlay(bool on) {
  if (flow_.UIM) flow_.UIM->EnableDisablingOverlay(on);
}

void FlowLevelHost::AnimGoOrComplCoroutine(bool go) {
  if (UIManager* UIM = flow_.UIM) UIM->StartRoutine(UIM->AnimGoOrComplCoroutine(go), "AnimGoOrComplCoroutine");
}

void FlowLevelHost::ShowGameWon() {
  if (UIManager* UIM = flow_.UIM) UIM->StartRoutine(UIM->ShowGameWon(), "ShowGameWon");
}

void FlowLevelHost::ShowGameLost() {
  if (UIManager* UIM = flow_.UIM) UIM->StartRoutine(UIM->ShowGameLost(), "ShowGameLost");
}

void FlowLevelHost::StopResultPanel() {
  if (UIManager* UIM = flow_.UIM) {
    UIM->StopRoutine("ShowGameWon");
    UIM->StopRoutine("ShowGameLost");
  }
}

void FlowLevelHost::PlayTileSwipeSound() {
  if (flow_.AM) flow_.AM->PlayTileSwipeSound();
}

void FlowLevelHost::PlayTileCreationSound() {
  if (flow_.AM) flow_.AM->PlayTileCreationSound();
}

void FlowLevelHost::StopBoardEffects() {
  if (flow_.AM) flow_.AM->StopBoardEffects();
}

void FlowLevelHost::PlayAudioClip(int idOfClip) {
  if (flow_.AM) flow_.AM->PlayAudioClip(idOfClip);
}

void FlowLevelHost::PlayFailSound(bool waterOrTile) {
  if (flow_.AM) flow_.AM->PlayFailSound(waterOrTile);
}

void FlowLevelHost::PlayBunnySound(bool fastOrSlow) {
  if (flow_.AM) flow_.AM->PlayBunnySound(fastOrSlow);
}

void FlowLevelHost::StopBunnySound() {
  if (flow_.AM) flow_.AM->StopBunnySound();
}

void FlowLevelHost::ShowHint() { flow_.ShowHint(); }

eng::RoutineHandle FlowLevelHost::RecordResult(int levelType) {
  if (!modes::Find(levelType)) return {};
  // A level outside the lists is the day's puzzle: its win goes to the daily progress.
  if (flow_.GM && flow_.GM->single) return flow_.StartRoutine(flow_.SaveDailyResult(), "SaveDailyResult");
  return flow_.StartRoutine(flow_.SaveResult(levelType), "SaveResult");
}

eng::RoutineHandle FlowLevelHost::ReloadLevelMenus() {
  // A daily changes no numbered level, page or lock, and must not write the save.
  if (flow_.GM && flow_.GM->single) {
    flow_.RefreshDailyEntries();
    return {};
  }
  return flow_.StartRoutine(flow_.ReloadLevelMenus(), "ReloadLevelMenus");
}
