// Stand-ins for what the interface reaches in parts not built yet: the runner's faster control
// and the board's blocker over the in-level buttons at the end of a level. Each goes when its
// real one arrives; until then the calls are counted so tests can see them.
#pragma once

class GameManager;

namespace eng {
class Node;
}

// What the stand-ins were asked for so far.
struct StandInCalls {
  int fasterPressed = 0;
  int fasterReleased = 0;
};
StandInCalls& InterfaceStandInCalls();

// The runner's FasterPressed and FasterReleased (the runner of GM.bunny).
void RunnerFasterPressed(GameManager& GM);
void RunnerFasterReleased(GameManager& GM);
// GM.panelBlockingButtons: null while the level lifecycle does not have it.
eng::Node* PanelBlockingButtons(GameManager& GM);
