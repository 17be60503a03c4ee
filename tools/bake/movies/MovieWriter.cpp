/*
 * Encodes pictures and a stereo recording into an MP4 file with H.264 and AAC. The constructor
 * opens the tracks and writes the header, AddFrame encodes one picture and then the sound that
 * belongs to its time, and Finish empties the encoders and completes the file. Both tracks pass
 * their frames through Encode into the one container. Each track's position is its next timestamp:
 * a count of pictures for one, of samples for the other.
 */
#include "bake/movies/MovieWriter.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace bake {
namespace {

constexpr int64_t kSoundBitsPerSecond = 128000;

// FFmpeg reports failure as a negative number; zero and above pass.
void Require(int result) {
    if (result >= 0) return;
    char reason[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(result, reason, sizeof reason);
    throw std::runtime_error(std::string("the movie could not be encoded: ") + reason);
}

template <class T>
std::shared_ptr<T> Own(T* object, void (*release)(T**)) {
    // FFmpeg's release functions want the address of a pointer, so the deleter hands them its own
    // copy.
    return {object, [release](T* owned) { release(&owned); }};
}

std::shared_ptr<AVCodecContext> NewEncoder(const char* name) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name);
    if (!codec) Require(AVERROR_ENCODER_NOT_FOUND);
    return Own(avcodec_alloc_context3(codec), avcodec_free_context);
}

void CloseFile(AVFormatContext** file) {
    // After Finish, or if the file was never opened, pb is null and there is nothing to close.
    avio_closep(&(*file)->pb);
    avformat_free_context(*file);
}

} // namespace

MovieWriter::MovieWriter(const std::filesystem::path& file, engine::Vec2i size, Recording sound)
    : _recording(std::move(sound)) {
    av_log_set_level(AV_LOG_ERROR);
    AVFormatContext* context = nullptr;
    Require(avformat_alloc_output_context2(&context, nullptr, "mp4", file.c_str()));
    _file = Own(context, CloseFile);
    // Keeps the time and the library's version out of the file, so that the same input gives the
    // same bytes.
    _file->flags |= AVFMT_FLAG_BITEXACT;
    // Moves the index to the front when the movie is finished, so that a player need not read to
    // the end first.
    Require(av_opt_set(_file->priv_data, "movflags", "faststart", 0));
    OpenPicture(size);
    // The tracks must exist before the header is written below. An empty recording gives a movie
    // without a sound track.
    if (_recording.Frames() > 0) OpenSound();
    Require(avio_open(&_file->pb, file.c_str(), AVIO_FLAG_WRITE));
    Require(avformat_write_header(_file.get(), nullptr));
}

void MovieWriter::OpenPicture(engine::Vec2i size) {
    _picture.encoder = NewEncoder("libx264");
    AVCodecContext& encoder = *_picture.encoder;
    encoder.width = size.x;
    encoder.height = size.y;
    // This format stores colour at half the width and height, so the encoder needs an even size.
    encoder.pix_fmt = AV_PIX_FMT_YUV420P;
    // These are the coefficients that swscale uses by default; the mark tells players how to turn
    // the colours back.
    encoder.colorspace = AVCOL_SPC_SMPTE170M;
    encoder.time_base = {1, kMovieFramesPerSecond};
    encoder.framerate = {kMovieFramesPerSecond, 1};
    Require(av_opt_set(encoder.priv_data, "preset", "veryfast", 0));
    Require(av_opt_set(encoder.priv_data, "crf", "20", 0));
    Open(_picture);
    // The size stays the same, so only the colours are converted.
    _converter = {sws_getContext(size.x, size.y, AV_PIX_FMT_RGB32, size.x, size.y, encoder.pix_fmt, SWS_AREA, nullptr,
                                 nullptr, nullptr),
                  sws_freeContext};
}

void MovieWriter::OpenSound() {
    _sound.encoder = NewEncoder("aac");
    AVCodecContext& encoder = *_sound.encoder;
    encoder.sample_fmt = AV_SAMPLE_FMT_FLTP;
    encoder.sample_rate = kSampleRate;
    encoder.time_base = {1, kSampleRate};
    encoder.bit_rate = kSoundBitsPerSecond;
    av_channel_layout_default(&encoder.ch_layout, 2);
    Open(_sound);
}

