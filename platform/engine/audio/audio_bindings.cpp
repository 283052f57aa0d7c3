/*
 * Registers the audio types with the registry, so that scripts can reach clips, sources and
 * listeners by their Engine names. DescribeAudio is the way in and runs the Describe function of
 * each type in turn. Describing the clip also ties the sound file extensions to the decoder, so an
 * asset file with one of them is loaded as a clip.
 */
#include "platform/base/types/registry.h"
#include "platform/engine/assets/asset_types.h"
#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/audio/audio_source.h"

namespace engine {

void AudioClip::Describe(Registry& types) {
  types.Class<AudioClip, Asset>("Engine.AudioClip")
      .Static("FromFile", &AudioClip::FromFile)
      .Names("path")
      .Static("FromBytes", &AudioClip::FromBytes, {""})
      .Names("bytes, name")
      .Property("length", &AudioClip::Length)
      .Property("samples", &AudioClip::samples)
      .Property("channels", &AudioClip::channels)
      .Property("frequency", &AudioClip::frequency);
  ClassOf<AudioClip>().construct = nullptr;  // only decoding makes them
  // Decode is used here and not FromBytes, because FromBytes puts the name in front of the error,
  // and whoever loads the asset already names the file. With FromBytes the name could appear twice
  // in one message.
  AddAssetType(
      ClassOf<AudioClip>(), {".mp3", ".ogg", ".wav", ".aiff", ".aif"},
      [](const AssetFile& file) -> Value { return AudioClip::Decode(file.bytes, file.name); });
}

void AudioSource::Describe(Registry& types) {
  using T = AudioSource;
  types.Class<T, Behaviour>("Engine.AudioSource")
      .Stored("clip", &T::Clip, &T::SetClip)
      .Stored("volume", &T::Volume, &T::SetVolume)
      .Stored("loop", &T::Loop, &T::SetLoop)
      .Stored("mute", &T::Mute, &T::SetMute)
      .Property("time", &T::GetTime, &T::SetTime)
      .Property("isPlaying", &T::IsPlaying)
      .Property("isPaused", &T::IsPaused)
      .Method("Play", &T::Play)
      .Method("Pause", &T::Pause)
      .Method("Resume", &T::Resume)
      .Method("Stop", &T::Stop);
}

void AudioListener::Describe(Registry& types) {
  types.Class<AudioListener, Behaviour>("Engine.AudioListener")
      .StaticProperty("active", &AudioListener::Active);
}

void DescribeAudio(Registry& types) {
  AudioClip::Describe(types);
  AudioSource::Describe(types);
  AudioListener::Describe(types);
}

}  // namespace engine
