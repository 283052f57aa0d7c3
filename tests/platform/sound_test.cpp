/*
 * Writes tones with libsndfile, loads them as clips and plays them, checking the state and time
 * that sources report. Time comes from the frames a test runs and not from the wall clock, so an
 * expected position is the number of frames divided by 60. The main play test runs a second time
 * in a child process whose audio driver does not exist, which shows that state and time do not
 * hang on a device. Clips are also taken from bytes, bundles and templates, and played from Lua.
 */
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "platform/base/system/files.h"
#include "platform/base/types/registry.h"
#include "platform/engine/assets/archive.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/audio/audio_device.h"
#include "platform/engine/audio/audio_listener.h"
#include "platform/engine/audio/audio_source.h"
#include "platform/engine/device/application.h"
#include "platform/engine/scene/frame.h"
#include "platform/engine/scene/scene_object.h"
#include "platform/engine/scene/templates.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"
#include "tests/support/program_run.h"

using namespace engine;

namespace {

// Six frames make 0.1 s and thirty make 0.5 s, the units in which the tests below count.
constexpr double kFrame = 1.0 / 60;

struct Kind {
  const char* extension;
  int format;
};
// Tests pick kinds by position (0 for WAV, 1 for AIFF, 2 for Ogg), so a new kind belongs at the
// end.
constexpr Kind kKinds[] = {
    {".wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
    {".aiff", SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
    {".ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    {".mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III},
};

class SoundTest : public ProcessTest {
 protected:
  // The last argument of setenv keeps a value that is already set. That is how the child run holds
  // on to its own driver name, and it also means the variable exists by the time a test reads it.
  static void SetUpTestSuite() {
    // A silent device, unless the run asks for another (or for none).
    setenv("ALSOFT_DRIVERS", "null", 0);
    Types().Include(DescribeEngine);
  }

  // A tone of `seconds`, written by the sound library itself; gives the file's path.
  std::string WriteTone(const std::string& name, int format, double seconds, int channels = 1,
                        int rate = 24000) {
    const std::string path = Path(name);
    // For writing, libsndfile needs rate, channels and format filled in before the file is opened.
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    // EXPECT_NE records the failure but does not stop, so the null file must not reach the calls
    // below.
    if (!file) return path;
    // Rounded, because a product just under a whole number would lose a frame if it were cut: 0.75
    // s at 24000 Hz is 18000 frames.
    const auto frames = static_cast<sf_count_t>(std::lround(seconds * rate));
    std::vector<short> samples(frames * channels);
    for (sf_count_t i = 0; i < frames; ++i) {
      for (int c = 0; c < channels; ++c) {
        // Samples are interleaved: with two channels, frame 3 fills places 6 and 7. The factor c +
        // 1 gives each channel its own pitch, and the peak of 8000 stays well within 16 bits.
        samples[i * channels + c] =
            static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.06 * (c + 1)));
      }
    }
    sf_writef_short(file, samples.data(), frames);
    // Closing completes the file, so it has to happen before the path is handed to a reader.
    sf_close(file);
    return path;
  }

  // Each call writes the same tone.wav, so a second call in a test replaces the file the first
  // clip was read from.
  std::shared_ptr<AudioClip> Tone(double seconds) {
    return AudioClip::FromFile(WriteTone("tone.wav", kKinds[0].format, seconds));
  }

  // Reuses an object that already has the name. Two calls with the default name therefore put two
  // sources on one object, which the test of several sources relies on.
  static Ref<AudioSource> Source(const std::shared_ptr<AudioClip>& clip,
                                 const std::string& name = "Speaker") {
    auto object = SceneObject::Find(name);
    if (!object) object = SceneObject::Create(name);
    auto source = object->AddComponent<AudioSource>();
    source->SetClip(clip);
    return source;
  }

  static void Frames(int count) {
    for (int i = 0; i < count; ++i) RunFrame(kFrame);
  }
};

TEST_F(SoundTest, EveryKindDecodesFromAFileAndFromBytesWithItsTrueLength) {
  for (const Kind& kind : kKinds) {
    for (const int channels : {1, 2}) {
      SCOPED_TRACE(std::string(kind.extension) + " " + std::to_string(channels));
      const std::string path =
          WriteTone(std::string("tone") + kind.extension, kind.format, 0.75, channels);
      // The name given with the bytes has no extension, so the kind has to be found from the
      // content itself. Both ways must yield the name "tone", without folder or extension.
      for (const auto& clip :
           {AudioClip::FromFile(path), AudioClip::FromBytes(files::Read(path), "Sounds/tone")}) {
        // The lossy kinds too: their encoders' padding is not counted.
        EXPECT_NEAR(clip->Length(), 0.75, 1e-9);
        EXPECT_EQ(clip->channels, channels);
        EXPECT_EQ(clip->frequency, 24000);
        EXPECT_EQ(clip->name, "tone");
      }
    }
  }
  // More than two channels are mixed down to two.
  const auto wide = AudioClip::FromFile(WriteTone("wide.wav", kKinds[0].format, 0.5, 6));
  // Six channels go in, and the mix changes their number but not the length.
  EXPECT_EQ(wide->channels, 2);
  EXPECT_DOUBLE_EQ(wide->Length(), 0.5);
}

TEST_F(SoundTest, ABrokenSoundIsAnErrorThatNamesIt) {
  const std::string good = files::Read(WriteTone("good.wav", kKinds[0].format, 0.5));
  // A well-formed file with no frames at all. It counts as broken like the others: text that is no
  // sound, a file cut off after 20 bytes, and no bytes.
  const std::string empty = files::Read(WriteTone("empty.wav", kKinds[0].format, 0));
  for (const std::string& bytes :
       {std::string("not a sound at all"), good.substr(0, 20), std::string(), empty}) {
    EXPECT_ERROR(AudioClip::FromBytes(bytes, "Sounds/Broken.wav"), "Sounds/Broken.wav: ");
  }
  EXPECT_ERROR(AudioClip::FromFile(Path("missing.ogg")), "missing.ogg");

  // In a bundle, the asset type reads the file by its extension and names it when it fails.
  // A template names its clip by path.
  Archive::Write(Path("sounds"), "sounds",
                 {{"click.wav", good},
                  {"broken.ogg", "OggS but nothing after"},
                  {"Bell.template", R"({"components": [{"type": "Engine.AudioSource",
                     "clip": {"asset": "Sounds/click.wav"}, "loop": true, "volume": 0.5}]})"},
                  {"Cracked.template", R"({"components": [{"type": "Engine.AudioSource",
                     "clip": {"asset": "Sounds/broken.ogg"}}]})"}});
  const auto bundle = Bundle::Open(Path("sounds"));
  // Asked for as a plain Object, the asset still comes back as an AudioClip, so the extension
  // decides and not the requested type.
  const auto click = bundle->LoadAsset("click", ClassOf<Object>());
  ASSERT_NE(click.ObjectIf<AudioClip>(), nullptr);
  EXPECT_DOUBLE_EQ(click.ObjectIf<AudioClip>()->Length(), 0.5);
  EXPECT_ERROR(bundle->LoadAsset("broken", ClassOf<AudioClip>()), "broken.ogg");

  const auto bell = bundle->LoadAsset("Bell", ClassOf<SceneObject>()).As<Ref<SceneObject>>();
  const auto copy = Instantiate(*bell);
  // The template and its copy both point at the clip that LoadAsset returned: the asset is shared,
  // not loaded or copied again.
  for (const auto& object : {bell, copy}) {
    const auto source = object->GetComponent<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->Clip().get(), click.ObjectIf<AudioClip>());
    EXPECT_TRUE(source->Loop());
    EXPECT_EQ(source->Volume(), 0.5f);
  }
  // The error of a clip inside a template comes through to whoever loads the template, still
  // naming the sound.
  EXPECT_ERROR(bundle->LoadAsset("Cracked", ClassOf<SceneObject>()), "broken.ogg");
}