void MovieWriter::Open(Track& track) {
    // The result depends on the number of threads, and the baker keeps every core busy anyway.
    track.encoder->thread_count = 1;
    // MP4 keeps the codec's setup in its header rather than in the packets. The encoder has to
    // know this before it is opened.
    track.encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    Require(avcodec_open2(track.encoder.get(), nullptr, nullptr));
    track.stream = avformat_new_stream(_file.get(), nullptr);
    // Only a wish: writing the header may choose another time base, which is why Encode converts
    // every timestamp.
    track.stream->time_base = track.encoder->time_base;
    // Comes after the opening, which fills in the setup data that the stream copies.
    Require(avcodec_parameters_from_context(track.stream->codecpar, track.encoder.get()));
}

void MovieWriter::AddFrame(const uint8_t* pixels, int stride) {
    const auto frame = Own(av_frame_alloc(), av_frame_free);
    frame->width = _picture.encoder->width;
    frame->height = _picture.encoder->height;
    frame->format = _picture.encoder->pix_fmt;
    frame->pts = _picture.position++;
    Require(av_frame_get_buffer(frame.get(), 0));
    // The pixels are packed into one plane; the others stay null.
    const uint8_t* const planes[AV_NUM_DATA_POINTERS] = {pixels};
    const int strides[AV_NUM_DATA_POINTERS] = {stride};
    sws_scale(_converter.get(), planes, strides, 0, frame->height, frame->data, frame->linesize);
    Encode(_picture, frame.get());
    // The position has already moved on, so this is the end of the picture just added. At 48000
    // samples and 30 pictures a second, the first picture asks for sound up to 1600.
    AddSoundUntil(_picture.position * kSampleRate / kMovieFramesPerSecond);
}

void MovieWriter::AddSoundUntil(size_t frame) {
    const auto total = static_cast<int64_t>(_recording.Frames());
    // Sound goes out in whole blocks and may run ahead. With blocks of 1024, a call for 1600 sends
    // 2048 samples, and the next, for 3200, brings it to 4096.
    while (_sound.position < std::min(static_cast<int64_t>(frame), total)) {
        const auto block = Own(av_frame_alloc(), av_frame_free);
        // Only the last block of the recording may be shorter than the encoder's frame size.
        block->nb_samples = static_cast<int>(std::min<int64_t>(_sound.encoder->frame_size, total - _sound.position));
        block->format = _sound.encoder->sample_fmt;
        block->pts = _sound.position;
        Require(av_channel_layout_copy(&block->ch_layout, &_sound.encoder->ch_layout));
        Require(av_frame_get_buffer(block.get(), 0));
        for (int i = 0; i < 2 * block->nb_samples; ++i) {
            // The recording alternates left and right, while the encoder wants a plane for each.
            // At position 1024, i = 3 takes sample 2051 to index 1 of the right plane.
            reinterpret_cast<float*>(block->data[i % 2])[i / 2] = _recording.samples[2 * _sound.position + i];
        }
        Encode(_sound, block.get());
        _sound.position += block->nb_samples;
    }
}

// One frame may yield no packet or several, as encoders hold frames back. A null frame tells the
// encoder that no more will come and makes it release the rest.
void MovieWriter::Encode(const Track& track, const AVFrame* frame) {
    Require(avcodec_send_frame(track.encoder.get(), frame));
    const auto packet = Own(av_packet_alloc(), av_packet_free);
    int result = 0;
    while ((result = avcodec_receive_packet(track.encoder.get(), packet.get())) == 0) {
        // Pictures come without a length, and the movie would lose its last one.
        if (packet->duration == 0) packet->duration = 1;
        av_packet_rescale_ts(packet.get(), track.encoder->time_base, track.stream->time_base);
        packet->stream_index = track.stream->index;
        // The container takes over the packet's contents and leaves it blank for the next round.
        Require(av_interleaved_write_frame(_file.get(), packet.get()));
    }
    // EAGAIN means that the encoder wants another frame, and EOF that it is empty. Both are normal
    // ends of the loop.
    if (result != AVERROR(EAGAIN) && result != AVERROR_EOF) Require(result);
}

void MovieWriter::Finish() {
    // Both encoders must be emptied before the trailer, which completes the index. Sound that
    // AddFrame has not reached by the last picture is left out.
    Encode(_picture, nullptr);
    if (_sound.encoder) Encode(_sound, nullptr);
    Require(av_write_trailer(_file.get()));
    // Closing here lets a late write error be thrown; CloseFile ignores the result.
    Require(avio_closep(&_file->pb));
}

} // namespace bake
