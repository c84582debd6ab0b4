// The line rules shared by the levels file and the hints file: where lines end, which lines are
// read, and which mode's list a line belongs to.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace gamedata {

// The pieces of a data file's text between line feeds, empty pieces included; the last piece is
// the text after the final line feed. A leading UTF-8 byte order mark is dropped, as any text
// reader does.
std::vector<std::string> SplitAtLineFeeds(std::string_view text);

// The mode a line belongs to by its first character: '0' or the control character 0 is classic
// (0), '1' or 1 yummy (1), '2' or 2 moving (2); -1 for an empty line or any other first
// character (comments, the lone carriage return of a blank line in a CR/LF file).
int LineMode(std::string_view line);

// Hands every line of the file to `add` with its mode, skipping the last piece (a line must end
// with a line feed to be read) and lines of no mode. A line whose record cannot be built
// (LineFormatError) is logged with the file name and its 1-based line number, and `keepPlace`
// is called for it instead: the bad line costs its own record only, and every later level
// keeps its number and its hint.
void ForEachModeLine(const std::vector<std::string>& pieces, const std::string& fileName,
                     const std::function<void(const std::string& line, int mode)>& add,
                     const std::function<void(int mode)>& keepPlace = {});
// True when `build(line)` makes a record without a LineFormatError.
bool Builds(const std::function<void()>& build);

// A one-digit field: the character code minus 48, unchecked.
inline int Digit(char c) { return static_cast<unsigned char>(c) - 48; }
// A two-digit field at `p`: ten times the first digit plus the second, unchecked.
inline int TwoDigits(std::string_view s, std::size_t p) { return 10 * Digit(s[p]) + Digit(s[p + 1]); }

}  // namespace gamedata
