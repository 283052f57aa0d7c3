#include "kq/fsm/state.h"
#include "kq/core/gid.h"
#include "kq/core/util.h"
#include "kq/event/event.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::List;
using base::Value;

namespace {

std::string heard;

// Notes each hook as "alias.hook(args)".
class Noted : public State {
 public:
  explicit Noted(std::string alias) : State(std::move(alias)) {}

  std::function<void(Noted&)> onActivate;  // runs inside the hook
  std::function<void(Noted&)> onConstruct;

 protected:
  void OnConstruct(const List& args) override {
    Note("construct", args);
    if (onConstruct) onConstruct(*this);
  }
  void OnFocus(const List& args) override { Note("focus", args); }
  void OnActivate(const List& args) override {
    Note("activate", args);
    State::OnActivate(args);
    if (onActivate) onActivate(*this);
  }
  void OnDeactivate() override {
    Note("deactivate", {});
    State::OnDeactivate();
  }
  void OnDefocus() override {
    Note("defocus", {});
    State::OnDefocus();
  }
  void OnDestruct() override { Note("destruct", {}); }

 private:
  void Note(const char* hook, const List& args) {
    heard += Alias + "." + hook;
    for (const Value& arg : args) heard += arg.ToString();
    heard += " ";
  }
};

class StateTest : public ProcessTest {
 protected:
  StateTest() {
    Util::Init();
    heard.clear();
    parent = std::make_shared<Noted>("p");
    for (const char* alias : {"a", "b", "c"}) parent->AddChild(std::make_shared<Noted>(alias));
  }

  std::shared_ptr<Noted> Child(std::string_view alias) {
    return std::static_pointer_cast<Noted>(parent->GetState(alias));
  }

