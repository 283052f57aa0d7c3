#include "kq/promise/promise.h"

#include "kq/log/logging.h"

namespace kq {
namespace detail {

std::string Describe(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& error) {
    return Util::ExceptionToString(error);
  } catch (...) {
    return "unknown failure";
  }
}

}  // namespace detail

namespace {

std::string FailureMessage(const base::AnyTask& task) {
  try {
    task.ThrowIfFailed();
  } catch (const std::exception& error) {
    return error.what();
  }
  return {};
}

// Task callbacks run on the thread that ends the task; kq state lives on the main thread.
void OnMainWhenDone(const base::AnyTask& task, std::function<void()> action) {
  task.OnDone([action = std::move(action)] {
    if (base::IsMainThread()) {
      action();
    } else {
      base::PostToMain(action);
    }
  });
}

}  // namespace

void PromiseBase::Settle(PromiseState state) {
  data.State = state;
  if (state == PromiseState::FULFILLED) {
    _settled.Succeed();
  } else {
    _settled.Fail(data.Reason.value_or("the promise was rejected"));
  }
  // A continuation added while these run sees a settled promise and runs at once.
  auto thens = std::move(_thens);
  _thens.clear();
  for (auto& then : thens) then();
}

void PromiseBase::Continue(std::function<void()> continuation) {
  if (IsPending()) {
    _thens.push_back(std::move(continuation));
  } else {
    continuation();
  }
}

void PromiseBase::Reject(kq::Reason reason) {
  if (!IsPending()) return;
  data.Reason = std::move(reason);
  if (data.Reason && _thens.empty()) Util::Error(*data.Reason);
  Settle(PromiseState::REJECTED);
}

std::shared_ptr<Promise<>> PromiseBase::Then(Callback onFulfilled, ReasonCallback onRejected) {
  auto next = std::make_shared<Promise<>>();
  Continue([weak = weak_from_this(), next, onFulfilled = std::move(onFulfilled),
            onRejected = std::move(onRejected)] {
    // Weak, so that a promise that never settles does not keep itself.
    auto self = std::static_pointer_cast<PromiseBase>(weak.lock());
    if (!self) return;
    try {
      if (self->IsFulfilled()) {
        if (onFulfilled) onFulfilled();
        next->Resolve();
      } else if (!onRejected) {
        next->Reject(self->Reason());
      } else {
        onRejected(self->Reason());
        next->Resolve();
      }
    } catch (...) {
      next->Reject(detail::Describe(std::current_exception()));
    }
  });
  return next;
}

std::shared_ptr<Promise<>> PromiseBase::Catch(ReasonCallback handler) {
  return Then(nullptr, [handler = std::move(handler)](const kq::Reason& reason) {
    if (!handler) return;
    try {
      handler(reason);
    } catch (...) {  // NOLINT(bugprone-empty-catch)
      // A failing catch handler ends the chain as a handled one does.
    }
  });
}

std::shared_ptr<Promise<>> PromiseBase::Anyway(const Callback& handler) {
  return Then(handler, [handler](const kq::Reason&) {
    if (handler) handler();
  });
}

std::shared_ptr<Promise<>> PromiseBase::All(const std::vector<Member>& members) {
  auto all = std::make_shared<Promise<>>();
  auto done = std::make_shared<size_t>(0);
  const size_t count = members.size();
  const auto countOne = [all, done, count] {
    if (++*done == count) all->Resolve();
  };
  for (const Member& member : members) {
    if (std::holds_alternative<std::nullptr_t>(member)) {
      ++*done;
    } else if (const auto* promise = std::get_if<std::shared_ptr<PromiseBase>>(&member)) {
      const auto& p = *promise;
      if (p->IsFulfilled()) {
        ++*done;
      } else if (p->IsRejected()) {
        all->Reject(p->Reason());
        break;
      } else {
        p->Then(countOne, [all](const kq::Reason& reason) { all->Reject(reason); })->Catch();
      }
    } else {
      const auto& task = std::get<base::AnyTask>(member);
      if (task.IsDone() && task.Failure()) {
        all->Reject(FailureMessage(task));
        break;
      }
      if (task.IsDone()) {
        ++*done;
      } else {
        OnMainWhenDone(task, [task, all, countOne] {
          if (task.Failure()) {
            all->Reject(FailureMessage(task));
          } else {
            countOne();
          }
        });
      }
    }
  }
  if (*done == count) all->Resolve();
  return all;
}

std::shared_ptr<Promise<>> PromiseBase::Race(const std::vector<Member>& members) {
  auto race = std::make_shared<Promise<>>();
  bool anyDone = false;
  for (const Member& member : members) {
    if (const auto* promise = std::get_if<std::shared_ptr<PromiseBase>>(&member)) {
      if ((*promise)->IsRejected()) {
        race->Reject((*promise)->Reason());
        return race;
      }
      anyDone |= (*promise)->IsFulfilled();
    } else if (const auto* task = std::get_if<base::AnyTask>(&member)) {
      if (task->IsDone() && task->Failure()) {
        race->Reject(FailureMessage(*task));
        return race;
      }
      anyDone |= task->IsDone();
    } else {
      throw base::ArgumentError("Race: a member is null");
    }
  }
  if (anyDone) {
    race->Resolve();
    return race;
  }
  for (const Member& member : members) {
    const auto* promise = std::get_if<std::shared_ptr<PromiseBase>>(&member);
    if (promise && dynamic_cast<Promise<>*>(promise->get())) {
      (*promise)
          ->Then([race] { race->Resolve(); },
                 [race](const kq::Reason& reason) { race->Reject(reason); })
          ->Catch();
      continue;
    }
    const base::AnyTask task = promise ? (*promise)->GetTask() : std::get<base::AnyTask>(member);
    OnMainWhenDone(task, [task, race] {
      if (task.Failure()) {
        race->Reject(FailureMessage(task));
      } else {
        race->Resolve();
      }
    });
  }
  return race;
}

}  // namespace kq
