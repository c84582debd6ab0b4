// The layout rules and their tables: one row of values per layout, applied in one place.
#include "ui/ResolutionManager.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Error.h"
#include "engine/Log.h"
#include "engine/ScrollArea.h"
#include "ui/UIManager.h"

namespace {

using eng::Vec3;
using Layout = ResolutionManager::Layout;

// Everything one layout sets; an empty optional, or a language scale of kKeepScale, leaves
// that object as it is.
struct LayoutValues {
  // The key ValuesOf searches by; Layout::Scene has no row, which is how it comes to change
  // nothing.
  Layout layout;
  Vec3 logoPos;
  float logoScale;
  Vec3 buttonsPos;
  float buttonsScale;
  // One set of values serves all three grids. To keep the box's top at the area's top, boxCenter.y
  // must be minus half of boxSize.y, as in -5.75 for a height of 11.5.
  Vec3 areaPos, boxCenter, boxSize;
  float visibleLength;
  Vec3 gamePos;
  float gameScale;
  std::optional<Vec3> musicPos;
  std::optional<Vec3> languagePos;
  float languageScale;
  std::optional<Vec3> infoPos;
  // Read only when infoPos holds a value, so the rows that keep the info area carry a plain 0
  // here.
  float infoVisibleLength;
  // The four single language buttons go to two rows of two.
  bool languageRows;
};

constexpr std::nullopt_t kKeep = std::nullopt;
// Zero is reserved as the marker for "unchanged", so no row can ask for a language scale of 0.
constexpr float kKeepScale = 0;

// Each grid's touch and clip box starts at the area's top, where its first row starts (boxes
// reaching lower than that cut the first row).
constexpr LayoutValues kLayouts[] = {
    {Layout::For10to16, {0, 5.5f, 0}, 0.9f, {0, 0.25f, 0}, 0.9f, {-5, 6, -0.1f}, {5, -5.75f, 0.01f},
     {10, 11.5f, 0.02f}, 11.5f, {0, -0.4f, 0}, 0.9f, Vec3{0, 0.7f, 0}, kKeep, 0.9f, kKeep, 0, false},
    {Layout::For3to4, {0, 4.5f, 0}, 0.8f, {0, 0.3f, 0}, 0.7f, {-5, 5.2f, -0.1f}, {5, -4.5f, 0.01f}, {10, 9, 0.02f},
     9.5f, {0, -0.4f, 0}, 0.65f, Vec3{0, -0.4f, 0}, Vec3{0, 0.3f, 0}, 0.8f, Vec3{-5, 6.2f, -0.1f}, 10, true},
    {Layout::For480px, {0, 5.75f, 0}, 0.9f, {0, 0, 0}, 0.9f, {-5, 6.7f, -0.1f}, {5, -6.25f, 0.01f},
     {10, 12.5f, 0.02f}, 14, {0, -0.2f, 0}, 0.95f, kKeep, kKeep, kKeepScale, kKeep, 0, false},
    {Layout::For320px, {0, 5.2f, 0}, 0.85f, {0, 0.3f, 0}, 0.85f, {-5, 6, -0.1f}, {5, -5.25f, 0.01f},
     {10, 10.5f, 0.02f}, 13, {0, -0.4f, 0}, 0.8f, Vec3{0, 0, 0}, Vec3{0, 0.8f, 0}, 0.9f, kKeep, 0, false},
    {Layout::For240px, {0, 4.5f, 0}, 0.8f, {0, 0.3f, 0}, 0.7f, {-5, 5.2f, -0.1f}, {5, -4.5f, 0.01f}, {10, 9, 0.02f},
     9.5f, {0, -0.4f, 0}, 0.65f, Vec3{0, -0.4f, 0}, Vec3{0, 0.3f, 0}, 0.8f, kKeep, 0, true},
};

// Two rows of two for the single language buttons.
constexpr Vec3 kLanguageRows[] = {{-2.5f, -2, 0}, {2.5f, -2, 0}, {-2.5f, -4, 0}, {2.5f, -4, 0}};

// Returns null for a layout without a row; Apply takes that as nothing to move.
const LayoutValues* ValuesOf(Layout layout) {
  for (const LayoutValues& v : kLayouts) {
    if (v.layout == layout) return &v;
  }
  return nullptr;
}

Vec3 Flat(float s) { return {s, s, 1}; }

}  // namespace

