// Rows are tested in the area's own units, so a scaled layout culls the same rows it shows.
#include "scene/GridCulling.h"

#include "engine/Engine.h"
#include "engine/ScrollArea.h"
#include "ui/LevelSelectionButton.h"
#include "ui/Row.h"

void GridCulling::OnCreated() {
  eng::Engine::Current().AddFrameHandler([this] { Update(); }, this);
}

void GridCulling::Update() {
  if (!area || !area->content) return;
  const float top = area->boxCenter.y + area->boxSize.y * 0.5f;
  const float bottom = area->boxCenter.y - area->boxSize.y * 0.5f;
  const float offset = area->content->localPosition.y;
  for (Row* row : rows) {
    const float y = row->localPosition.y + offset;
    const bool shows = y - rowHalfHeight <= top && y + rowHalfHeight >= bottom;
    for (LevelSelectionButton* button : row->fourButtonsInRow) {
      if (button && button->activeSelf() != shows) button->SetActive(shows);
    }
  }
}
