#include "engine/audio/internal/Voice.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "engine/base/ContentError.h"

namespace engine {
namespace {

constexpr float kStreamBufferSeconds = 0.06f;
constexpr int kSampleBytes = sizeof(int16_t);

} // namespace

OggReader::OggReader(std::filesystem::path file) : _path(std::move(file)), _file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(_path.c_str(), _file.get()) != 0) throw ContentError(_path.string(), "not a readable Ogg Vorbis file");
}

OggReader::~OggReader() {
    ov_clear(_file.get());
}

bool OggReader::Fill(ALuint buffer, float seconds, bool loop) {
    const vorbis_info& info = *ov_info(_file.get(), -1);
    if (info.channels > 2) throw ContentError(_path.string(), "a sound must be mono or stereo");
    const int wanted = static_cast<int>(seconds * static_cast<float>(info.rate) + 1) * info.channels * kSampleBytes;
    static std::vector<char> bytes;
    bytes.resize(static_cast<size_t>(wanted));

    int filled = 0;
    bool rewound = false;
    while (filled < wanted) {
        const long read = ov_read(_file.get(), bytes.data() + filled, wanted - filled, 0, kSampleBytes, 1, nullptr);
        if (read < 0 || (read == 0 && rewound)) throw ContentError(_path.string(), "the sound is damaged");
        if (read == 0 && !loop) break;
        rewound = read == 0;
        if (rewound) ov_pcm_seek(_file.get(), 0);
        filled += static_cast<int>(read);
    }
    const ALenum format = info.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    if (filled > 0) alBufferData(buffer, format, bytes.data(), filled, static_cast<ALsizei>(info.rate));
    return filled > 0;
}

Sample::Sample(const std::filesystem::path& file, float seconds) {
    OggReader reader(file);
    alGenBuffers(1, &_buffer);
    if (!reader.Fill(_buffer, seconds, false)) throw ContentError(file.string(), "the sound is empty");
}

Voice::Voice(std::shared_ptr<const Sample> sample, bool loop) : _sample(std::move(sample)), _loop(loop) {
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(_sample->Buffer()));
    alSourcei(_source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

Voice::Voice(const std::filesystem::path& file, bool loop) : _stream(std::make_unique<OggReader>(file)), _loop(loop) {
    alGenSources(1, &_source);
    alGenBuffers(kStreamBuffers, _buffers.data());
    for (const ALuint buffer : _buffers) Queue(buffer);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    if (_stream) alDeleteBuffers(kStreamBuffers, _buffers.data());
}

void Voice::Update(float gain, float pan, bool paused) {
    alSourcef(_source, AL_GAIN, gain);
    alSource3f(_source, AL_POSITION, pan, 0, -std::sqrt(1 - pan * pan));

    const ALint state = Property(AL_SOURCE_STATE);
    for (ALint played = _stream ? Property(AL_BUFFERS_PROCESSED) : 0; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Queue(buffer);
    }
    const bool starved = _stream && state == AL_STOPPED && Property(AL_BUFFERS_QUEUED) > 0;
    if (paused) {
        alSourcePause(_source);
    } else if (state == AL_INITIAL || state == AL_PAUSED || starved) {
        alSourcePlay(_source);
    }
}

void Voice::Queue(ALuint buffer) {
    if (_stream->Fill(buffer, kStreamBufferSeconds, _loop)) alSourceQueueBuffers(_source, 1, &buffer);
}

ALint Voice::Property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(_source, name, &value);
    return value;
}

} // namespace engine
