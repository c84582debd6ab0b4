// The notice that progress is not being kept.
#include "ui/StorageBanner.h"

#include "engine/Engine.h"
#include "engine/Localization.h"
#include "engine/Sprite.h"
#include "engine/StoreStatus.h"
#include "engine/TextMesh.h"

StorageBanner::~StorageBanner() {
  if (handler_ && eng::Engine::Exists()) eng::Engine::Current().RemoveFrameHandler(handler_);
}

void StorageBanner::OnFirstFrame() {
  // The banner itself stays active so that its check keeps running while the notice is away.
  if (!handler_) handler_ = eng::Engine::Current().AddFrameHandler([this] { Refresh(); }, this);
  Refresh();
}

void StorageBanner::Refresh() {
  shown_ = eng::StoreStatus::Failing();
  if (text) {
    if (shown_) text->text = eng::Localization::Shared().Text(kTextKey);
    text->SetActive(shown_);
  }
  if (strip) strip->SetActive(shown_);
}
