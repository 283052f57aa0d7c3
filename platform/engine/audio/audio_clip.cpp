/*
 * Turns the bytes of a sound file into 16-bit samples in memory and hands them to the sound device
 * when a source needs them. FromFile reads the file and goes through FromBytes to Decode, which
 * lets libsndfile read the bytes through the Reader callbacks while ReadSamples fills the clip.
 * DeviceBuffer later copies those samples into an OpenAL buffer, which is shared with the sources
 * that play it. OnUnload drops the samples and the clip's own hold on that buffer.
 */
#include "platform/engine/audio/audio_clip.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "platform/base/system/files.h"
#include "platform/base/system/scope_exit.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/audio/audio_device.h"

namespace engine {
namespace {

// The longest sound that is decoded whole: an hour at 48 kHz, 691 MB of samples in stereo.
constexpr int64_t kMostSamples = int64_t{48'000} * 3600;

// libsndfile reads from memory through these.
struct Reader {
  // Only a reference, so the bytes must stay alive and unchanged until the SNDFILE is closed.
  const Bytes& bytes;
  sf_count_t at = 0;
};

sf_count_t Length(const Reader& reader) { return static_cast<sf_count_t>(reader.bytes.size()); }

sf_count_t Size(void* data) { return Length(*static_cast<Reader*>(data)); }

// The new position is kept within the data. With 100 bytes, a seek of -10 from the end gives 90,
// and one of +10 from the end gives 100.
sf_count_t Seek(sf_count_t offset, int whence, void* data) {
  auto& reader = *static_cast<Reader*>(data);
  const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader.at : Length(reader);
  reader.at = std::clamp<sf_count_t>(base + offset, 0, Length(reader));
  return reader.at;
}

sf_count_t Read(void* out, sf_count_t count, void* data) {
  auto& reader = *static_cast<Reader*>(data);
  // Near the end fewer bytes are given than asked for, and at the end 0, which libsndfile takes as
  // the end of the file.
  const sf_count_t n = std::clamp<sf_count_t>(Length(reader) - reader.at, 0, count);
  std::memcpy(out, reader.bytes.data() + reader.at, n);
  reader.at += n;
  return n;
}

// The files are opened with SFM_READ, so this only fills the write entry of the callback table.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* data) { return static_cast<Reader*>(data)->at; }

// Interleaved 16-bit samples of at most two channels.
void ReadSamples(SNDFILE* file, const SF_INFO& info, AudioClip& clip, std::vector<int16_t>& pcm) {
  const int inChannels = info.channels;
  clip.channels = std::min(inChannels, 2);
  clip.frequency = info.samplerate;
  std::vector<int16_t> block(size_t{4096} * inChannels);
  // The count in the header is only a guess for some kinds, so what is read decides.
  while (true) {
    // Counts frames, not single values: one frame is a sample for each channel, so the block has
    // room for 4096 times the channels.
    const sf_count_t read = sf_readf_short(file, block.data(), 4096);
    if (read <= 0) break;
    for (sf_count_t frame = 0; frame < read; ++frame) {
      const int16_t* in = &block[frame * inChannels];
      if (inChannels <= 2) {
        pcm.insert(pcm.end(), in, in + inChannels);
        continue;
      }
      // The odd channels to the left, the even to the right.
      int sums[2] = {0, 0}, counts[2] = {0, 0};
      // With six channels, indexes 0, 2 and 4 are averaged into the left and 1, 3 and 5 into the
      // right. Dividing by the count keeps the result within 16 bits. At least three channels get
      // here, so neither count is 0.
      for (int channel = 0; channel < inChannels; ++channel) {
        sums[channel % 2] += in[channel];
        ++counts[channel % 2];
      }
      pcm.push_back(static_cast<int16_t>(sums[0] / counts[0]));
      pcm.push_back(static_cast<int16_t>(sums[1] / counts[1]));
    }
    clip.samples += read;
    // Checked after each block, so an overlong file is refused before much more of it is held in
    // memory.
    if (clip.samples > kMostSamples) throw Error("the sound is longer than an hour");
  }
  // The loop also ends when reading fails, so the error state tells a damaged file from a finished
  // one. A clip is not kept in part.
  if (const int fault = sf_error(file); fault != SF_ERR_NO_ERROR)
    throw Error(sf_error_number(fault));
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(const Bytes& bytes, const std::string& name) {
  try {
    return Decode(bytes, name);
  } catch (const Error& error) {
    throw Error(name + ": " + error.what());
  }
}

std::shared_ptr<AudioClip> AudioClip::Decode(const Bytes& bytes, const std::string& name) {
  auto clip = std::make_shared<AudioClip>();
  clip->name = StemOf(paths::FileName(name));
  // The callbacks are given by position: length, seek, read, write, tell.
  SF_VIRTUAL_IO io{Size, Seek, Read, Write, Tell};
  Reader reader{bytes};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &reader);
  if (!file)
    throw Error(std::string("not a sound that can be read (") + sf_strerror(nullptr) + ")");
  // Declared after the reader, so the file is closed before the reader goes, also when a check
  // below throws.
  const ScopeExit close([file] { sf_close(file); });
  if (info.channels < 1 || info.samplerate < 1) throw Error("the sound has no channels");
  ReadSamples(file, info, *clip, clip->_pcm);
  if (clip->samples == 0) throw Error("the sound holds no samples");
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
  return FromBytes(files::Read(path), path);
}

// Makes the buffer once and gives out the same one while its device is current. After a change of
// device it is built again from the samples, which is why they stay in memory after the upload.
std::shared_ptr<AudioClip::Buffer> AudioClip::DeviceBuffer() {
  if (IsDestroyed()) return nullptr;
  if (_buffer && _buffer->device->IsCurrent()) return _buffer;
  _buffer = nullptr;
  auto device = AudioDevice::Get();
  if (!device) return nullptr;
  auto buffer = std::make_shared<Buffer>();
  buffer->device = std::move(device);
  // Clears an error left by an earlier call, which the check below would otherwise take for its
  // own.
  alGetError();
  alGenBuffers(1, &buffer->id);
  if (alGetError() != AL_NO_ERROR) return nullptr;
  alBufferData(buffer->id, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, _pcm.data(),
               static_cast<ALsizei>(_pcm.size() * sizeof(int16_t)), frequency);
  // On this return the local buffer is destroyed, and its destructor deletes the OpenAL name.
  if (alGetError() != AL_NO_ERROR) return nullptr;
  _buffer = std::move(buffer);
  return _buffer;
}

AudioClip::Buffer::~Buffer() {
  if (id && device->IsCurrent()) alDeleteBuffers(1, &id);
}

void AudioClip::OnUnload() {
  // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
  std::vector<int16_t>().swap(_pcm);
  _buffer = nullptr;
}

}  // namespace engine