// The same states and times with the silent device as without any device: the child run below
// repeats this test with none.
TEST_F(SoundTest, PlayPauseResumeAndStopFollowTheFrameClock) {
  // IsPlaying and GetTime must give the same answers either way; this flag stands in the checks
  // that differ, which are IsHeard and the device itself.
  const bool device = std::getenv("ALSOFT_DRIVERS") == std::string("null");
  Frames(1);
  auto source = Source(Tone(0.5));
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_EQ(AudioDevice::Get() != nullptr, device);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(source->IsHeard(), device);
  EXPECT_DOUBLE_EQ(source->GetTime(), 0);  // the frame of the play has had its time
  Frames(6);
  EXPECT_NEAR(source->GetTime(), 0.1, 1e-6);

  source->Pause();
  // Thirty frames are the clip's whole length, so a clock that ran on during the pause would show.
  Frames(30);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_TRUE(source->IsPaused());
  EXPECT_FALSE(source->IsHeard());
  EXPECT_NEAR(source->GetTime(), 0.1, 1e-6);
  source->Resume();
  EXPECT_EQ(source->IsHeard(), device);
  // 12 frames add 0.2 s to the 0.1 s kept through the pause.
  Frames(12);
  EXPECT_NEAR(source->GetTime(), 0.3, 1e-6);

  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(source->IsHeard());
  EXPECT_EQ(source->GetTime(), 0);
  // Stopped, a time set is where the next play starts.
  source->SetTime(0.25);
  source->Play();
  // 0.25 s plus 6 frames gives 0.35 s. The 9 frames after that add 0.15 s and reach the clip's end
  // at 0.5 s exactly.
  Frames(6);
  EXPECT_NEAR(source->GetTime(), 0.35, 1e-6);
  // A play that reaches the end stops and rewinds.
  Frames(9);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_EQ(source->GetTime(), 0);

  // Looping goes round; a play while playing starts again.
  source->SetLoop(true);
  source->Play();
  // 36 frames are 0.6 s, which is once round the 0.5 s clip and 0.1 s into the next round.
  Frames(36);
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->GetTime(), 0.1, 1e-6);
  source->Play();
  EXPECT_EQ(source->GetTime(), 0);

  // In the background the play goes on unheard, by the same clock.
  Application::SetPaused(true);
  EXPECT_FALSE(source->IsHeard());
  Frames(6);
  // A play begun while paused in the background is counted as well, though it cannot be heard yet.
  source->Stop();
  source->Play();
  EXPECT_FALSE(source->IsHeard());
  Frames(6);
  Application::SetPaused(false);
  EXPECT_EQ(source->IsHeard(), device);
  Frames(6);
  EXPECT_TRUE(source->IsPlaying());
  // Counted from the play made in the background: 6 frames there and 6 after the return make 0.2
  // s. The time before Stop is gone.
  EXPECT_NEAR(source->GetTime(), 0.2, 1e-6);

  // Volume keeps within 0..1 and stays through a mute.
  source->SetVolume(3);
  EXPECT_EQ(source->Volume(), 1);
  source->SetVolume(-1);
  EXPECT_EQ(source->Volume(), 0);
  source->SetMute(true);
  source->SetVolume(0.5f);
  EXPECT_EQ(source->Volume(), 0.5f);

  // A disabled source stops, and does not play until it is enabled again.
  source->SetEnabled(false);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // The refused play is logged and does not throw.
  EXPECT_THAT(LogLines(), testing::Contains(testing::HasSubstr("cannot play")));
}

