/*
 * Tracks user activity as attribution events and remembers an install that came through a marked
 * link. A press, reported by the host or found in the input, starts the activity timer in
 * OnUpdate; the timer then runs until the next focus change, sending an event each time it passes
 * the interval. Focus changes send an event of their own, and gaining focus also begins a new
 * session id.
 */
#include "services/mist_play_component.h"

#include "platform/base/data/random.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/settings.h"
#include "platform/base/text/strings.h"
#include "platform/engine/device/preferences.h"
#include "platform/engine/input/input.h"
#include "platform/engine/scene/frame.h"
#include "platform/vendor/attribution.h"
#include "services/attribution_settings.h"

namespace Game {

void MistPlayComponent::OnStart() {
  nextEvent = timerForNextEvent;
  sessionId = base::Guid::New().ToString();
  isMistplayInstall = engine::Preferences::GetInt(kInstallKey).value_or(0) == 1;
}

void MistPlayComponent::OnDestroy() {
  if (Instance.Get() == this) Instance = nullptr;
}

void MistPlayComponent::SaveAsInstalledFromMistplay(const std::optional<std::string>& deepLink) {
  const std::string lower = base::ToLower(deepLink.value_or(""));
  // The marker is lower case, so the link is lowered first: "MISTPLAY_INSTALL" in a link counts as
  // well.
  const bool counts = deepLink && lower.find(kInstallMarker) != std::string::npos;
  // Once set, the mark stays: a later start without a link, or with another one, does not clear
  // it.
  if (counts || isMistplayInstall) {
    isMistplayInstall = true;
    engine::Preferences::SetInt(kInstallKey, 1);
  }
}

void MistPlayComponent::TrackActivityEvent() {
  vendor::AttributionEvent event(base::Settings<AttributionSettings>().activityEventToken);
  event.AddCallbackParameter("TimeStamp",
                             base::Clock::LocalNow().Format("yyyy-MM-ddTHH:mm:ss.fffffffzzz"));
  event.AddCallbackParameter("Session", sessionId);
  event.AddCallbackParameter("EventVersion", eventVersion);
  vendor::Attribution::Current()->TrackEvent(event);
}

void MistPlayComponent::OnPointerPressed() { pressed = true; }

namespace {

// A press of the primary button, or a finger that touches the screen.
bool PrimaryPressed() {
  if (engine::Input::GetMouseButtonDown(0)) return true;
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.phase == engine::TouchPhase::Began) return true;
  }
  return false;
}

}  // namespace

void MistPlayComponent::OnUpdate() {
  // Reading the flag clears it, so a reported press counts for one update.
  if (std::exchange(pressed, false) || PrimaryPressed()) {
    isUserActive = true;
    lastPress = engine::Time::UnscaledNow();
  }
  if (!isUserActive) return;
  timer += engine::Time::UnscaledDelta();
  // At 299.99 s a frame of 0.03 s gives 300.02, which sends the event; the 0.02 s over are
  // dropped.
  if (timer > nextEvent) {
    timer = 0;
    nextEvent = timerForNextEvent;
    TrackActivityEvent();
  }
}

void MistPlayComponent::OnFocus(bool focused) {
  // Time already gathered is kept: after 120 s, the next press resumes from there.
  isUserActive = false;
  // Renewed before the event, so that a return is tracked under the new session and a loss of
  // focus under the old one.
  if (focused) sessionId = base::Guid::New().ToString();
  TrackActivityEvent();
}

}  // namespace Game
