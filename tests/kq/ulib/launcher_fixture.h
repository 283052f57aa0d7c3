// The display library as the boot starts it: a launcher woken on its object, a clock the test
// moves, and a module that writes down the launcher's broadcasts.
#pragma once

#include "kq/core/util.h"
#include "kq/ulib/core/gid.h"
#include "kq/ulib/core/util_engine.h"
#include "kq/ulib/display/root.h"
#include "kq/ulib/launcher/com_launcher.h"
#include "kq/ulib/ulib_library.h"
#include "platform/base/system/clock.h"
#include "platform/base/types/registry.h"
#include "platform/engine/scene/frame.h"
#include "tests/support/process_test.h"

namespace ulib_test {

// "nb_timer:16 nb_key_down:97 ..."
inline std::string& Heard() {
  // A local static of an inline function is one string for the whole program, so it outlives each
  // test and has to be cleared between them.
  static std::string heard;
  return heard;
}

// Turns broadcasts into text, one token with a trailing space for each, so a test can compare
// order and values in a single string. The handlers leave the notice result untouched.
struct Listener : base::Object {
  void Hear(std::string_view notice, const std::string& value = "") {
    Heard() += std::string(notice) + (value.empty() ? "" : ":" + value) + " ";
  }
  void OnTimer(kq::NoticeResult&, double elapsed) {
    // Goes through base::Value because std::to_string would write 16.000000 where the tests expect
    // 16.
    Hear("nb_timer", base::Value(elapsed).ToString());
  }
  void OnLaunch(kq::NoticeResult&) { Hear("nb_launch"); }
  void OnKeyDown(kq::NoticeResult&, int code) { Hear("nb_key_down", std::to_string(code)); }
  void OnKeyUp(kq::NoticeResult&, int code) { Hear("nb_key_up", std::to_string(code)); }
  // "nb_button_down:0@3,4"
  void OnButton(std::string_view notice, int id, base::Vector2 at) {
    Hear(notice, std::to_string(id) + "@" + base::Value(at.x).ToString() + "," +
                     base::Value(at.y).ToString());
  }
  void OnButtonDown(kq::NoticeResult&, int id, base::Vector2 at) {
    OnButton("nb_button_down", id, at);
  }
  void OnButtonMove(kq::NoticeResult&, int id, base::Vector2 at) {
    OnButton("nb_button_move", id, at);
  }
  void OnButtonUp(kq::NoticeResult&, int id, base::Vector2 at) { OnButton("nb_button_up", id, at); }
  void OnButtonClick(kq::NoticeResult&, int id, base::Vector2 at) {
    OnButton("nb_button_click", id, at);
  }
  void OnPause(kq::NoticeResult&) { Hear("nb_pause"); }
  void OnResume(kq::NoticeResult&) { Hear("nb_resume"); }
};

inline const kq::Library& ListenerLibrary() {
  // Built on first use and not deleted, so the reference stays valid until the process ends.
  static const kq::Library& library = *[] {
    auto* test = new kq::Library("ulibtest");
    using kq::ulib::GID;
    // Each On subscribes the handler named just before it, so the pairs must stay together.
    test->Module<Listener>("ulibtest.Listener")
        .Handler("OnTimer", &Listener::OnTimer)
        .On(GID::nb_timer)
        .Handler("OnLaunch", &Listener::OnLaunch)
        .On(GID::nb_launch)
        .Handler("OnKeyDown", &Listener::OnKeyDown)
        .On(GID::nb_key_down)
        .Handler("OnKeyUp", &Listener::OnKeyUp)
        .On(GID::nb_key_up)
        .Handler("OnButtonDown", &Listener::OnButtonDown)
        .On(GID::nb_button_down)
        .Handler("OnButtonMove", &Listener::OnButtonMove)
        .On(GID::nb_button_move)
        .Handler("OnButtonUp", &Listener::OnButtonUp)
        .On(GID::nb_button_up)
        .Handler("OnButtonClick", &Listener::OnButtonClick)
        .On(GID::nb_button_click)
        .Handler("OnPause", &Listener::OnPause)
        .On(GID::nb_pause)
        .Handler("OnResume", &Listener::OnResume)
        .On(GID::nb_resume);
    return test;
  }();
  return library;
}

class LauncherTest : public ProcessTest {
 protected:
  // Runs before the suite's first fixture is constructed, so the library's types are described by
  // the time the constructor adds a launcher.
  static void SetUpTestSuite() { base::Types().Include(kq::ulib::DescribeUlib); }

  LauncherTest() {
    // Text left by an earlier test goes first. The clock is installed before the launcher exists,
    // and the listener is registered before any frame runs, so it still hears nb_launch.
    Heard().clear();
    clock = base::ManualClock::Install();
    object = engine::SceneObject::Create("KQLauncher");
    launcher = object->AddComponent<kq::ulib::ComLauncher>();
    kq::Util::RegisterModule(ListenerLibrary());
  }

  // One frame, `ms` after the last.
  void Frame(double ms = 16) {
    // The clock moves before the frame runs, so code in the frame reads the new time. Both calls
    // take seconds: 16 ms is 0.016.
    clock->Advance(ms / 1000);
    engine::RunFrame(ms / 1000);
  }

  // Reading also empties the record, so the next Take() returns just what was heard since.
  std::string Take() { return std::exchange(Heard(), ""); }

  std::shared_ptr<base::ManualClock> clock;
  base::Ref<engine::SceneObject> object;
  base::Ref<kq::ulib::ComLauncher> launcher;
};

}  // namespace ulib_test
