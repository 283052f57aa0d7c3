/*
 * Moves a tree of states up and down its levels, with hooks free to start another transition at
 * almost every step. Enter and Leave do one state's own part from a Level table, and the public
 * methods order the levels and pass the call to the current child. An interrupted step is noticed
 * through the flags in stateStep, an interrupted change of child through a new _toStateID. Lists
 * are copied or moved before hooks run over them, and methods lock a pointer to the state itself
 * so that a hook cannot destroy it midway.
 */
#include "kq/fsm/state.h"

#include <algorithm>

#include "kq/core/gid.h"
#include "kq/core/util.h"
#include "kq/event/event.h"

namespace kq {

State::State(const std::optional<std::string>& alias) : Alias(alias.value_or(KQID)) {}

State& State::SetAlias(const std::optional<std::string>& alias) {
  Alias = alias.value_or(KQID);
  return *this;
}

std::shared_ptr<State> State::GetState(std::string_view alias) const {
  const auto found = _aliasStateMap.find(alias);
  return found == _aliasStateMap.end() ? nullptr : found->second;
}

template <class Enter>
void State::CarryOn(const std::string& toStateID, bool reached, const base::List& args,
                    Enter enter) {
  if (!_current || !reached) return;
  const std::shared_ptr<State> current = _current;  // hooks may leave it
  // If OnFocus calls ToState("menu", x), the id changes and "menu" is constructed with x, as this
  // state is not focused yet. CarryOn then focuses "menu" with an empty list instead of Focus's
  // own arguments.
  enter(*current, toStateID == _toStateID ? args : base::List());
}

const State::Level State::kConstructed{&StateStep::IsConstructed, &StateStep::IsConstructing,
                                       &StateStep::IsDestructing, &State::OnConstruct,
                                       &State::OnDestruct,        &State::Construct,
                                       &State::Destruct};
const State::Level State::kFocused{
    &StateStep::IsFocused, &StateStep::IsFocusing, &StateStep::IsDefocusing, &State::OnFocus,
    &State::OnDefocus,     &State::Focus,          &State::Defocus};
const State::Level State::kActivated{&StateStep::IsActivated,    &StateStep::IsActivating,
                                     &StateStep::IsDeactivating, &State::OnActivate,
                                     &State::OnDeactivate,       &State::Activate,
                                     &State::Deactivate};

// Runs the hook, then the bound states, and marks the level reached only if `entering` survived
// both. When OnFocus calls Defocus, Leave clears `entering`, so the bound states are skipped,
// IsFocused stays false and CarryOn stops.
void State::Enter(const Level& level, const base::List& args) {
  StateStep& step = stateStep;
  step.*level.entering = true;
  (this->*level.onEnter)(args);
  // Unless the hook started the opposite transition, which ends this one.
  if (step.*level.entering) {
    // Iterates over a copy because a hook of a bound state may bind or unbind others.
    for (const auto& bound : std::vector(_stateBoundList)) (*bound.*level.enter)({});
  }
  if (step.*level.entering) {
    step.*level.entering = false;
    step.*level.reached = true;
  }
}

void State::Leave(const Level& level) {
  StateStep& step = stateStep;
  // A level still being entered counts as one to leave, which lets a hook cancel its own
  // transition; a level never entered runs no hooks.
  if (!(step.*level.entering) && !(step.*level.reached)) return;
  step.*level.leaving = true;
  // Cleared before any hook runs, so that an Enter further up the call stack sees the
  // cancellation. `reached` stays as it was until the end, so OnDefocus still finds IsFocused true
  // if the level had been reached.
  step.*level.entering = false;
  for (const auto& bound : std::vector(_stateBoundList)) (*bound.*level.leave)();
  (this->*level.onLeave)();
  step.*level.leaving = false;
  step.*level.reached = false;
}

State& State::Construct(const base::List& args) {
  const auto self = weak_from_this().lock();  // hooks may let go of this state
  if (!stateStep.IsConstructed) Enter(kConstructed, args);
  // Runs even if this state was constructed before, so a repeated call still reaches the current
  // child.
  if (const std::shared_ptr<State> current = _current) current->Construct(args);
  return *this;
}

State& State::Focus(const base::List& args) {
  const auto self = weak_from_this().lock();
  const std::string toStateID = _toStateID;
  Construct(args);
  // Tests IsConstructed again because OnConstruct may have called Destruct; focus must not be
  // entered without the level below.
  if (!stateStep.IsFocused && stateStep.IsConstructed) Enter(kFocused, args);
  CarryOn(toStateID, stateStep.IsFocused, args,
          [](State& current, const base::List& given) { current.Focus(given); });
  return *this;
}

State& State::Activate(const base::List& args) {
  const auto self = weak_from_this().lock();
  // Taken before Focus, so a change of child in a construct or focus hook also counts as a newer
  // one in CarryOn.
  const std::string toStateID = _toStateID;
  Focus(args);
  if (!stateStep.IsActivated && stateStep.IsFocused) Enter(kActivated, args);
  CarryOn(toStateID, stateStep.IsActivated, args,
          [](State& current, const base::List& given) { current.Activate(given); });
  return *this;
}

State& State::Deactivate() {
  const auto self = weak_from_this().lock();
  if (const std::shared_ptr<State> current = _current) current->Deactivate();
  Leave(kActivated);
  return *this;
}

State& State::Defocus() {
  const auto self = weak_from_this().lock();
  Deactivate();
  if (const std::shared_ptr<State> current = _current) current->Defocus();
  Leave(kFocused);
  return *this;
}

State& State::Destruct() {
  const auto self = weak_from_this().lock();
  Defocus();
  if (const std::shared_ptr<State> current = _current) current->Destruct();
  StateStep& step = stateStep;
  // Also true inside OnConstruct, so a state can destruct itself while being constructed; clearing
  // IsConstructing below makes the outer Enter give up.
  if (step.IsConstructing || step.IsConstructed) {
    step.IsDestructing = true;
    step.IsConstructing = false;
    // Collected first, since after RemoveChildren the children can no longer be reached through
    // this node, and the vector keeps them alive until each is destructed.
    std::vector<std::shared_ptr<State>> children;
    for (int i = 0; i < NumChildren(); ++i) {
      if (auto child = std::dynamic_pointer_cast<State>(GetChildAt(i))) children.push_back(child);
    }
    RemoveChildren();
    for (const auto& child : children) child->Destruct();
    _current = nullptr;
    _aliasStateMap.clear();
    // Moved to a local so that hooks run by the loop cannot alter the list being walked. Bound
    // states are destructed with this one, even if they are bound elsewhere too.
    const auto bound = std::move(_stateBoundList);
    _stateBoundList.clear();
    for (const auto& each : bound) each->Destruct();
    OnDestruct();
    step.IsDestructing = false;
    step.IsConstructed = false;
  }
  return *this;
}

State& State::ToState(std::optional<std::string_view> alias, const base::List& args) {
  if (!stateStep.CanChangeState()) return *this;
  // Entering the current child again does nothing; a null alias goes on and leaves it.
  if (_current && alias && _current->Alias == *alias) return *this;
  const auto self = weak_from_this().lock();
  _toStateID = Util::NewID();
  const std::string toStateID = _toStateID;
  const std::shared_ptr<State> next = alias ? GetState(*alias) : nullptr;
  // The child left is only defocused and stays constructed, so coming back to it does not run
  // OnConstruct again.
  if (const std::shared_ptr<State> left = _current) left->Defocus();
  // A hook of the state left behind may have gone on to another one.
  if (_toStateID != toStateID) return *this;
  _current = next;
  if (!next) return *this;
  // One call is enough, as Activate and Focus enter the lower levels themselves. While this state
  // is still focusing, the child is only constructed here and CarryOn raises it later.
  if (stateStep.IsActivated) {
    next->Activate(args);
  } else if (stateStep.IsFocused) {
    next->Focus(args);
  } else if (stateStep.IsConstructed) {
    next->Construct(args);
  }
  return *this;
}

State& State::FinishState(const base::List& args) {
  if (stateStep.CanChangeState()) Dispatch(GID::e_complete, args);
  return *this;
}

void State::OnChildCompleteEvent(Event& event) {
  State* child = event.CurrentTarget.ObjectIf<State>();
  if (!child) return;
  const auto keep = child->weak_from_this().lock();  // leaving it may let go of it
  // This state's own parent listens for the same event on this state, so letting it bubble could
  // complete this state too early.
  event.StopBubble();
  ToState();
  OnChildComplete(*child, event.Args.value_or(base::List()));
}

void State::OnChildComplete(State& child, const base::List& args) {
  // Looked up only now, because hooks run while the child was left may have removed it. With three
  // children, finishing index 1 enters index 2; finishing index 2 completes this state.
  const int index = GetChildIndex(&child);
  if (index < 0) return;
  if (index + 1 < NumChildren()) {
    const auto next = std::dynamic_pointer_cast<State>(GetChildAt(index + 1));
    if (next) ToState(next->Alias, args);
  } else {
    FinishState(args);
  }
}

std::shared_ptr<Node> State::AddChildAt(const std::shared_ptr<Node>& child, int index) {
  const auto state = std::dynamic_pointer_cast<State>(child);
  if (!state || !Node::AddChildAt(child, index)) return nullptr;
  // Siblings need distinct aliases: a second child with the same one takes over the entry, and
  // GetState no longer finds the first.
  _aliasStateMap[state->Alias] = state;
  state->AddEventListener(GID::e_complete,
                          EventHandler::Method(*this, &State::OnChildCompleteEvent));
  return child;
}

std::shared_ptr<Node> State::RemoveChildAt(int index) {
  const auto removed = std::dynamic_pointer_cast<State>(Node::RemoveChildAt(index));
  if (!removed) return nullptr;
  removed->RemoveEventListener(GID::e_complete,
                               EventHandler::Method(*this, &State::OnChildCompleteEvent));
  // Matches by pointer, not alias, since Alias may have changed after the child was added or its
  // key may have passed to another child.
  std::erase_if(_aliasStateMap, [&](const auto& entry) { return entry.second == removed; });
  if (_current == removed) {
    removed->Defocus();
    // Checked again because hooks run by Defocus may already have made another child current.
    if (_current == removed) _current = nullptr;
  }
  return removed;
}

// Brings the state to this one's level at once, up or down: if this state is focused but not
// activated, an activated state is deactivated. Before construction it is only listed, and Enter
// picks it up later.
State& State::BindState(const std::shared_ptr<State>& state) {
  if (!state) return *this;
  if (std::find(_stateBoundList.begin(), _stateBoundList.end(), state) == _stateBoundList.end()) {
    _stateBoundList.push_back(state);
  }
  if (!stateStep.IsConstructed) return *this;
  state->Construct();
  if (!stateStep.IsFocused) {
    state->Defocus();
    return *this;
  }
  state->Focus();
  if (stateStep.IsActivated) {
    state->Activate();
  } else {
    state->Deactivate();
  }
  return *this;
}

State& State::UnbindState(const State* state, bool defocusable) {
  const auto found = std::find_if(_stateBoundList.begin(), _stateBoundList.end(),
                                  [state](const auto& each) { return each.get() == state; });
  if (found == _stateBoundList.end()) return *this;
  // A copy: the erase below ends the element that `found` points at.
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
  const std::shared_ptr<State> unbound = *found;
  _stateBoundList.erase(found);
  if (defocusable) unbound->Defocus();
  return *this;
}

State& State::BindRunnable(const std::shared_ptr<IRunnable>& runnable, bool stoppable) {
  if (!runnable) return *this;
  const auto found = std::find_if(_runnableCaches.begin(), _runnableCaches.end(),
                                  [&](const Owned& each) { return each.runnable == runnable; });
  if (found == _runnableCaches.end()) {
    _runnableCaches.push_back({runnable, stoppable});
  } else {
    // Binding again adds no second entry; it only updates the flag.
    found->stoppable = stoppable;
  }
  if (stateStep.IsActivated) {
    runnable->Resume();
  } else {
    runnable->Pause();
  }
  return *this;
}

State& State::unbindRunnable(const IRunnable* runnable, bool pause, bool stop) {
  const auto found =
      std::find_if(_runnableCaches.begin(), _runnableCaches.end(),
                   [runnable](const Owned& each) { return each.runnable.get() == runnable; });
  if (found == _runnableCaches.end()) return *this;
  const std::shared_ptr<IRunnable> unbound = found->runnable;
  _runnableCaches.erase(found);
  if (pause) unbound->Pause();
  if (stop) unbound->Stop(false);
  return *this;
}

template <class Runnable>
std::shared_ptr<Runnable> State::Own(std::shared_ptr<Runnable> runnable) {
  // A null runnable is ignored by BindRunnable and returned as it came, so callers must check the
  // result.
  BindRunnable(runnable, true);
  return runnable;
}

std::shared_ptr<Timer> State::Later(const base::Function& handler) {
  return Own(Util::Later(handler));
}

std::shared_ptr<Timer> State::Delay(double time, const base::Function& handler) {
  return Own(Util::Delay(time, handler));
}

std::shared_ptr<Timer> State::Loop(const base::Function& onOnce, double interval, int count,
                                   const base::Function& onComplete) {
  return Own(Util::Loop(onOnce, interval, count, onComplete));
}

std::shared_ptr<kq::Tween> State::Tween(std::vector<base::Value> targets) {
  if (targets.empty()) targets.push_back(base::Value(*this));
  return Own(Util::Tween(std::move(targets)));
}

void State::OnConstruct(const base::List&) {}

void State::OnFocus(const base::List&) {}

void State::OnActivate(const base::List&) {
  // An override must call this version, or the owned runnables stay paused; the same goes for
  // OnDeactivate and OnDefocus with pausing and stopping.
  for (const Owned& each : std::vector(_runnableCaches)) each.runnable->Resume();
}

void State::OnDeactivate() {
  for (const Owned& each : std::vector(_runnableCaches)) each.runnable->Pause();
}

void State::OnDefocus() {
  // Taken out before Stop runs, so the loop is unaffected by runnables bound or unbound meanwhile.
  // Those not stoppable are let go without a stop, and none comes back on the next focus unless
  // bound again.
  const auto owned = std::move(_runnableCaches);
  _runnableCaches.clear();
  for (const Owned& each : owned) {
    if (each.stoppable) each.runnable->Stop(false);
  }
}

void State::OnDestruct() {}

}  // namespace kq
