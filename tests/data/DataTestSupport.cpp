// Test helpers of the data area.
#include "DataTestSupport.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "data/LevelManager.h"
#include "data/SaveManager.h"
#include "engine/Files.h"
#include "engine/Log.h"

// Gives the data tests a folder of their own and empty shared state, and reads the stored save
// vectors. SetUp points the engine's persistent and assets paths into one temporary root before
// the test body runs, so Working and Package name places the data code uses as well. The level
// lists and the save record belong to the process, not to the fixture, so they are reset by hand.
// SaveFromJson walks its text once, front to back, and throws at the first departure from the
// expected layout.
void DataFolderTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string("lilypath-data-") + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" +
                     info->name();
  // Parameterized test names contain slashes, which would turn the one folder name into nested
  // folders, and TearDown would then remove only the innermost.
  for (char& c : name) {
    if (c == '/') c = '_';
  }
  root = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root / "assets" / "data");
  eng::files::SetPersistentDataPath(root.string());
  eng::files::SetAssetsPath((root / "assets").string());
  // LoadLevels appends to these static lists, so levels left by an earlier test in the same
  // process would add to this test's counts.
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  LevelManager::movingLevelsList.clear();
  SaveManager::ReturnSaveFile() = Save();
}

void DataFolderTest::TearDown() {
  std::filesystem::remove_all(root);
  LevelManager::classicLevelsList.clear();
  LevelManager::yummyLevelsList.clear();
  LevelManager::movingLevelsList.clear();
}

std::string DataFolderTest::Working(const std::string& file) const { return (root / "localFiles" / file).string(); }

void DataFolderTest::Package(const std::string& file, const std::string& content) const {
  WriteFile(root / "assets" / "data" / file, content);
}

LogRecorder::LogRecorder()
    : handle_(eng::AddLogListener([this](const std::string& m, const std::string&) { lines_.push_back(m); })) {}
// The listener holds this recorder's address, so it has to be gone before lines_ is destroyed.
LogRecorder::~LogRecorder() { eng::RemoveLogListener(handle_); }

std::string LogRecorder::LineStartingWith(const std::string& prefix) const {
  for (const std::string& l : lines_) {
    if (l.starts_with(prefix)) return l;
  }
  return {};
}

void WriteFile(const std::filesystem::path& path, const std::string& content) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The braces choose the iterator-range constructor, and a negative char wraps modulo 256, so -1
// becomes 255.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

std::filesystem::path VectorPath(const std::string& name) {
  return std::filesystem::path(LILYPATH_SOURCE_DIR) / "tests" / "data" / "vectors" / name;
}

std::vector<std::uint8_t> ReadVector(const std::string& name) { return Bytes(ReadFile(VectorPath(name))); }

namespace {

// Reads exactly the shape of the vectors' .json files; anything else throws.
class JsonSave {
 public:
  explicit JsonSave(const std::string& text) : t_(text) {}

  Save Read() {
    static const std::pair<const char*, int Save::*> kInts[] = {
        {"numberOfHints", &Save::numberOfHints},
        {"hintsTimer", &Save::hintsTimer},
        {"totalClassicMrkvas", &Save::totalClassicMrkvas},
        {"totalYummyMrkvas", &Save::totalYummyMrkvas},
        {"totalMovingMrkvas", &Save::totalMovingMrkvas},
        {"nextClassicLevel", &Save::nextClassicLevel},
        {"nextStarLevel", &Save::nextStarLevel},
        {"nextMovingLevel", &Save::nextMovingLevel},
        {"classicHintsCollected", &Save::classicHintsCollected},
        {"yummyHintsCollected", &Save::yummyHintsCollected},
        {"movingHintsCollected", &Save::movingHintsCollected},
    };
    static const std::pair<const char*, std::vector<OneSaveLevel> Save::*> kLists[] = {
        {"classicLevelsSave", &Save::classicLevelsSave},
        {"yummyLevelsSave", &Save::yummyLevelsSave},
        {"movingLevelsSave", &Save::movingLevelsSave},
    };
    Save s;
    Expect('{');
    for (const auto& [name, field] : kInts) {
      Key(name);
      s.*field = Number();
      Expect(',');
    }
    for (const auto& [name, field] : kLists) {
      Key(name);
      s.*field = List();
      // A comma follows each list but the last, which is told apart by its member pointer.
      if (field != kLists[2].second) Expect(',');
    }
    Expect('}');
    return s;
  }

 private:
  void Skip() {
    while (p_ < t_.size() && std::isspace(static_cast<unsigned char>(t_[p_]))) ++p_;
  }
  bool Peek(char c) {
    Skip();
    return p_ < t_.size() && t_[p_] == c;
  }
  void Expect(char c) {
    if (!Peek(c)) throw std::runtime_error(std::string("json: expected ") + c + " at " + std::to_string(p_));
    ++p_;
  }
  void Key(const std::string& name) {
    Expect('"');
    const std::size_t end = t_.find('"', p_);
    if (t_.compare(p_, end - p_, name) != 0) throw std::runtime_error("json: expected key " + name);
    p_ = end + 1;
    Expect(':');
  }
  int Number() {
    Skip();
    std::size_t used = 0;
    // Sixteen characters hold any int, at most eleven with its sign, without copying the rest of
    // the text. For "12," stoi gives 12 and used 2, leaving p_ on the comma; no digits or an
    // overflow throws.
    const int v = std::stoi(t_.substr(p_, 16), &used);
    p_ += used;
    return v;
  }
  std::vector<OneSaveLevel> List() {
    std::vector<OneSaveLevel> list;
    Expect('[');
    while (!Peek(']')) {
      // The list is empty only before its first entry, so later entries need a comma and [] gives
      // an empty list.
      if (!list.empty()) Expect(',');
      OneSaveLevel& e = list.emplace_back();
      Expect('{');
      Key("mrkvas");
      e.mrkvas = Number();
      Expect(',');
      Key("moves");
      e.moves = Number();
      Expect(',');
      Key("locked");
      e.locked = Number();
      Expect('}');
    }
    Expect(']');
    return list;
  }

  // Only a reference, so the text must outlive the reader; SaveFromJson reads it within one
  // expression.
  const std::string& t_;
  std::size_t p_ = 0;
};

}  // namespace

Save SaveFromJson(const std::string& text) { return JsonSave(text).Read(); }
