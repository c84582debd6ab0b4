// [mainscene] The whole main scene as the game builds it, on the headless backend with the
// shipped data: exactly one of each manager, every short-name reference pointing at that one,
// and closing the window before and after the save is loaded.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/GameManager.h"
#include "board/LevelHost.h"
#include "sound/SoundSwitches.h"
#include "board/LoadedLevelManager.h"
#include "board/SwipeManager.h"
#include "data/HintsManager.h"
#include "data/LevelManager.h"
#include "data/SaveFormat.h"
#include "data/SaveManager.h"
#include "engine/Engine.h"
#include "engine/ExceptionHandler.h"
#include "engine/Files.h"
#include "engine/Localization.h"
#include "engine/StoreStatus.h"
#include "engine/TextMesh.h"
#include "engine/headless/HeadlessBackend.h"
#include "flow/ButtonsManager.h"
#include "runner/BezierSpline.h"
#include "runner/Bunny.h"
#include "flow/GameFlowManager.h"
#include "scene/MainScene.h"
#include "sound/AudioManager.h"
#include "ui/LevelScrollScript.h"
#include "ui/LevelSelectionPage.h"
#include "ui/ResolutionManager.h"
#include "ui/StorageBanner.h"
#include "ui/UIManager.h"

namespace {

// Each test gets the scene built over a data folder of its own, so it can write and read a real
// save file there. The constructor does not run a frame itself: a test that needs the loaded game
// calls StartUp first, and one that checks the state before loading leaves that out.
class MainSceneTest : public ::testing::Test {
 protected:
  MainSceneTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name go into the folder name, so test processes running side
    // by side do not share a save. The folder is deleted before it is created because an aborted
    // run may have left one with the same name.
    data = std::filesystem::temp_directory_path() / ("lilypath-mainscene-" + std::to_string(::getpid()) + "-" + info->name());
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    eng::files::SetPersistentDataPath(data.string());
    eng::files::SetAssetsPath(std::string(LILYPATH_SOURCE_DIR) + "/assets");
    // Paths and shared records have to be in place before the scene is built, so that whatever the
    // build reads comes from this test's folder and not from a test run earlier in the same
    // process.
    ResetSharedRecords();
    game = BuildMainScene(engine);
  }
  ~MainSceneTest() override {
    ResetSharedRecords();
    std::filesystem::remove_all(data);
  }
  // The tests both write and read the save here, so this path must stay the one the game itself
  // stores to under the persistent data path.
  std::filesystem::path SavePath() const { return data / "localFiles" / "bunny_save.dat"; }
  // The file is read as raw bytes for exact comparison. A missing file gives an empty string, not
  // an error.
  std::string SaveBytes() const {
    std::ifstream in(SavePath(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs at most 600 frames and checks before each one, so not a single frame is run past the
  // moment the game reports it has started.
  void StartUp() {
    for (int i = 0; i < 600 && !game.flow.GFM->GameStarted(); ++i) backend.RunFrame();
    ASSERT_TRUE(game.flow.GFM->GameStarted());
  }

  std::filesystem::path data;
  // The engine is declared ahead of the backend because the backend's initializer takes a
  // reference to it. Members are built in this order and destroyed in reverse, so the engine also
  // outlives the backend.
  eng::Engine engine;
  eng::HeadlessBackend backend{engine};
  MainScene game;
};

// Counts by dynamic_cast, so a node whose class derives from T counts as a T as well. A class
// added beneath one of the counted managers would raise that manager's count.
template <class T>
int CountOf(const eng::Scene& scene) {
  int n = 0;
  for (const auto& node : scene.nodes()) n += dynamic_cast<const T*>(node.get()) ? 1 : 0;
  return n;
}

TEST_F(MainSceneTest, HoldsOneOfEachManagerAndEveryReferenceReachesThatOne) {
  const eng::Scene& scene = engine.scene;
  const struct {
    const char* what;
    int count;
  } counts[] = {
      {"GameFlowManager", CountOf<GameFlowManager>(scene)},
      {"LevelManager", CountOf<LevelManager>(scene)},
      {"HintsManager", CountOf<HintsManager>(scene)},
      {"GameManager", CountOf<GameManager>(scene)},
      {"LoadedLevelManager", CountOf<LoadedLevelManager>(scene)},
      {"SwipeManager", CountOf<SwipeManager>(scene)},
      {"UIManager", CountOf<UIManager>(scene)},
      {"ButtonsManager", CountOf<ButtonsManager>(scene)},
      {"LocalizationManager", CountOf<LocalizationHolder>(scene)},
      {"ResolutionManager", CountOf<ResolutionManager>(scene)},
      {"AudioManager", CountOf<AudioManager>(scene)},
      {"ClassicLevelManager", CountOf<ClassicLevelManager>(scene)},
      {"YummyLevelManager", CountOf<YummyLevelManager>(scene)},
      {"MovingLevelManager", CountOf<MovingLevelManager>(scene)},
      {"ClassicScrollScript", CountOf<ClassicScrollScript>(scene)},
      {"YummyScrollScript", CountOf<YummyScrollScript>(scene)},
      {"MovingScrollScript", CountOf<MovingScrollScript>(scene)},
      {"ExceptionHandler", CountOf<eng::ExceptionHandler>(scene)},
      {"Bunny", CountOf<Bunny>(scene)},
      {"BezierSpline", CountOf<BezierSpline>(scene)},
  };
  for (const auto& c : counts) EXPECT_EQ(c.count, 1) << c.what;

  const GameFlowManager* GFM = game.flow.GFM;
  ASSERT_NE(GFM, nullptr);
  // The pointers are compared as plain addresses through const void*. A base class part can lie at
  // another address than its whole object, so where the holder keeps an interface pointer, as in
  // GM.host or AM.switches, the expected side is first cast to that same interface.
  const struct {
    const char* what;
    const void* held;
    const void* made;
  } references[] = {
      {"GFM.LM", GFM->LM, game.flow.LM},       {"GFM.HM", GFM->HM, game.flow.HM},
      {"GFM.UIM", GFM->UIM, game.flow.UIM},    {"GFM.GM", GFM->GM, game.board.GM},
      {"GFM.LcM", GFM->LcM, game.flow.LcM},    {"GFM.RM", GFM->RM, game.flow.RM},
      {"GFM.AM", GFM->AM, game.flow.AM},       {"GFM.LLM", GFM->LLM, game.board.LLM},
      {"GFM.CLM", GFM->CLM, game.flow.CLM},    {"GFM.YLM", GFM->YLM, game.flow.YLM},
      {"GFM.MLM", GFM->MLM, game.flow.MLM},    {"GFM.gameParent", GFM->gameParent, game.gameParent},
      {"GM.host", game.board.GM->host, static_cast<const LevelHost*>(&GFM->levelHost)},
      {"GM.HM", game.board.GM->HM, game.flow.HM},     {"AM.switches", game.flow.AM->switches, static_cast<const SoundSwitches*>(GFM)},
      {"UIM.GM", game.flow.UIM->GM, game.board.GM},
      {"UIM.HM", game.flow.UIM->HM, game.flow.HM},
      {"UIM.switches", game.flow.UIM->switches, static_cast<const SoundSwitches*>(GFM)},    {"GFM.splashScreen", GFM->splashScreen, game.flow.splash},
      {"GM.bunnyScript", game.board.GM->bunnyScript, game.runner.bunny},
      {"GM.SplineM", game.board.GM->SplineM, game.runner.spline},
  };
  for (const auto& r : references) {
    // Without this check two null pointers would compare equal and a reference that was never set
    // would pass.
    EXPECT_NE(r.made, nullptr) << r.what;
    EXPECT_EQ(r.held, r.made) << r.what;
  }
  // These three are tested for null alone. That each scroll script exists once is covered by the
  // counts above.
  for (const void* scroll : {static_cast<const void*>(GFM->CSS), static_cast<const void*>(GFM->YSS),
                             static_cast<const void*>(GFM->MSS)})
    EXPECT_NE(scroll, nullptr);
}

// StartUp is left out on purpose: the scene exists, but no frame has run when it is closed.
TEST_F(MainSceneTest, ClosingBeforeTheSaveIsLoadedLeavesItAsItWas) {
  // A player's save from an earlier run.
  Save earlier;
  earlier.numberOfHints = 7;
  earlier.hintsTimer = 42;
  const std::vector<std::uint8_t> bytes = nrbf::EncodeSave(earlier);
  std::filesystem::create_directories(SavePath().parent_path());
  // The stream is a temporary, so it is closed and flushed at the end of this statement, before
  // SaveBytes opens the same file.
  std::ofstream(SavePath(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const std::string before = SaveBytes();

  CloseMainScene(game);
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(SaveBytes(), before) << "nothing loaded yet, so nothing is written over the save";
}

TEST_F(MainSceneTest, ClosingAfterStartUpStoresTheHintTimerAndTheSave) {
  StartUp();
  // Set after start-up and with no frame before the close, so the running game has no chance to
  // change the 123 that is expected back from the disk.
  game.flow.HM->timeFromStart = 123;
  CloseMainScene(game);
  EXPECT_TRUE(engine.quitRequested());
  const std::string stored = SaveBytes();
  // The span points into the string and owns nothing, so the string has to live until decoding is
  // done.
  const Save onDisk = nrbf::DecodeSave(std::span(reinterpret_cast<const std::uint8_t*>(stored.data()), stored.size()));
  EXPECT_EQ(onDisk.hintsTimer, 123);
}

// While a store fails, a notice across the top says that progress is not being kept, in the
// interface's language; the next store that succeeds takes it away.
TEST_F(MainSceneTest, ANoticeShowsWhileStoresFailAndGoesWhenOneSucceeds) {
  StartUp();
  StorageBanner* banner = nullptr;
  for (const auto& node : engine.scene.nodes()) {
    if (auto* b = dynamic_cast<StorageBanner*>(node.get())) banner = b;
  }
  ASSERT_NE(banner, nullptr);
  ASSERT_NE(banner->text, nullptr);
  // One frame with no fault set gives the banner its turn, so the hidden state is seen as the
  // result of an update and not just of the build.
  backend.RunFrame();
  EXPECT_FALSE(banner->text->activeInHierarchy());

  // The fault stays in force until it is set back to None below, so each store in between fails.
  // The record is stored unchanged, as the outcome of the store is what matters here.
  eng::files::SimulateWriteFault(eng::files::WriteFault::DiskFull);
  SaveManager::SaveSaveFile(SaveManager::ReturnSaveFile());
  backend.RunFrame();
  EXPECT_TRUE(banner->text->activeInHierarchy());
  EXPECT_EQ(banner->text->text, eng::Localization::Shared().Text(StorageBanner::kTextKey));
  // The check before this one would also hold if the lookup merely gave the key back, hence the
  // separate comparison with the key.
  EXPECT_NE(banner->text->text, StorageBanner::kTextKey) << "every table has the text";

  eng::files::SimulateWriteFault(eng::files::WriteFault::None);
  SaveManager::SaveSaveFile(SaveManager::ReturnSaveFile());
  backend.RunFrame();
  EXPECT_FALSE(banner->text->activeInHierarchy());
  // The status is reached through its class and not through this fixture's engine, so it is reset
  // here lest it carry over into a later test of the process.
  eng::StoreStatus::Reset();
}

}  // namespace
