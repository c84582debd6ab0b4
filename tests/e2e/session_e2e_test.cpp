// [e2e][session] A scripted session of the game on a 540 x 960 screen: the main menu, the
// yummy mode's button, its selection page, level 1, a tile slid into the free cell next to
// it, which wins the level: the bunny walks, the won panel shows, and the save on disk holds
// the carrots and the next level opened.
#include <cstdint>
#include <span>
#include <string>

#include "GameRun.h"
#include "data/SaveFormat.h"

namespace e2e {
namespace {

bool Orange(Rgb c) { return c.r > 200 && c.r > c.b + 90; }
// An open cell shows water, or a lily floating on it: anything but the wooden piece.
bool Open(Rgb c) { return !Orange(c); }
bool Green(Rgb c) { return c.g > c.r + 40 && c.g > c.b + 40; }
std::string Text(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

class SessionRun : public GameRun {};

TEST_F(SessionRun, MainMenuToTheYummyPageToLevelOneAndASlideThatWinsItWithItsCarrotsSaved) {
  // The yummy button lies across the middle of the menu, level 1 top left on its page; the
  // first yummy level has a wooden straight piece above a free cell in its third column, and
  // sliding it down closes a path over two of the level's three carrots.
  Write(Here("session.txt"),
        "200 down 270 430\n202 up 270 430\n"
        "300 down 90 205\n302 up 90 205\n"
        "500 down 325 515\n502 move 325 543\n504 move 325 580\n506 move 325 616\n508 up 325 616\n");
  struct Shot {
    int frame;
    const char* name;
  } shots[] = {{200, "menu"}, {300, "page"}, {480, "level"}, {600, "moved"}, {1000, "won"}};
  std::string args = "--frames 1000 --script '" + Here("session.txt").string() + "'";
  for (const Shot& s : shots) args += " --screenshot " + std::to_string(s.frame) + ":'" + Here(s.name).string() + ".png'";
  const Outcome run = Run(args);
  ASSERT_EQ(run.status, 0) << run.err;

  struct Probe {
    const char* shot;
    int x, y;
    bool (*is)(Rgb);
    const char* what;
  } probes[] = {
      {"menu", 350, 460, Orange, "the open yummy mode's button"},
      {"page", 60, 240, Orange, "level 1, open"},
      {"page", 180, 240, [](Rgb c) { return !Orange(c); }, "level 2, still locked"},
      {"level", 357, 542, Orange, "the wooden piece before the move"},
      {"level", 357, 648, Open, "the free cell before the move"},
      {"moved", 357, 542, Open, "the cell the piece left"},
      {"moved", 357, 648, Orange, "the piece in the free cell"},
      {"won", 150, 180, Green, "the won panel's banner, once the bunny has walked the path"},
  };
  for (const Probe& p : probes) {
    Picture picture(Here(std::string(p.shot) + ".png"));
    ASSERT_TRUE(picture.ok()) << p.shot;
    const Rgb c = picture.Mean(p.x - 4, p.y - 4, p.x + 4, p.y + 4);
    EXPECT_TRUE(p.is(c)) << p.what << " (" << p.shot << " at " << p.x << "," << p.y << "): " << Text(c);
  }

  const std::string bytes = Slurp(Data("localFiles/bunny_save.dat"));
  const Save save = nrbf::DecodeSave(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  ASSERT_GE(save.yummyLevelsSave.size(), 2u);
  EXPECT_EQ(save.yummyLevelsSave[0].mrkvas, 3) << "all three carrots lie on the path";
  EXPECT_EQ(save.totalYummyMrkvas, 3);
  EXPECT_EQ(save.nextStarLevel, 2);
  EXPECT_EQ(save.yummyLevelsSave[1].locked, 0) << "level 2 opened";
}

}  // namespace
}  // namespace e2e
