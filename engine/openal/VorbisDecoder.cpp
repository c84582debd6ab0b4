// Ogg Vorbis decoding with libvorbisfile, reading from memory: whole clips, and streams read a
// piece at a time.
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/openal/ClipDecoder.h"
#include "engine/openal/VorbisStream.h"

namespace eng {

namespace {

// The file's bytes and how far the decoder has read them.
struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  std::size_t pos = 0;
};

// Follows the contract of fread: copies whole items only and returns their number, 0 at the end.
// With 10 bytes left, a request for 5 items of 4 bytes copies 2 items and moves pos by 8.
std::size_t Read(void* out, std::size_t size, std::size_t count, void* source) {
  auto* file = static_cast<MemoryFile*>(source);
  if (size == 0) return 0;
  const std::size_t items = std::min(count, (file->bytes.size() - file->pos) / size);
  std::memcpy(out, file->bytes.data() + file->pos, items * size);
  file->pos += items * size;
  return items;
}

int Seek(void* source, ogg_int64_t offset, int whence) {
  auto* file = static_cast<MemoryFile*>(source);
  const auto size = static_cast<ogg_int64_t>(file->bytes.size());
  ogg_int64_t target = offset;
  if (whence == SEEK_CUR) target += static_cast<ogg_int64_t>(file->pos);
  if (whence == SEEK_END) target += size;
  // A refused seek leaves pos where it was. As pos never passes the size, the subtraction in Read
  // cannot wrap below zero.
  if (target < 0 || target > size) return -1;
  file->pos = static_cast<std::size_t>(target);
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<MemoryFile*>(source)->pos); }

// What libvorbisfile's error codes mean, in words for the log.
const char* Describe(long code) {
  struct Meaning {
    long code;
    const char* text;
  };
  static constexpr Meaning kMeanings[] = {
      {OV_EREAD, "read error"},
      {OV_EFAULT, "decoder fault"},
      {OV_EIMPL, "uses a Vorbis feature this decoder lacks"},
      {OV_EINVAL, "invalid Vorbis stream"},
      {OV_ENOTVORBIS, "an Ogg file without Vorbis audio"},
      {OV_EBADHEADER, "damaged Vorbis header"},
      {OV_EVERSION, "unsupported Vorbis version"},
      {OV_EBADLINK, "damaged Vorbis data"},
  };
  // A code not in the table gets the general wording below.
  for (const Meaning& m : kMeanings) {
    if (m.code == code) return m.text;
  }
  return "unreadable Vorbis data";
}

}  // namespace

std::optional<PcmClip> DecodeOggVorbis(std::span<const std::uint8_t> bytes, std::string& error) {
  MemoryFile file{bytes};
  OggVorbis_File vf;
  // There is no close callback, as the bytes belong to the caller and ov_clear must not release
  // them.
  const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
  const int opened = ov_open_callbacks(&file, &vf, nullptr, 0, callbacks);
  if (opened != 0) {
    error = Describe(opened);
    return std::nullopt;
  }
  // ov_clear on every way out from here.
  struct Closer {
    OggVorbis_File* vf;
    ~Closer() { ov_clear(vf); }
  } closer{&vf};

  const vorbis_info* info = ov_info(&vf, -1);
  if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    error = info == nullptr ? "no Vorbis stream information"
                            : std::to_string(info->channels) + " channels; only mono and stereo are supported";
    return std::nullopt;
  }
  PcmClip clip;
  clip.channels = info->channels;
  clip.rate = static_cast<int>(info->rate);
  const ogg_int64_t total = ov_pcm_total(&vf, -1);
  // ov_pcm_total counts samples per channel, hence the product: 44100 in stereo reserves 88200. It
  // is negative when the length is unknown, and the vector then simply grows.
  if (total > 0) clip.samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(clip.channels));

  char buffer[8192];
  for (;;) {
    int link = 0;
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    // Asks for signed 16-bit samples in the machine's own byte order, so they can be copied as
    // they are. One call returns at most what fits the buffer, 4096 samples over all channels, and
    // often less.
    const long got = ov_read(&vf, buffer, sizeof buffer, kBigEndian, 2, 1, &link);
    if (got == 0) break;
    if (got == OV_HOLE) continue;  // a gap in the data: the decoder picks up after it
    if (got < 0) {
      // An error part-way drops the whole clip, including what was decoded so far; the message
      // says how far it got.
      error = std::string(Describe(got)) + " after " + std::to_string(clip.seconds()) + " s";
      return std::nullopt;
    }
    const vorbis_info* linkInfo = ov_info(&vf, link);
    // An Ogg file may chain several streams, each with its own format. PcmClip has one rate and
    // channel count for all its samples, so a differing link cannot be appended.
    if (linkInfo == nullptr || linkInfo->channels != clip.channels || linkInfo->rate != clip.rate) {
      error = "the stream changes its channels or rate part-way";
      return std::nullopt;
    }
    const std::size_t count = static_cast<std::size_t>(got) / 2;
    const std::size_t at = clip.samples.size();
    clip.samples.resize(at + count);
    std::memcpy(clip.samples.data() + at, buffer, count * 2);
  }
  if (clip.samples.empty()) {
    error = "no audio in the file";
    return std::nullopt;
  }
  return clip;
}

