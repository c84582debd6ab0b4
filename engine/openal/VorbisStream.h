// An Ogg Vorbis file decoded a piece at a time from its bytes in memory, for songs that are
// played while they are decoded instead of being held whole as samples.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class VorbisStream {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

  VorbisStream();
  ~VorbisStream();
  VorbisStream(const VorbisStream&) = delete;
  VorbisStream& operator=(const VorbisStream&) = delete;

  // Reads the headers; false with the reason in `error` when the bytes are not a mono or
  // stereo Vorbis stream. The stream shares the bytes.
  bool Open(Bytes bytes, std::string& error);
  int channels() const { return channels_; }
  int rate() const { return rate_; }
  double seconds() const { return seconds_; }
  // Decodes up to `count` interleaved samples into out; 0 at the end of the stream or on damaged
  // data (the song then ends there).
  std::size_t Read(std::int16_t* out, std::size_t count);
  // Back to the first sample; false when the stream cannot seek.
  bool Rewind();

 private:
  struct State;
  std::unique_ptr<State> state_;
  int channels_ = 0, rate_ = 0;
  double seconds_ = 0;
};

}  // namespace eng
