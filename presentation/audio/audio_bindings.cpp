/*
 * Describes the audio enum, the player and the click component to the type registry, with the
 * names their methods, fields and constants go by there. A Names call belongs to the Method just
 * before it and lists that method's parameters in their C++ order, so a changed signature needs
 * its string changed as well.
 */
#include "platform/base/types/registry.h"
#include "presentation/audio/audio_player.h"
#include "presentation/audio/click_audio.h"

namespace Framework {

void DescribeSoundPlayer(base::Registry& types) {
  types.Enum<AudioType>("Framework.AudioType",
                        {{"Sound", AudioType::Sound}, {"Music", AudioType::Music}});
  using P = AudioPlayer;
  types.Class<P, FrameworkComponent>("Framework.AudioPlayer")
      .Instance()
      .Constant("SourcePoolSize", P::SourcePoolSize)
      .Method("PlaySound", &P::PlaySound)
      .Names("path, loopTimes, delayTime, volume, onEnd: fun()")
      .Method("PlayMusic", &P::PlayMusic)
      .Names("path, loopTimes, delayTime, volume, onEnd: fun()")
      .Method("Stop", &P::Stop)
      .Names("trigger")
      .Method("StopAll", &P::StopAll)
      .Method("SetSoundVolume", &P::SetSoundVolume)
      .Names("volume")
      .Method("SetMusicVolume", &P::SetMusicVolume)
      .Names("volume")
      .Method("PreloadAudio", &P::PreloadAudio)
      .Names("paths");
  using C = ClickAudio;
  // DefaultSound is a bare C string in the class, so it is wrapped to hand the registry a
  // std::string.
  types.Class<C, engine::Behaviour>("Framework.ClickAudio")
      .Constant("DefaultSound", std::string(C::DefaultSound))
      .Field("soundName", &C::soundName)
      .Field("useCustom", &C::useCustom)
      .Field("customSoundID", &C::customSoundID);
}

}  // namespace Framework