// Width rules run before the aspect rules, so a narrow view never reaches them. Among wider views,
// 768 x 1024 (0.75) gives For3to4, 800 x 1280 (0.625) gives For10to16 and 720 x 1280 (0.5625)
// gives Scene.
Layout ResolutionManager::Choose(int pixelWidth, int pixelHeight) {
  // A height of 0 or less counts as 1, which avoids a division by zero.
  const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight > 0 ? pixelHeight : 1);
  if (pixelWidth < 320) return Layout::For240px;
  if (pixelWidth < 480) return Layout::For320px;
  // Needs its own rule: 480 / 800 is exactly the 0.6 bound that the strict test below leaves out,
  // so this size would otherwise fall through to Scene.
  if (pixelWidth == 480 && pixelHeight == 800) return Layout::For480px;
  // Both bounds strict: an aspect of exactly 0.7 or 0.8 matches no rule.
  if (aspect > 0.7f && aspect < 0.8f) return Layout::For3to4;
  if (aspect > 0.6f && aspect < 0.7f) return Layout::For10to16;
  return Layout::Scene;
}

// Reads the camera's size once and hands over to the routine of the chosen layout; Scene starts
// none, as the objects already stand where the scene put them.
eng::Routine ResolutionManager::CheckResolution() {
  const eng::Camera& camera = eng::Engine::Current().camera;
  const int w = camera.pixelWidth();
  eng::Log("Detected width of device: " + std::to_string(w) + "px");
  // Has to come before any layout routine starts, or the snapshot would hold moved objects instead
  // of the scene's own values.
  RememberSceneLayout();
  switch (Choose(w, camera.pixelHeight())) {
    case Layout::For240px: StartRoutine(SetObjectsFor240px(), "SetObjectsFor240px"); break;
    case Layout::For320px: StartRoutine(SetObjectsFor320px(), "SetObjectsFor320px"); break;
    case Layout::For480px: StartRoutine(SetObjectsFor480px(), "SetObjectsFor480px"); break;
    case Layout::For3to4: StartRoutine(SetObjectsFor3to4(), "SetObjectsFor3to4"); break;
    case Layout::For10to16: StartRoutine(SetObjectsFor10to16(), "SetObjectsFor10to16"); break;
    case Layout::Scene: break;
  }
  co_await eng::NextFrame{};
}

eng::Routine ResolutionManager::SetObjectsFor10to16() { return ApplyAndWait(Layout::For10to16); }
eng::Routine ResolutionManager::SetObjectsFor3to4() { return ApplyAndWait(Layout::For3to4); }
eng::Routine ResolutionManager::SetObjectsFor480px() { return ApplyAndWait(Layout::For480px); }
eng::Routine ResolutionManager::SetObjectsFor320px() { return ApplyAndWait(Layout::For320px); }
eng::Routine ResolutionManager::SetObjectsFor240px() { return ApplyAndWait(Layout::For240px); }

// Shared body of the five layout routines: all changes are made before the first wait, so no frame
// passes with a layout half applied.
eng::Routine ResolutionManager::ApplyAndWait(Layout layout) {
  Apply(layout);
  co_await eng::NextFrame{};
}

// Writes a row over the current state without undoing an earlier layout. For a layout with a row,
// UIM, titleLogo[0] and the nodes it writes to must be wired, since they are used without a null
// test.
void ResolutionManager::Apply(Layout layout) {
  // Set before the lookup so that Scene is recorded too, although it has no row.
  applied_ = layout;
  const LayoutValues* v = ValuesOf(layout);
  if (!v) return;
  // Both size checks stand ahead of the first write, because the loops below index these lists
  // without further tests.
  if (scrollableAreas.size() < 3) eng::RaiseError("THE SCREEN LAYOUT NEEDS THE THREE SCROLLABLE AREAS!");
  if (v->languageRows && moreLanguageButtons.size() < std::size(kLanguageRows)) {
    eng::RaiseError("THE SCREEN LAYOUT NEEDS FOUR MORE LANGUAGE BUTTONS!");
  }
  // The logo's place goes to UIM as well as to the node: the main menu entrance moves the logo to
  // UIM->logoPos, and Relayout compares the two.
  UIM->logoPos = v->logoPos;
  titleLogo[0]->localPosition = v->logoPos;
  titleLogo[0]->localScale = Flat(v->logoScale);
  mainMenuButtonsParent->localPosition = v->buttonsPos;
  mainMenuButtonsParent->localScale = Flat(v->buttonsScale);
  for (std::size_t i = 0; i < 3; ++i) {
    eng::ScrollArea& area = *scrollableAreas[i];
    area.localPosition = v->areaPos;
    area.boxCenter = v->boxCenter;
    area.boxSize = v->boxSize;
    area.visibleLength = v->visibleLength;
    // The content keeps its scroll fraction within the new range.
    area.SetScrollFraction(area.scrollFraction());
  }
  for (eng::Node* n : {gameArea, gameParent}) {
    n->localPosition = v->gamePos;
    n->localScale = Flat(v->gameScale);
  }
  if (v->musicPos) musicButtons->localPosition = *v->musicPos;
  if (v->languagePos) languageButtons->localPosition = *v->languagePos;
  if (v->languageScale != kKeepScale) languageButtons->localScale = Flat(v->languageScale);
  // Position and visible length change together, and setting the scroll fraction again fits the
  // content to the new length.
  if (v->infoPos) {
    infoScrollableArea->localPosition = *v->infoPos;
    infoScrollableArea->visibleLength = v->infoVisibleLength;
    infoScrollableArea->SetScrollFraction(infoScrollableArea->scrollFraction());
  }
  if (v->languageRows) {
    for (std::size_t i = 0; i < std::size(kLanguageRows); ++i) moreLanguageButtons[i]->localPosition = kLanguageRows[i];
  }
}

