// The interface test world: folders, assets, scene, frames, touches, sounds, pictures.
#include "UiWorld.h"

#include <cmath>
#include <cstdlib>
#include <unistd.h>

#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "board/GameManager.h"
#include "engine/Sprite.h"
#include "engine/SpriteCollection.h"
#include "flow/GameFlowManager.h"
#include "ui/LevelSelectionButton.h"
#include "ui/LevelSelectionPage.h"
#include "ui/Row.h"
#include "ui/UIManager.h"

namespace uitest {
namespace {

// The shipped art and tables are read once per test program.
void UseShippedAssets() {
  // The initialiser of a local static runs on the first call only, so a failed sprite load is
  // reported in the test that builds the first world and is not tried again by later ones.
  static const bool loaded = [] {
    const std::string assets = std::string(LILYPATH_SOURCE_DIR) + "/assets";
    eng::files::SetAssetsPath(assets);
    std::string error;
    if (!eng::LoadSprites(assets, error)) ADD_FAILURE() << error;
    eng::Localization::Shared().Open(assets + "/lang");
    return true;
  }();
  (void)loaded;
}

}  // namespace

UiWorld::UiWorld(int width, int height) {
  // This is null outside a running test, so a world must be built in a test body or as a fixture
  // member, not as a global.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = "lilypath-ui-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name() +
                     "-" + std::to_string(width) + "x" + std::to_string(height);
  // Parameterised tests have slashes in their names. Left in, they would nest folders, and the
  // destructor would remove just the innermost one.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  folder = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  eng::files::SetPersistentDataPath(folder.string());
  UseShippedAssets();
  // The language lives in the process-wide tables; a device with no language of its own
  // keeps whatever the last run chose.
  eng::Localization::Shared().ChangeLanguage("en");
  ResetSharedRecords();
  // Added after the assets are loaded, so `log` holds only what is logged from here on. The
  // listener captures `this`, which is why the destructor must remove it.
  listener_ = eng::AddLogListener([this](const std::string& m, const std::string&) { log.push_back(m); });
  // A fixed seed makes the engine's random draws repeat from run to run.
  engine.random.InitState(11);
  // The backend works on `engine`, which is declared before it in the class and therefore
  // destroyed after it.
  backend = std::make_unique<eng::HeadlessBackend>(engine, width, height);
  main = BuildMainScene(engine);
}

UiWorld::~UiWorld() {
  // Goes first: a line logged later would be pushed into a world that is being torn down.
  eng::RemoveLogListener(listener_);
  ResetSharedRecords();
  std::filesystem::remove_all(folder);
}

void UiWorld::Step(int frames) {
  for (int i = 0; i < frames; ++i) backend->RunFrame();
}

// The condition is tested before each frame, so one that already holds costs no frame. The fatal
// check returns from this function only; the caller carries on after a timeout unless it looks for
// the failure itself.
void UiWorld::StepUntil(const std::function<bool()>& done, int limit, const std::string& what) {
  for (int i = 0; i < limit && !done(); ++i) Step();
  ASSERT_TRUE(done()) << what << " within " << limit << " frames";
}

void UiWorld::StartGame() {
  StepUntil([this] { return GFM().GameStarted() && !ui().splashScreen->activeSelf(); }, 600, "start-up and splash");
  UIManager& ui = UIM();
  // The local `ui` hides the member function ui() from here on. The button can match its resting
  // place while still swinging, hence the extra 20 frames: a third of a second, longer than the
  // quarter-second swing.
  StepUntil([&] { return ui.thirdModeButton->localPosition == ui.thirdBpos; }, 120, "the main menu's entrance");
  // The last button swings past its place and back for a quarter of a second.
  Step(20);
}

void UiWorld::Await(eng::RoutineHandle handle, int limit, const std::string& what) {
  StepUntil([handle] { return !handle.IsRunning(); }, limit, what);
}

eng::Vec2 UiWorld::ScreenOf(const eng::Node& node) const { return backend->ScreenPointOf(node.position()); }

// The frame between press and release lets the scene see the finger down; the last one lets it
// handle the release before the caller checks anything.
void UiWorld::TapAt(eng::Vec2 screen) {
  backend->Down(screen.x, screen.y);
  Step();
  backend->Up(screen.x, screen.y);
  Step();
}

void UiWorld::Tap(const eng::Node& node) { TapAt(ScreenOf(node)); }

void UiWorld::Drag(eng::Vec2 from, eng::Vec2 to, int steps) {
  backend->Down(from.x, from.y);
  Step();
  for (int i = 1; i <= steps; ++i) {
    // Runs from 1/steps to exactly 1, so the last move lands on `to`: from x 100 to 200 in 4 steps
    // gives 125, 150, 175, 200. With the press and the lift, a drag takes steps + 2 frames.
    const float t = static_cast<float>(i) / static_cast<float>(steps);
    backend->Move(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    Step();
  }
  backend->Up(to.x, to.y);
  Step();
}

// `from` counts records of all channels together, not of this one. Take the size of the full
// record list before an action to see only what the action caused; an index past the end gives an
// empty list.
std::vector<eng::AudioRecord> UiWorld::RecordsOf(const std::string& channel, std::size_t from) const {
  std::vector<eng::AudioRecord> out;
  const std::vector<eng::AudioRecord>& all = backend->audio().records();
  for (std::size_t i = from; i < all.size(); ++i) {
    if (all[i].channel == channel) out.push_back(all[i]);
  }
  return out;
}

int UiWorld::Clicks() const {
  int n = 0;
  for (const eng::AudioRecord& r : RecordsOf("buttonsSource")) n += r.action == eng::AudioRecord::Action::Play;
  return n;
}

void UiWorld::Shot(const std::string& name) {
  const char* dir = std::getenv("LILYPATH_SHOTS_DIR");
  // Without a folder no frame is run, so a test must not rely on Shot to move the scene on.
  if (!dir || !*dir) return;
  // The picture is requested for the coming frame, which the Step below then runs.
  backend->ScreenshotAt(backend->frame() + 1, std::string(dir) + "/" + name + ".png");
  Step();
}

void UiWorld::EnterLevel(int mode, int number) {
  LevelSelectionPage* pages[] = {ui().CLM, ui().YLM, ui().MLM};
  // `mode` is an unchecked index from 0 to 2 into `pages`, and `number` starts at 1. Rows hold
  // four buttons: level 6 is row 5 / 4 = 1, button 5 % 4 = 1, the second of the second row.
  LevelSelectionButton& button = *pages[mode]->soManyRows[static_cast<std::size_t>((number - 1) / 4)]
                                      ->fourButtonsInRow[static_cast<std::size_t>((number - 1) % 4)];
  GFM().LoadLevel(button);
  StepUntil([this] { return !UIM().overlyOverlayingImage->activeSelf() && main.board.GM->playing; }, 300,
            "the level's start-up");
}

// Strict comparisons: boxes that merely share an edge, such as 0 to 10 and 10 to 20, do not
// overlap.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer) {
  // Absorbs float rounding for pictures placed flush with the edge of the view.
  constexpr float kSlack = 0.01f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && inner.x + inner.w <= outer.x + outer.w + kSlack &&
         inner.y + inner.h <= outer.y + outer.h + kSlack;
}

eng::Rect UiWorld::PictureBox(const eng::Sprite& sprite) {
  const eng::SpriteDef* def = eng::Sprites().Find(sprite.spriteId);
  // A sprite's own size wins when its width is above zero, then the size in its definition, then a
  // 1 by 1 box for an unknown id.
  const eng::Vec2 size = sprite.size.x > 0 ? sprite.size : def ? eng::Vec2{def->width, def->height} : eng::Vec2{1, 1};
  const eng::Vec2 pivot = def ? eng::Vec2{def->pivotX, def->pivotY} : eng::Vec2{0.5f, 0.5f};
  const eng::Vec3 s = sprite.lossyScale();
  const eng::Vec3 at = sprite.position();
  // A mirrored sprite has a negative scale; the box must keep positive sides for Overlap and
  // Inside to work. Width 2 at scale -3 gives 6, and with a centred pivot the box starts 3 left of
  // the position.
  const float w = size.x * std::abs(s.x), h = size.y * std::abs(s.y);
  return {at.x - pivot.x * w, at.y - pivot.y * h, w, h};
}

bool UiWorld::AnyPictureInView(eng::Node& node) const {
  std::vector<eng::Sprite*> sprites;
  node.GetComponentsInChildren<eng::Sprite>(sprites);
  for (const eng::Sprite* s : sprites) {
    if (Overlap(PictureBox(*s), View())) return true;
  }
  return false;
}

bool UiWorld::AllPicturesInView(eng::Node& node) const {
  std::vector<eng::Sprite*> sprites;
  node.GetComponentsInChildren<eng::Sprite>(sprites);
  for (const eng::Sprite* s : sprites) {
    if (!Inside(PictureBox(*s), View())) return false;
  }
  // A node without pictures gives false, so a check on an empty node cannot pass by accident.
  return !sprites.empty();
}

}  // namespace uitest