TEST_F(SoundTest, WithoutASoundDeviceSourcesBehaveTheSame) {
  // With another driver chosen, the play test has already run in this process under that choice,
  // so no child is started.
  if (std::getenv("ALSOFT_DRIVERS") != std::string("null")) GTEST_SKIP() << "the child run";
  // Starts this same executable again with the filter set to the one play test. OpenAL Soft finds
  // no driver of the given name, so the child has no device.
  const ProgramRun run =
      RunProgram({std::filesystem::read_symlink("/proc/self/exe").string(),
                  "--gtest_filter=SoundTest.PlayPauseResumeAndStopFollowTheFrameClock"},
                 Path(""), {"ALSOFT_DRIVERS=no-such-driver"});
  EXPECT_EQ(run.status, 0) << run.out << run.err;
  // The status alone would also be 0 if the filter matched nothing; the count shows that the test
  // did run.
  EXPECT_THAT(run.out, testing::HasSubstr("[  PASSED  ] 1 test"));
}

TEST_F(SoundTest, SeveralSourcesOnOneObjectPlayApart) {
  auto shortOne = Source(Tone(0.2));
  auto longOne = Source(AudioClip::FromFile(WriteTone("long.ogg", kKinds[2].format, 1)));
  // Both sources sit on the same object, so what follows shows that they do not share a clock or a
  // state.
  EXPECT_EQ(&shortOne->Owner(), &longOne->Owner());
  shortOne->Play();
  longOne->Play();
  // 15 frames are 0.25 s: past the end of the 0.2 s clip, but a quarter into the long one.
  Frames(15);
  EXPECT_FALSE(shortOne->IsPlaying());
  EXPECT_TRUE(longOne->IsPlaying());
  EXPECT_NEAR(longOne->GetTime(), 0.25, 1e-6);
  longOne->Pause();
  shortOne->Play();
  Frames(6);
  EXPECT_NEAR(shortOne->GetTime(), 0.1, 1e-6);
  EXPECT_NEAR(longOne->GetTime(), 0.25, 1e-6);

  // An unloaded clip stops what plays it.
  shortOne->Clip()->Unload();
  // The source is checked after a frame has passed. A later Play on the unloaded clip does not
  // start either.
  Frames(1);
  EXPECT_FALSE(shortOne->IsPlaying());
  shortOne->Play();
  EXPECT_FALSE(shortOne->IsPlaying());
}

