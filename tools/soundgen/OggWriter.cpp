// Ogg Vorbis encoding of generated clips with libvorbisenc.
#include "tools/soundgen/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace soundgen {

namespace {

// Owns the encoder's state and frees it on every way out.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  bool analysing = false;
  bool streaming = false;

  Encoder() {
    vorbis_info_init(&info);
    vorbis_comment_init(&comment);
  }
  ~Encoder() {
    if (streaming) ogg_stream_clear(&stream);
    if (analysing) {
      vorbis_block_clear(&block);
      vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;
};

void AppendPage(std::vector<std::uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> EncodeOggVorbis(const Buffer& samples, float quality, int serial, const std::string& title) {
  Encoder enc;
  if (vorbis_encode_init_vbr(&enc.info, 1, kSampleRate, quality) != 0) {
    throw std::runtime_error("the Vorbis encoder refused quality " + std::to_string(quality));
  }
  vorbis_comment_add_tag(&enc.comment, "TITLE", title.c_str());
  vorbis_analysis_init(&enc.dsp, &enc.info);
  vorbis_block_init(&enc.dsp, &enc.block);
  enc.analysing = true;
  ogg_stream_init(&enc.stream, serial);
  enc.streaming = true;

  std::vector<std::uint8_t> out;
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&enc.stream, &header);
  ogg_stream_packetin(&enc.stream, &commentHeader);
  ogg_stream_packetin(&enc.stream, &codeHeader);
  ogg_page page;
  // The headers get pages of their own so the audio starts on a fresh page, as players expect.
  while (ogg_stream_flush(&enc.stream, &page) != 0) AppendPage(out, page);

  constexpr std::size_t kChunk = 1024;
  std::size_t pos = 0;
  for (bool finished = false; !finished;) {
    const std::size_t n = std::min(kChunk, samples.size() - pos);
    if (n == 0) {
      vorbis_analysis_wrote(&enc.dsp, 0);  // end of stream
      finished = true;
    } else {
      float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(n));
      for (std::size_t i = 0; i < n; ++i) {
        // The file holds what a 16-bit player would play; rounding here also makes tiny
        // differences of floating-point arithmetic between builds vanish before encoding.
        const double s = std::clamp(samples[pos + i], -1.0, 32767.0 / 32768.0);
        buffer[0][i] = static_cast<float>(std::lround(s * 32768.0)) / 32768.0f;
      }
      vorbis_analysis_wrote(&enc.dsp, static_cast<int>(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
      vorbis_analysis(&enc.block, nullptr);
      vorbis_bitrate_addblock(&enc.block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
        ogg_stream_packetin(&enc.stream, &packet);
        while (ogg_stream_pageout(&enc.stream, &page) != 0) AppendPage(out, page);
      }
    }
  }
  while (ogg_stream_flush(&enc.stream, &page) != 0) AppendPage(out, page);
  return out;
}

}  // namespace soundgen
