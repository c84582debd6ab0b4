// Screen layouts: the scene is laid out for a tall 9:16 portrait screen; for small, squarer or
// 480 x 800 screens a handful of interface groups are moved and scaled so that everything fits.
#pragma once

#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/Routine.h"

namespace eng {
class ScrollArea;
}

class UIManager;

class ResolutionManager : public eng::Node {
 public:
  // The layouts, and the scene's own (no change).
  enum class Layout { Scene, For10to16, For3to4, For480px, For320px, For240px };

  // Set by the scene.
  UIManager* UIM = nullptr;
  // [0] is the title logo.
  std::vector<eng::Node*> titleLogo;
  eng::Node* mainMenuButtonsParent = nullptr;
  // The scrolling grids of the three level pages.
  std::vector<eng::ScrollArea*> scrollableAreas;
  eng::Node* gameArea = nullptr;
  eng::Node* gameParent = nullptr;
  // The sound switches and the language buttons of the settings page, and four of the
  // language buttons on their own.
  eng::Node* musicButtons = nullptr;
  eng::Node* languageButtons = nullptr;
  std::vector<eng::Node*> moreLanguageButtons;
  eng::ScrollArea* infoScrollableArea = nullptr;

  // The layout for a view of this many pixels (the first rule that matches).
  static Layout Choose(int pixelWidth, int pixelHeight);

  // Routine: measures the view, logs its width and applies its layout; ends one frame later.
  eng::Routine CheckResolution();
  // Routines: apply their layout at once, then wait one frame.
  eng::Routine SetObjectsFor10to16();
  eng::Routine SetObjectsFor3to4();
  eng::Routine SetObjectsFor480px();
  eng::Routine SetObjectsFor320px();
  eng::Routine SetObjectsFor240px();

  // A window that changed size: the scene's layout is put back and the layout for the new
  // size applied (the logo follows when it rests at its place).
  void Relayout(int pixelWidth, int pixelHeight);
  // The layout applied last, and whether the view has been measured yet.
  Layout applied() const { return applied_; }
  bool measured() const { return sceneLayout_.has_value(); }

 private:
  // Every value a layout may change, so that a later layout can start from the scene's own.
  struct Placement {
    eng::Vec3 position, scale;
  };
  struct AreaPlacement {
    eng::Vec3 position, boxCenter, boxSize;
    float visibleLength = 0;
  };
  struct SceneLayout {
    eng::Vec3 logoPos;
    std::vector<Placement> nodes;
    std::vector<AreaPlacement> areas;
  };

  void Apply(Layout layout);
  eng::Routine ApplyAndWait(Layout layout);
  void RememberSceneLayout();
  void RestoreSceneLayout();
  // The objects a layout moves or scales, in one list for remembering and restoring.
  std::vector<eng::Node*> LaidOutNodes() const;
  std::vector<eng::ScrollArea*> LaidOutAreas() const;

  std::optional<SceneLayout> sceneLayout_;
  Layout applied_ = Layout::Scene;
};
