/*
 * Opens one picture or sound stream of an .mp4 file and decodes it frame by frame with FFmpeg. The
 * constructor checks the file and the chosen stream, while the decoder is made only at the first
 * Decode. Decode asks the decoder for a finished frame, and as long as that needs more input, Feed
 * reads the file one packet at a time. Faults found here go through Fail, which throws with the
 * movie's path.
 */
#include "engine/video/internal/MovieTrack.h"

#include <span>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "engine/assets/DataFolder.h"
#include "engine/base/ContentError.h"

namespace engine {
namespace {

/// With more than one, pictures are decoded ahead of need, off the main thread.
constexpr int kDecodingThreads = 2;

std::span<AVStream*> Streams(const AVFormatContext& file) {
    return {file.streams, file.nb_streams};
}

AVStream* FirstStream(const AVFormatContext& file, AVMediaType type) {
    for (AVStream* stream : Streams(file)) {
        if (stream->codecpar->codec_type == type) return stream;
    }
    return nullptr;
}

} // namespace

// FFmpeg's free functions take the address of a pointer and null it; here that is the parameter's
// own copy.
void MovieTrack::Free::operator()(AVFormatContext* file) const {
    avformat_close_input(&file);
}

void MovieTrack::Free::operator()(AVCodecContext* decoder) const {
    avcodec_free_context(&decoder);
}

void MovieTrack::Free::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}

void MovieTrack::Free::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}

MovieTrack::MovieTrack(std::string path, Kind kind)
    : _path(std::move(path)), _packet(av_packet_alloc()), _frame(av_frame_alloc()), _incoming(av_frame_alloc()) {
    // This level holds for FFmpeg in the whole process, not just for this track.
    av_log_set_level(AV_LOG_QUIET);
    if (!DataFolder::Get().Has(_path)) Fail("there is no such movie");
    // The format is named, because a guessed one could be a playlist that opens other files.
    AVFormatContext* file = nullptr;
    if (avformat_open_input(&file, DataFolder::Get().Locate(_path).c_str(), av_find_input_format("mp4"), nullptr) < 0) {
        Fail("the movie is truncated or not an .mp4 file");
    }
    // Ownership is taken before the checks below, so that a throw from one of them still closes
    // the file.
    _file.reset(file);
    RequireWholeFile();

    _stream = FirstStream(*file, kind == Kind::Picture ? AVMEDIA_TYPE_VIDEO : AVMEDIA_TYPE_AUDIO);
    // The null test has to come first, as FrameCount reads _stream. A duration above zero also
    // lets MovieTexture divide by Seconds.
    if (!_stream || _stream->duration <= 0 || FrameCount() <= 0) Fail("the movie is empty or truncated");
    if (!avcodec_find_decoder(_stream->codecpar->codec_id)) Fail("the movie's encoding is unknown");
    for (AVStream* other : Streams(*file)) {
        if (other != _stream) other->discard = AVDISCARD_ALL;
    }
}

void MovieTrack::RequireWholeFile() const {
    const int64_t size = avio_size(_file->pb);
    for (AVStream* stream : Streams(*_file)) {
        // The index tells where each stream's last sample ends: one at byte 9000 with 2000 bytes
        // needs a file of at least 11000. A stream without entries gives null and fails as well.
        const AVIndexEntry* last = avformat_index_get_entry(stream, avformat_index_get_entries_count(stream) - 1);
        if (!last || last->pos + last->size > size) Fail("the movie is truncated");
    }
}

double MovieTrack::Seconds() const {
    return static_cast<double>(_stream->duration) * av_q2d(_stream->time_base);
}

int64_t MovieTrack::FrameCount() const {
    return _stream->nb_frames;
}

Vec2i MovieTrack::Size() const {
    return {_stream->codecpar->width, _stream->codecpar->height};
}

int MovieTrack::SampleRate() const {
    return _stream->codecpar->sample_rate;
}

bool MovieTrack::MovieHasSound() const {
    return FirstStream(*_file, AVMEDIA_TYPE_AUDIO) != nullptr;
}

bool MovieTrack::Decode() {
    if (!_decoder) OpenDecoder();
    int result = 0;
    while ((result = avcodec_receive_frame(_decoder.get(), _incoming.get())) == AVERROR(EAGAIN)) Feed();
    if (result == AVERROR_EOF) return false;
    if (result < 0) Fail("the movie is damaged");
    // Frames arrive in _incoming and are swapped in only on success, so Frame() still holds the
    // last good one at the end of the track.
    std::swap(_frame, _incoming);
    return true;
}

void MovieTrack::OpenDecoder() {
    const AVCodec* codec = avcodec_find_decoder(_stream->codecpar->codec_id);
    _decoder.reset(avcodec_alloc_context3(codec));
    avcodec_parameters_to_context(_decoder.get(), _stream->codecpar);
    _decoder->pkt_timebase = _stream->time_base;
    _decoder->thread_count = kDecodingThreads;
    if (avcodec_open2(_decoder.get(), codec, nullptr) < 0) Fail("the movie is damaged");
}

void MovieTrack::Feed() {
    av_packet_unref(_packet.get());
    const bool atEnd = av_read_frame(_file.get(), _packet.get()) < 0;
    // A packet of another stream is dropped without feeding the decoder; Decode's loop then calls
    // again.
    if (!atEnd && _packet->stream_index != _stream->index) return;
    // A null packet tells the decoder that no more input comes. It then gives out the frames it
    // still holds, and after them AVERROR_EOF, which ends Decode.
    if (avcodec_send_packet(_decoder.get(), atEnd ? nullptr : _packet.get()) < 0) Fail("the movie is damaged");
}

void MovieTrack::Fail(std::string_view problem) const {
    throw ContentError(_path, problem);
}

} // namespace engine
