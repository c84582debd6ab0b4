// The sprite manifest parser: what a sound manifest yields, and that every kind of damage is
// refused with the file and line named and nothing handed over.
#include "engine/SpriteManifest.h"

#include <gtest/gtest.h>

namespace {

// Parses one small manifest that mixes comments, a blank line, both entry kinds and two line
// endings, then checks the result through the id, name and clip lookups. The second test feeds in
// a table of texts with one fault each, and expects a refusal that leaves the caller's manifest as
// it was.
TEST(ManifestParse, ReadsSpritesAndClipsWithCommentsAndBlankLines) {
  // The last line ends in "\r\n", so a carriage return left on its final number would make the
  // parse fail. The clip repeats id 14 because a frame may occur more than once.
  const std::string text =
      "# board\n"
      "\n"
      "sprite 14 goal goal/plain.svg 1.2 1.5 0.5 0.1   # trailing note\n"
      "clip Spin 12.5 1 14 14\n"
      "sprite 100 lily_a water/lily_a.svg 1 0.8 0.5 0.5\r\n";
  eng::SpriteManifest m;
  std::string error;
  ASSERT_TRUE(eng::ParseSpriteManifest(text, "sprites.txt", m, error)) << error;
  ASSERT_EQ(m.sprites.size(), 2u);
  const eng::SpriteDef* goal = m.Find(14);
  ASSERT_NE(goal, nullptr);
  EXPECT_EQ(goal->name, "goal");
  EXPECT_EQ(goal->file, "goal/plain.svg");
  EXPECT_FLOAT_EQ(goal->width, 1.2f);
  EXPECT_FLOAT_EQ(goal->height, 1.5f);
  EXPECT_FLOAT_EQ(goal->pivotX, 0.5f);
  EXPECT_FLOAT_EQ(goal->pivotY, 0.1f);
  // Compares pointers: both lookups must lead to the same entry, not to equal copies.
  EXPECT_EQ(m.FindByName("lily_a"), m.Find(100));
  EXPECT_EQ(m.Find(15), nullptr);
  const eng::ClipDef* spin = m.FindClip("Spin");
  ASSERT_NE(spin, nullptr);
  EXPECT_FLOAT_EQ(spin->fps, 12.5f);
  EXPECT_TRUE(spin->loop);
  EXPECT_EQ(spin->frames, (std::vector<int>{14, 14}));
  // Clip names are case-sensitive.
  EXPECT_EQ(m.FindClip("spin"), nullptr);
}

struct BadCase {
  const char* what;
  const char* text;
  int line;           // the line the error must name
  const char* words;  // part of the message that says what is wrong
};

const BadCase kBad[] = {
    {"unknown keyword", "sprite 1 a a.svg 1 1 0 0\nsprit 2 b b.svg 1 1 0 0\n", 2, "unknown entry"},
    {"missing field", "# c\nsprite 1 a a.svg 1 1 0\n", 2, "7 fields"},
    {"extra field", "sprite 1 a a.svg 1 1 0 0 9\n", 1, "7 fields"},
    {"id not a number", "sprite x1 a a.svg 1 1 0 0\n", 1, "not an integer"},
    {"id with trailing junk", "sprite 12b a a.svg 1 1 0 0\n", 1, "not an integer"},
    {"size not a number", "sprite 1 a a.svg 1,5 1 0 0\n", 1, "not a number"},
    {"infinite size", "sprite 1 a a.svg inf 1 0 0\n", 1, "not a number"},
    {"zero height", "sprite 1 a a.svg 1 0 0 0\n", 1, "positive"},
    {"pivot beyond the picture", "sprite 1 a a.svg 1 1 0.5 1.5\n", 1, "pivot"},
    {"not an svg", "sprite 1 a a.png 1 1 0 0\n", 1, ".svg"},
    {"absolute path", "sprite 1 a /etc/a.svg 1 1 0 0\n", 1, "relative"},
    {"path leaving the folder", "sprite 1 a ../a.svg 1 1 0 0\n", 1, "relative"},
    {"duplicate id", "sprite 1 a a.svg 1 1 0 0\n\nsprite 1 b b.svg 1 1 0 0\n", 3, "used twice"},
    {"duplicate name", "sprite 1 a a.svg 1 1 0 0\nsprite 2 a b.svg 1 1 0 0\n", 2, "used twice"},
    {"clip without frames", "sprite 1 a a.svg 1 1 0 0\nclip Walk 10 1\n", 2, "at least one frame"},
    {"clip with zero fps", "sprite 1 a a.svg 1 1 0 0\nclip Walk 0 1 1\n", 2, "fps"},
    {"clip loop not a flag", "sprite 1 a a.svg 1 1 0 0\nclip Walk 10 yes 1\n", 2, "loop"},
    {"clip frame not a number", "sprite 1 a a.svg 1 1 0 0\nclip Walk 10 1 1 a\n", 2, "not a sprite id"},
    {"clip frame names no sprite", "clip Walk 10 1 1 7\nsprite 1 a a.svg 1 1 0 0\n", 1, "unknown sprite id 7"},
    {"duplicate clip", "sprite 1 a a.svg 1 1 0 0\nclip W 1 0 1\nclip W 1 0 1\n", 3, "used twice"},
};

TEST(ManifestParse, RefusesDamageNamingFileAndLineAndKeepsOldContent) {
  for (const BadCase& c : kBad) {
    SCOPED_TRACE(c.what);
    eng::SpriteManifest m;
    // Content from before the call, which a failed parse must neither clear nor add to.
    m.sprites.push_back({5, "kept", "kept.svg", 1, 1, 0, 0});
    std::string error;
    EXPECT_FALSE(eng::ParseSpriteManifest(c.text, "sprites.txt", m, error));
    EXPECT_NE(error.find("sprites.txt:" + std::to_string(c.line) + ":"), std::string::npos) << error;
    EXPECT_NE(error.find(c.words), std::string::npos) << error;
    ASSERT_EQ(m.sprites.size(), 1u);
    // The size alone would miss a replacement: the duplicate id text has one good sprite, "a",
    // before its fault, which would also leave a count of 1.
    EXPECT_EQ(m.sprites[0].name, "kept");
  }
}

}  // namespace