// Tests and restarts reset the process, which opens the device anew; a clip kept from before
// plays on the new one.
TEST_F(SoundTest, AClipKeptAcrossAResetPlaysOnTheNewDevice) {
  const auto clip = Tone(0.5);
  const auto other = Tone(0.25);
  Source(clip)->Play();
  Source(other, "Other")->Play();
  // Kept across the reset so that the old device can be compared with the new one and asked
  // whether it is still current.
  const auto before = AudioDevice::Get();
  ASSERT_TRUE(before);
  ResetProcess();
  EXPECT_NE(AudioDevice::Get(), before);
  auto source = Source(clip);
  source->Play();
  Frames(6);
  EXPECT_NEAR(source->GetTime(), 0.1, 1e-6);
  // A buffer belongs to the device it was made on, so the clip must have made a new one instead of
  // using the buffer from before the reset.
  EXPECT_EQ(clip->DeviceBuffer()->device, AudioDevice::Get());
  EXPECT_TRUE(AudioDevice::Get()->IsCurrent());
  EXPECT_FALSE(before->IsCurrent());
}

TEST_F(SoundTest, ScriptsPlaySoundsOnTheirObjects) {
  WriteTone("ding.aiff", kKinds[1].format, 0.5);
  script::State lua;
  lua.Globals().Set("path", Path("ding.aiff"));
  // A component can be added by its class table or by its registered name, and both forms are used
  // here. clip, a and b are globals because the chunks below go on using them.
  lua.DoString(R"(
    clip = Engine.AudioClip.FromFile(path)
    local object = Engine.SceneObject.New("Bell")
    a = object:AddComponent(Engine.AudioSource)
    b = object:AddComponent("Engine.AudioSource")
    a.clip, b.clip = clip, clip
    a.volume, b.loop = 0.5, true
    a:Play()
    b:Play()
  )");
  // 21 frames are 0.35 s. b is paused after them, so both sources show the same time.
  Frames(21);
  EXPECT_EQ(lua.DoString(R"(
    b:Pause()
    return string.format("%.2f %d %d %s %.2f %s %.2f %s %s", clip.length, clip.channels,
      clip.frequency, tostring(a.isPlaying), a.time, tostring(b.isPaused), b.time,
      tostring(#a.sceneObject:GetComponents(Engine.AudioSource)), tostring(a.volume))
  )")
                .AsString(),
            "0.50 1 24000 true 0.35 true 0.35 2 0.5");
  // The active listener is the first enabled on an active object.
  EXPECT_EQ(lua.DoString(R"(
    local seen = {tostring(Engine.AudioListener.active == nil)}
    local ears = Engine.SceneObject.New("Ears"):AddComponent(Engine.AudioListener)
    local spare = a.sceneObject:AddComponent(Engine.AudioListener)
    seen[#seen + 1] = tostring(Engine.AudioListener.active == ears)
    ears.sceneObject:SetActive(false)
    seen[#seen + 1] = tostring(Engine.AudioListener.active == spare)
    spare.enabled = false
    seen[#seen + 1] = tostring(Engine.AudioListener.active == nil)
    return table.concat(seen, " ")
  )")
                .AsString(),
            "true true true true");
  // The name given along with the bytes is what the error shows to the script.
  EXPECT_ERROR(lua.DoString("Engine.AudioClip.FromBytes('noise', 'Sounds/Noise.mp3')"),
               "Sounds/Noise.mp3");
}

}  // namespace
