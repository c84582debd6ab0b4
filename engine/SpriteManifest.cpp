// Reads the sprite manifest: every line is checked and the result is handed over only when the
// whole file is sound, so a damaged manifest never leaves half a collection behind.
#include "engine/SpriteManifest.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace eng {
namespace {

// Splits a line into whitespace-separated words, dropping everything after '#'.
std::vector<std::string> Words(const std::string& line) {
  // Without a '#', find returns npos and substr keeps the whole line. A blank or comment-only line
  // yields no words, and ParseSpriteManifest skips it before Parser::Line reads w[0].
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool ToInt(const std::string& s, int& value) {
  errno = 0;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  // strtol stops at the first character it cannot use, so "12px" leaves end on 'p' and is refused.
  // The explicit bounds matter where long has 64 bits: 3000000000 raises no ERANGE there but does
  // not fit an int.
  if (s.empty() || *end != '\0' || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L) return false;
  value = static_cast<int>(v);
  return true;
}

bool ToFloat(const std::string& s, float& value) {
  errno = 0;
  char* end = nullptr;
  const float v = std::strtof(s.c_str(), &end);
  // strtof also accepts the words "inf" and "nan" without an error, so isfinite has to turn them
  // away.
  if (s.empty() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  value = v;
  return true;
}

// A picture path must stay inside the art folder and name an SVG file.
bool IsArtFile(const std::string& file) {
  const std::string ext = ".svg";
  // The <= asks for at least one character before the extension, so a bare ".svg" fails. The match
  // is case-sensitive.
  if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0) return false;
  if (file.front() == '/' || file.find('\\') != std::string::npos) return false;
  std::istringstream parts(file);
  for (std::string part; std::getline(parts, part, '/');) {
    // "ui/../a.svg" splits into "ui", ".." and "a.svg" and is refused at the second part;
    // "ui//a.svg" fails on the empty part between the slashes.
    if (part.empty() || part == "." || part == "..") return false;
  }
  return true;
}

// Collects the parse state of one manifest; Fail records the first error with its line.
class Parser {
 public:
  explicit Parser(const std::string& fileName) : fileName_(fileName) {}

  // Needs at least one word in w. The line number is stored first because Fail prints it and Clip
  // saves it for CheckFrames.
  bool Line(const std::vector<std::string>& w, int lineNo) {
    line_ = lineNo;
    if (w[0] == "sprite") return Sprite(w);
    if (w[0] == "clip") return Clip(w);
    return Fail("unknown entry '" + w[0] + "' (expected sprite or clip)");
  }

  // Frames may name sprites listed further down, so they are checked once all lines are read.
  bool CheckFrames() {
    for (std::size_t c = 0; c < result.clips.size(); ++c) {
      // Goes back to the line the clip was read from; otherwise Fail would name the last entry's
      // line.
      line_ = clipLines_[c];
      for (int id : result.clips[c].frames) {
        if (!ids_.count(id)) return Fail("clip " + result.clips[c].name + " shows unknown sprite id " + std::to_string(id));
      }
    }
    return true;
  }

  SpriteManifest result;
  std::string error;

 private:
  bool Fail(const std::string& what) {
    error = fileName_ + ":" + std::to_string(line_) + ": " + what;
    return false;
  }

  bool Sprite(const std::vector<std::string>& w) {
    if (w.size() != 8) return Fail("sprite needs 7 fields: id name file width height pivotX pivotY");
    SpriteDef s;
    if (!ToInt(w[1], s.id)) return Fail("sprite id '" + w[1] + "' is not an integer");
    s.name = w[2];
    s.file = w[3];
    if (!IsArtFile(s.file)) return Fail("sprite file '" + s.file + "' must be a relative .svg path inside the art folder");
    // Listed in the order of words 4 to 7, so w[4 + i] fills *numbers[i]: w[6] goes to pivotX.
    float* const numbers[] = {&s.width, &s.height, &s.pivotX, &s.pivotY};
    for (int i = 0; i < 4; ++i) {
      if (!ToFloat(w[4 + i], *numbers[i])) return Fail("sprite " + s.name + ": '" + w[4 + i] + "' is not a number");
    }
    if (s.width <= 0 || s.height <= 0) return Fail("sprite " + s.name + " must have a positive width and height");
    if (s.pivotX < 0 || s.pivotX > 1 || s.pivotY < 0 || s.pivotY > 1) return Fail("sprite " + s.name + ": pivot must lie in 0..1");
    // insert gives false in second when the id is already present. The ids gathered here are also
    // what CheckFrames looks frames up in.
    if (!ids_.insert(s.id).second) return Fail("sprite id " + std::to_string(s.id) + " is used twice");
    if (!names_.insert(s.name).second) return Fail("sprite name " + s.name + " is used twice");
    result.sprites.push_back(s);
    return true;
  }

  bool Clip(const std::vector<std::string>& w) {
    // Five words are the least: "clip", name, fps, loop and one frame id. So a clip that gets
    // through never has an empty frame list.
    if (w.size() < 5) return Fail("clip needs a name, fps, loop 0|1 and at least one frame");
    ClipDef c;
    c.name = w[1];
    if (!ToFloat(w[2], c.fps) || c.fps <= 0) return Fail("clip " + c.name + ": fps '" + w[2] + "' must be a positive number");
    if (w[3] != "0" && w[3] != "1") return Fail("clip " + c.name + ": loop must be 0 or 1, not '" + w[3] + "'");
    c.loop = w[3] == "1";
    for (std::size_t i = 4; i < w.size(); ++i) {
      int id = 0;
      if (!ToInt(w[i], id)) return Fail("clip " + c.name + ": frame '" + w[i] + "' is not a sprite id");
      // Ids are kept in the order given, repeats included; whether each one exists is left to
      // CheckFrames.
      c.frames.push_back(id);
    }
    if (!clipNames_.insert(c.name).second) return Fail("clip name " + c.name + " is used twice");
    result.clips.push_back(c);
    // Pushed together with the clip, so clipLines_[c] is the line of result.clips[c]; CheckFrames
    // indexes both lists with the same c.
    clipLines_.push_back(line_);
    return true;
  }

  std::string fileName_;
  int line_ = 0;
  std::set<int> ids_;
  std::set<std::string> names_, clipNames_;
  std::vector<int> clipLines_;
};

}  // namespace

// Searches the list from the front. The pointer refers into sprites, so it is valid only until
// that vector is changed or destroyed.
const SpriteDef* SpriteManifest::Find(int id) const {
  for (const SpriteDef& s : sprites) {
    if (s.id == id) return &s;
  }
  return nullptr;
}

const SpriteDef* SpriteManifest::FindByName(const std::string& name) const {
  for (const SpriteDef& s : sprites) {
    if (s.name == name) return &s;
  }
  return nullptr;
}

const ClipDef* SpriteManifest::FindClip(const std::string& name) const {
  for (const ClipDef& c : clips) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

bool ParseSpriteManifest(const std::string& text, const std::string& fileName,
                         SpriteManifest& out, std::string& error) {
  Parser parser(fileName);
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    // Counted before blank lines are skipped, so that error messages match the numbering of the
    // file.
    ++lineNo;
    const std::vector<std::string> words = Words(line);
    if (words.empty()) continue;
    if (!parser.Line(words, lineNo)) {
      error = parser.error;
      return false;
    }
  }
  // Runs after the last line because only then is the id set complete. A text without entries
  // passes as well and gives an empty manifest.
  if (!parser.CheckFrames()) {
    error = parser.error;
    return false;
  }
  out = std::move(parser.result);
  return true;
}

}  // namespace eng
