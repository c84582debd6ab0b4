// The stand-ins count their calls; the blocker is not there yet.
#include "ui/StandIns.h"

StandInCalls& InterfaceStandInCalls() {
  static StandInCalls calls;
  return calls;
}

void RunnerFasterPressed(GameManager&) { ++InterfaceStandInCalls().fasterPressed; }

void RunnerFasterReleased(GameManager&) { ++InterfaceStandInCalls().fasterReleased; }

eng::Node* PanelBlockingButtons(GameManager&) { return nullptr; }