  std::shared_ptr<Noted> parent;
};

TEST_F(StateTest, ToStateBringsTheChildToTheParentsLevel) {
  struct Case {
    std::function<void(State&)> level;
    std::string heard;
  } cases[] = {
      {[](State&) {}, ""},
      {[](State& s) { s.Construct(); }, "a.construct1 "},
      {[](State& s) { s.Focus(); }, "a.construct1 a.focus1 "},
      {[](State& s) { s.Activate(); }, "a.construct1 a.focus1 a.activate1 "},
  };
  for (const Case& each : cases) {
    auto p = std::make_shared<State>("p");
    auto a = std::make_shared<Noted>("a");
    p->AddChild(a);
    each.level(*p);
    heard.clear();
    p->ToState("a", {1});
    p->ToState("a", {2});  // already current
    EXPECT_EQ(heard, each.heard);
    EXPECT_EQ(p->Current(), a);
  }
}

TEST_F(StateTest, LevelsCascadeDownAndLeaveTheCurrentChildFirst) {
  parent->ToState("a");
  parent->Activate({7});
  EXPECT_EQ(heard, "p.construct7 a.construct7 p.focus7 a.focus7 p.activate7 a.activate7 ");
  heard.clear();
  parent->ToState("b", {8});
  EXPECT_EQ(heard, "a.deactivate a.defocus b.construct8 b.focus8 b.activate8 ");
  heard.clear();
  parent->Destruct();
  EXPECT_EQ(heard,
            "b.deactivate p.deactivate b.defocus p.defocus b.destruct a.destruct "
            "p.destruct ");  // a was constructed when it was current, c never was
  EXPECT_EQ(parent->NumChildren(), 0);
  EXPECT_EQ(parent->Current(), nullptr);
  EXPECT_FALSE(parent->IsConstructed());
  EXPECT_EQ(parent->GetState("a"), nullptr);
}

TEST_F(StateTest, ChildrenRunAsASequence) {
  std::string completed;
  parent->AddEventListener(GID::e_complete, EventHandler([&](Event& event) {
                             completed = event.Args->at(0).ToString();
                           }));
  parent->Activate();
  parent->ToState("a");
  heard.clear();
  Child("a")->FinishState({"x"});
  EXPECT_EQ(heard, "a.deactivate a.defocus b.constructx b.focusx b.activatex ");
  EXPECT_EQ(parent->Current(), Child("b"));
  Child("b")->FinishState({"y"});
  EXPECT_EQ(parent->Current(), Child("c"));
  EXPECT_EQ(completed, "");
  Child("c")->FinishState({"z"});
  EXPECT_EQ(parent->Current(), nullptr);
  EXPECT_EQ(completed, "z");
}

TEST_F(StateTest, AHookMayCancelTheRestOfItsTransition) {
  auto bound = std::make_shared<Noted>("bound");
  parent->BindState(bound);
  parent->onActivate = [](Noted& self) { self.Deactivate(); };
  parent->Activate();
  EXPECT_FALSE(parent->IsActivated());
  EXPECT_TRUE(parent->IsFocused());
  EXPECT_FALSE(bound->IsActivated());
  EXPECT_TRUE(bound->IsFocused());

  auto lone = std::make_shared<Noted>("lone");
  lone->onConstruct = [](Noted& self) { self.Destruct(); };
  lone->Construct();
  EXPECT_FALSE(lone->IsConstructed());
  lone->onConstruct = nullptr;
  lone->Construct();
  EXPECT_TRUE(lone->IsConstructed());
}

TEST_F(StateTest, FinishedTransitionsLeaveTheStateFreeToChange) {
  parent->Construct();
  parent->ToState("a");  // refused for ever if the constructing flag stayed
  EXPECT_EQ(parent->Current(), Child("a"));
  parent->Activate();
  parent->Defocus();
  parent->ToState("b");
  EXPECT_EQ(parent->Current(), Child("b"));
  EXPECT_TRUE(Child("b")->IsConstructed());
  EXPECT_FALSE(Child("b")->IsFocused());
}

TEST_F(StateTest, AChildEnteredFromTheParentsHookReachesTheParentsLevel) {
  parent->onActivate = [](Noted& self) { self.ToState("b", {5}); };
  parent->Activate({1});
  EXPECT_EQ(heard, "p.construct1 p.focus1 p.activate1 b.construct5 b.focus5 b.activate ");
  EXPECT_TRUE(Child("b")->IsActivated());
}

TEST_F(StateTest, BoundStatesFollowTheLevel) {
  auto bound = std::make_shared<Noted>("bound");
  parent->BindState(bound);
  EXPECT_FALSE(bound->IsConstructed());
  parent->Activate();
  EXPECT_TRUE(bound->IsActivated());
  parent->Deactivate();
  EXPECT_TRUE(bound->IsFocused() && !bound->IsActivated());

  auto late = std::make_shared<Noted>("late");
  parent->BindState(late);
  EXPECT_TRUE(late->IsFocused() && !late->IsActivated());
  parent->UnbindState(late.get(), true);
  EXPECT_FALSE(late->IsFocused());
  EXPECT_EQ(parent->StateBoundList().size(), 1);

  parent->Destruct();
  EXPECT_FALSE(bound->IsConstructed());
  EXPECT_TRUE(parent->StateBoundList().empty());
}

TEST_F(StateTest, RemovingTheCurrentChildDefocusesIt) {
  parent->Activate();
  parent->ToState("a");
  auto a = Child("a");
  a->RemoveSelf();
  EXPECT_EQ(parent->Current(), nullptr);
  EXPECT_FALSE(a->IsFocused());
  EXPECT_TRUE(a->IsConstructed());
  EXPECT_EQ(parent->GetState("a"), nullptr);
  EXPECT_EQ(parent->AddChild(std::make_shared<Node>()), nullptr);  // only states
  a->FinishState();  // no longer heard by the old parent
  EXPECT_EQ(parent->Current(), nullptr);
}

TEST_F(StateTest, OwnedTimersRunOnlyWhileTheStateIsActivated) {
  int fired = 0, completed = 0;
  auto timer = parent->Delay(100, base::Function([&] { ++fired; }));
  auto loop =
      parent->Loop(base::Function([&] { ++fired; }), 0, 0, base::Function([&] { ++completed; }));
  ASSERT_TRUE(timer && loop);  // the runnable itself
  EXPECT_TRUE(timer->IsPaused());
  Util::Notify(GID::nb_timer, 500.0);
  EXPECT_EQ(fired, 0);

  parent->Activate();
  EXPECT_FALSE(timer->IsPaused());
  Util::Notify(GID::nb_timer, 100.0);
  EXPECT_EQ(fired, 2);  // the delay and one loop step
  EXPECT_TRUE(timer->IsFulfilled());

  auto kept = std::make_shared<Timer>(0, 0, 1, nullptr, nullptr);
  parent->BindRunnable(kept, false);
  parent->Defocus();
  EXPECT_TRUE(loop->IsStopped() && loop->IsRejected());
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(kept->IsPaused() && !kept->IsStopped());
  Util::Notify(GID::nb_timer, 100.0);
  EXPECT_EQ(fired, 2);

  auto unbound = parent->Later(nullptr);
  parent->unbindRunnable(unbound.get());
  EXPECT_TRUE(unbound->IsStopped());
}

TEST_F(StateTest, OwnedTweensAreOverTheStateAndFollowItsLevel) {
  std::vector<double> values;
  int finished = 0;
  auto tween = parent->Tween();
  ASSERT_TRUE(tween);
  EXPECT_EQ(tween->Targets.at(0).GetObject(), parent.get());
  tween->Value(base::Function([&](double value) { values.push_back(value); }), 0, 10, 100)
      .Value(base::Function([&](double value) { values.push_back(value); }), 0, 10, 100)
      .Finally(base::Function([&] { ++finished; }));
  EXPECT_TRUE(tween->IsPaused());
  Util::Notify(GID::nb_timer, 50.0);
  EXPECT_TRUE(values.empty());

  parent->Activate();
  Util::Notify(GID::nb_timer, 50.0);
  EXPECT_EQ(values, std::vector<double>{5});
  parent->Deactivate();
  Util::Notify(GID::nb_timer, 50.0);
  EXPECT_EQ(values.size(), 1u);

  auto other = parent->Tween({Value(std::make_shared<ObjectEx>())});
  EXPECT_NE(other->Targets.at(0).GetObject(), parent.get());
  parent->Defocus();
  EXPECT_TRUE(tween->IsStopped() && tween->IsRejected());
  EXPECT_TRUE(other->IsStopped());
  EXPECT_EQ(finished, 0);
}

}  // namespace
