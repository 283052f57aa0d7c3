/*
 * Passes the frame hooks on to script listeners and lets script functions wait as engine routines.
 * OpenWaiting runs a Lua chunk that defines the Engine functions, and hands it a way to start
 * routines on the host. Engine.Start then wraps the body in a Lua coroutine; Drive resumes it step
 * by step and awaits what each step returns.
 */
#include "platform/engine/scene/looper.h"

#include "platform/base/system/global.h"
#include "platform/engine/assets/operation.h"
#include "platform/engine/scene/frame.h"

namespace engine {
namespace {

struct ScriptHooks {
  Listeners<float> at[3];
};

// The Engine table must exist before this runs. Arguments go in at the first resume only, counted
// by select so that nil ones survive. A yield without a value becomes 0, the next frame; only an
// ended body returns nothing, which is how Drive knows to stop.
constexpr std::string_view kWaiting = R"lua(
return function(start)
  function Engine.Start(body, ...)
    local thread, count, arguments = coroutine.create(body), select("#", ...), { ... }
    return start(function()
      local ok, wait = coroutine.resume(thread, unpack(arguments, 1, count))
      count = 0
      if not ok then error(debug.traceback(thread, tostring(wait)), 0) end
      if coroutine.status(thread) ~= "dead" then return wait or 0 end
    end)
  end
  function Engine.WaitFrame() coroutine.yield(0) end
  Engine.WaitSeconds = coroutine.yield
  Engine.WaitFor = coroutine.yield
end
)lua";

// Kept beside the code above, which it must match.
constexpr std::string_view kWaitingReference = R"lua(
--- Runs `body` with the arguments that follow as a routine of the scripts' host; inside it the
--- waits below suspend it. A failure inside it is logged with its traceback.
---@param body fun(...: any)
---@param ... any
---@return Engine.Routine
function Engine.Start(body, ...) end

--- Inside Engine.Start: waits for the next frame.
function Engine.WaitFrame() end

--- Inside Engine.Start: waits this many seconds of game time.
---@param seconds number
function Engine.WaitSeconds(seconds) end

--- Inside Engine.Start: waits until a routine, an operation or a request is done.
---@param awaited Engine.Routine|Engine.Operation|Engine.Object
function Engine.WaitFor(awaited) end
)lua";

// `step` runs the script up to its next wait and says what that is for; nothing when it has ended.
Routine Drive(Function step) {
  // The function is taken by value, as the routine outlives the call that made it.
  while (step) {
    const Value wait = step();
    if (wait.IsNull()) break;
    if (wait.IsNumber()) {
      co_await Seconds(wait.As<double>());
    } else if (const auto* awaitable = wait.ObjectIf<Awaitable>()) {
      co_await awaitable->Completion();
    } else {
      co_await wait.As<Routine>();
    }
  }
}

}  // namespace

Listeners<float>& Looper::On(Hook hook) { return Global<ScriptHooks>().at[static_cast<int>(hook)]; }

void Looper::OpenWaiting(script::State& state, Behaviour& host) {
  const auto install = state.DoString(kWaiting, "[waiting]").As<Function>();
  // Holds a Ref, since scripts can keep this function longer than the host lives.
  install([host = Ref<Behaviour>(host)](const Function& step) {
    return host->StartRoutine(Drive(step));
  });
}

std::string_view Looper::WaitingReference() { return kWaitingReference; }

// Overriding all three without Ignore keeps the looper on each hook's list, so later subscribers
// are heard.
void Looper::OnFixedUpdate() { On(Hook::FixedUpdate).Invoke(Time::FixedDelta()); }
void Looper::OnUpdate() { On(Hook::Update).Invoke(Time::Delta()); }
void Looper::OnLateUpdate() { On(Hook::LateUpdate).Invoke(Time::Delta()); }

}  // namespace engine
