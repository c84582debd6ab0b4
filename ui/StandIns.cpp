// The interface's calls into the runner and the level, counted for the interface's tests.
#include "ui/StandIns.h"

#include "board/GameManager.h"
#include "runner/Bunny.h"

StandInCalls& InterfaceStandInCalls() {
  static StandInCalls calls;
  return calls;
}

void RunnerFasterPressed(GameManager& GM) {
  ++InterfaceStandInCalls().fasterPressed;
  if (GM.bunnyScript) GM.bunnyScript->FasterPressed();
}

void RunnerFasterReleased(GameManager& GM) {
  ++InterfaceStandInCalls().fasterReleased;
  if (GM.bunnyScript) GM.bunnyScript->FasterReleased();
}

eng::Node* PanelBlockingButtons(GameManager& GM) { return GM.panelBlockingButtons; }
