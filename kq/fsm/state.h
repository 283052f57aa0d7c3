// A hierarchical state machine. A state is a node whose children are its sub-states, at most one of
// them current. It passes through three nested levels of life (constructed, focused, activated);
// entering or leaving a level carries on to the current sub-state, to the states bound to it and
// to the timers and tweens it owns. Application code derives from it and overrides the hooks. A
// hook may cancel the rest of its own transition by starting the opposite one. Main thread only.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kq/fsm/state_step.h"
#include "kq/node/node.h"
#include "kq/promise/runnable.h"
#include "kq/timer/timer.h"
#include "kq/tween/tween.h"

namespace kq {

class State : public Node {
 public:
  // Without an alias a state goes by its kq id.
  explicit State(const std::optional<std::string>& alias = std::nullopt);

  State& SetAlias(const std::optional<std::string>& alias);

  bool IsConstructed() const { return stateStep.IsConstructed; }
  bool IsFocused() const { return stateStep.IsFocused; }
  bool IsActivated() const { return stateStep.IsActivated; }
  const std::shared_ptr<State>& Current() const { return _current; }
  const std::vector<std::shared_ptr<State>>& StateBoundList() const { return _stateBoundList; }
  // The child of that alias, or null.
  std::shared_ptr<State> GetState(std::string_view alias) const;

  // Each enters the levels below first, then carries on to the current child.
  State& Construct(const base::List& args = {});
  State& Focus(const base::List& args = {});
  State& Activate(const base::List& args = {});
  // Each leaves the levels above first, starting with the current child.
  State& Deactivate();
  State& Defocus();
  // Also detaches and destructs every child, and unbinds and destructs every bound state.
  State& Destruct();

  // Leaves the current child for the child of that alias (none for a null or unknown alias) and
  // brings it to this state's level. Nothing while a transition forbids it, or when it is current.
  virtual State& ToState(std::optional<std::string_view> alias = std::nullopt,
                         const base::List& args = {});
  // Announces "e_complete" with the arguments; the parent then enters the next sibling, or after
  // the last one completes itself.
  State& FinishState(const base::List& args = {});

  // A bound state follows this state's level.
  State& BindState(const std::shared_ptr<State>& state);
  State& UnbindState(const State* state, bool defocusable = false);
  // An owned runnable runs only while this state is activated. A stoppable one is stopped, without
  // its completion callback, when this state loses its focus.
  State& BindRunnable(const std::shared_ptr<IRunnable>& runnable, bool stoppable = true);
  State& unbindRunnable(const IRunnable* runnable, bool pause = true, bool stop = true);

  // Timers and tweens owned by this state, as stoppable; null when no module answers. A tween
  // without targets is over this state.
  std::shared_ptr<Timer> Later(const base::Function& handler);
  std::shared_ptr<Timer> Delay(double time, const base::Function& handler);
  std::shared_ptr<Timer> Loop(const base::Function& onOnce, double interval = 0, int count = 0,
                              const base::Function& onComplete = nullptr);
  std::shared_ptr<kq::Tween> Tween(std::vector<base::Value> targets = {});

  // Only states are taken. The child is known by its alias at this moment.
  std::shared_ptr<Node> AddChildAt(const std::shared_ptr<Node>& child, int index) override;
  // The current child is defocused as it leaves.
  std::shared_ptr<Node> RemoveChildAt(int index) override;

  std::string Alias;

 protected:
  virtual void OnConstruct(const base::List& args);
  virtual void OnFocus(const base::List& args);
  // Resumes the owned runnables.
  virtual void OnActivate(const base::List& args);
  // Pauses them.
  virtual void OnDeactivate();
  // Stops the stoppable ones and forgets them all.
  virtual void OnDefocus();
  virtual void OnDestruct();
  // Enters the next sibling, or after the last one completes this state: children run in order.
  virtual void OnChildComplete(State& child, const base::List& args);

  StateStep stateStep;

 private:
  // One level of life: its flags, its hooks and how a bound state enters and leaves it.
  struct Level {
    bool StateStep::* reached;
    bool StateStep::* entering;
    bool StateStep::* leaving;
    void (State::*onEnter)(const base::List&);
    void (State::*onLeave)();
    State& (State::*enter)(const base::List&);
    State& (State::*leave)();
  };
  static const Level kConstructed, kFocused, kActivated;

  struct Owned {
    std::shared_ptr<IRunnable> runnable;
    bool stoppable;
  };

  // The steps of this state's own part of a transition; the callers take care of the current child.
  void Enter(const Level& level, const base::List& args);
  void Leave(const Level& level);
  void OnChildCompleteEvent(Event& event);
  // The current child, after a level was entered: a child that a hook entered meanwhile got its
  // own arguments, so it is brought to the level without these.
  template <class Enter>
  void CarryOn(const std::string& toStateID, bool reached, const base::List& args, Enter enter);
  template <class Runnable>
  std::shared_ptr<Runnable> Own(std::shared_ptr<Runnable> runnable);

  std::map<std::string, std::shared_ptr<State>, std::less<>> _aliasStateMap;
  std::string _toStateID;
  std::shared_ptr<State> _current;
  std::vector<std::shared_ptr<State>> _stateBoundList;
  std::vector<Owned> _runnableCaches;  // in binding order, with whether each is stoppable
};

}  // namespace kq
