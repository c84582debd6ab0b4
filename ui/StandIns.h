// What the interface reaches in the runner and the level: the runner's faster control and the
// level's blocker over the in-level buttons at the end of a level. The calls are counted so the
// interface's tests, which run without a runner, can see them.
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
// GM.panelBlockingButtons (null on a scene without it).
eng::Node* PanelBlockingButtons(GameManager& GM);