// The decoder holds a pointer to file, whose span points into bytes. Keeping all three in one heap
// object holds the addresses still and the data alive for as long as the decoder runs.
struct VorbisStream::State {
  Bytes bytes;
  MemoryFile file;
  OggVorbis_File vf;
  // Set only once opening has succeeded, so that the destructor never clears a decoder that was
  // not opened.
  bool open = false;
  ~State() {
    if (open) ov_clear(&vf);
  }
};

VorbisStream::VorbisStream() = default;
VorbisStream::~VorbisStream() = default;

bool VorbisStream::Open(Bytes bytes, std::string& error) {
  state_ = std::make_unique<State>();
  state_->bytes = std::move(bytes);
  state_->file.bytes = {state_->bytes->data(), state_->bytes->size()};
  // Qualified because a plain Read would name the member function here.
  const ov_callbacks callbacks{eng::Read, Seek, nullptr, Tell};
  const int opened = ov_open_callbacks(&state_->file, &state_->vf, nullptr, 0, callbacks);
  if (opened != 0) {
    error = Describe(opened);
    // Without a state, Read returns 0 and Rewind returns false.
    state_.reset();
    return false;
  }
  state_->open = true;
  const vorbis_info* info = ov_info(&state_->vf, -1);
  if (info == nullptr || info->channels < 1 || info->channels > 2 || info->rate <= 0) {
    error = info == nullptr ? "no Vorbis stream information"
                            : std::to_string(info->channels) + " channels; only mono and stereo are supported";
    state_.reset();
    return false;
  }
  channels_ = info->channels;
  rate_ = static_cast<int>(info->rate);
  const double total = ov_time_total(&state_->vf, -1);
  // ov_time_total is negative when the length cannot be told; that is reported as 0.
  seconds_ = total > 0 ? total : 0;
  return true;
}

std::size_t VorbisStream::Read(std::int16_t* out, std::size_t count) {
  if (!state_) return 0;
  std::size_t done = 0;
  // ov_read hands out small pieces, so this repeats until the request is met. For 8820 samples it
  // asks for 17640 bytes; if 4096 come back, done is 2048 and the next call asks for 13544.
  while (done < count) {
    int link = 0;
    constexpr int kBigEndian = std::endian::native == std::endian::big ? 1 : 0;
    const long got = ov_read(&state_->vf, reinterpret_cast<char*>(out + done), static_cast<int>((count - done) * 2),
                             kBigEndian, 2, 1, &link);
    if (got == OV_HOLE) continue;
    // The end and an error are treated alike: samples decoded before it are still returned.
    if (got <= 0) break;
    const vorbis_info* linkInfo = ov_info(&state_->vf, link);
    // The piece just read is in another format and is left out of the count.
    if (linkInfo == nullptr || linkInfo->channels != channels_ || linkInfo->rate != rate_) break;
    done += static_cast<std::size_t>(got) / 2;
  }
  return done;
}

// OpenALChannel's Fill relies on this to loop a song without opening it again.
bool VorbisStream::Rewind() { return state_ && ov_pcm_seek(&state_->vf, 0) == 0; }

}  // namespace eng