// The order is a contract: the snapshot is matched to this list by index. Unset objects stay in as
// null so that the later entries keep their places.
std::vector<eng::Node*> ResolutionManager::LaidOutNodes() const {
  std::vector<eng::Node*> nodes{titleLogo.empty() ? nullptr : titleLogo[0], mainMenuButtonsParent, gameArea,
                                gameParent, musicButtons, languageButtons};
  nodes.insert(nodes.end(), moreLanguageButtons.begin(), moreLanguageButtons.end());
  return nodes;
}

std::vector<eng::ScrollArea*> ResolutionManager::LaidOutAreas() const {
  std::vector<eng::ScrollArea*> areas = scrollableAreas;
  areas.push_back(infoScrollableArea);
  return areas;
}

// Only the first call takes the snapshot; a later one would save an applied layout as if it were
// the scene's.
void ResolutionManager::RememberSceneLayout() {
  if (sceneLayout_) return;
  SceneLayout s;
  s.logoPos = UIM ? UIM->logoPos : Vec3{};
  // A null object still gets a default entry, which keeps the indexes in step with LaidOutNodes.
  for (eng::Node* n : LaidOutNodes()) s.nodes.push_back(n ? Placement{n->localPosition, n->localScale} : Placement{});
  for (eng::ScrollArea* a : LaidOutAreas()) {
    s.areas.push_back(a ? AreaPlacement{a->localPosition, a->boxCenter, a->boxSize, a->visibleLength} : AreaPlacement{});
  }
  sceneLayout_ = std::move(s);
}

// Does nothing before a snapshot exists. It leaves applied_ alone, as Relayout calls Apply
// straight afterwards.
void ResolutionManager::RestoreSceneLayout() {
  if (!sceneLayout_) return;
  if (UIM) UIM->logoPos = sceneLayout_->logoPos;
  const std::vector<eng::Node*> nodes = LaidOutNodes();
  // Bounded by both lists, in case the number of wired objects has changed since the snapshot.
  for (std::size_t i = 0; i < nodes.size() && i < sceneLayout_->nodes.size(); ++i) {
    if (!nodes[i]) continue;
    nodes[i]->localPosition = sceneLayout_->nodes[i].position;
    nodes[i]->localScale = sceneLayout_->nodes[i].scale;
  }
  const std::vector<eng::ScrollArea*> areas = LaidOutAreas();
  for (std::size_t i = 0; i < areas.size() && i < sceneLayout_->areas.size(); ++i) {
    if (!areas[i]) continue;
    const AreaPlacement& p = sceneLayout_->areas[i];
    areas[i]->localPosition = p.position;
    areas[i]->boxCenter = p.boxCenter;
    areas[i]->boxSize = p.boxSize;
    areas[i]->visibleLength = p.visibleLength;
    areas[i]->SetScrollFraction(areas[i]->scrollFraction());
  }
}

// Restoring first matters because rows skip some objects: going from For3to4 to For480px, the
// music buttons would otherwise stay at y -0.4, as the new row keeps them.
void ResolutionManager::Relayout(int pixelWidth, int pixelHeight) {
  RememberSceneLayout();
  // The logo keeps resting at its place when that place moves; during its entrance, or while
  // it still waits off-screen, the entrance takes it to the new place itself.
  eng::Node* logo = titleLogo.empty() ? nullptr : titleLogo[0];
  // Must be tested before the restore, which overwrites both the logo's position and UIM->logoPos.
  const bool logoAtRest = logo && UIM && logo->localPosition == UIM->logoPos;
  const Vec3 logoWas = logo ? logo->localPosition : Vec3{};
  RestoreSceneLayout();
  Apply(Choose(pixelWidth, pixelHeight));
  // Puts a logo that was not at rest back where it was, so a resize causes no jump; its scale
  // still comes from the new layout.
  if (logo && !logoAtRest) logo->localPosition = logoWas;
  if (logo && logoAtRest) logo->localPosition = UIM->logoPos;
}
