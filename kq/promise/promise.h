// Every long-running kq operation is a promise, settled once by its owner. Continuations run
// synchronously in registration order when it settles, or at once when it already has; each gives a
// new promise, so chains can be built. A promise can also be awaited: the wait resumes where it was
// made, and fails with the reason of a rejection. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/tasks/task.h"
#include "platform/base/types/value.h"

namespace kq {

enum class PromiseState : int32_t { PENDING = 0, FULFILLED = 1, REJECTED = 2 };

using Reason = std::optional<std::string>;

struct PromiseData {
  PromiseState State = PromiseState::PENDING;
  Reason Reason;

  bool IsPending() const { return State == PromiseState::PENDING; }
  bool IsFulfilled() const { return State == PromiseState::FULFILLED; }
  bool IsRejected() const { return State == PromiseState::REJECTED; }
};

template <class T = void>
class Promise;

// What both kinds of promise share: the state, the awaitable side and the continuations that take
// no value.
class PromiseBase : public base::Object {
 public:
  using Callback = std::function<void()>;
  using ReasonCallback = std::function<void(const Reason&)>;
  // A kq promise of either kind, any other task, or nothing.
  using Member = std::variant<std::nullptr_t, std::shared_ptr<PromiseBase>, base::AnyTask>;

  PromiseBase() = default;

  bool IsPending() const { return data.IsPending(); }
  bool IsFulfilled() const { return data.IsFulfilled(); }
  bool IsRejected() const { return data.IsRejected(); }
  const kq::Reason& Reason() const { return data.Reason; }

  // A reason with nobody to hear it is logged as an error; a rejection without one is silent.
  void Reject(kq::Reason reason = std::nullopt);

  // Resolved after onFulfilled returns, or after onRejected handles the rejection.
  std::shared_ptr<Promise<>> Then(Callback onFulfilled, ReasonCallback onRejected = nullptr);
  // Fulfilled whatever happens; the handler's failure is swallowed.
  std::shared_ptr<Promise<>> Catch(ReasonCallback handler = nullptr);
  // The handler runs on either outcome.
  std::shared_ptr<Promise<>> Anyway(const Callback& handler = nullptr);

  // Ends when the promise settles; fails with the reason when it is rejected.
  base::Task<> GetTask() const { return _settled.GetTask(); }
  auto operator co_await() const { return GetTask().operator co_await(); }

  // Fulfilled when every member is done, rejected by the first rejection.
  static std::shared_ptr<Promise<>> All(const std::vector<Member>& members);
  // Settled by the first member that settles. Members may not be null.
  static std::shared_ptr<Promise<>> Race(const std::vector<Member>& members);

 protected:
  // Records the outcome, ends the awaitable side and runs the continuations in order.
  void Settle(PromiseState state);
  // Runs now when settled, else when the promise settles.
  void Continue(std::function<void()> continuation);

  PromiseData data;

 private:
  std::vector<std::function<void()>> _thens;
  base::TaskSource<> _settled;
};

template <>
class Promise<void> : public PromiseBase {
 public:
  void Resolve() {
    if (IsPending()) Settle(PromiseState::FULFILLED);
  }
};

namespace detail {
// How a failure of a continuation becomes the rejection of its own promise.
std::string Describe(const std::exception_ptr& failure);
}  // namespace detail

// A promise with a payload. T is a handle type (a Value or a shared_ptr).
template <class T>
class Promise : public PromiseBase {
 public:
  using Mapping = std::function<T(const T&)>;
  using Recovery = std::function<T(const kq::Reason&)>;

  const T& Value() const { return _value; }

  void Resolve(T value = T()) {
    if (!IsPending()) return;
    _value = std::move(value);
    Settle(PromiseState::FULFILLED);
  }

  // The mapped value, or what onRejected makes of a rejection. A mapping that returns another
  // promise of a Value passes that promise's outcome on.
  std::shared_ptr<Promise> Then(Mapping onFulfilled, Recovery onRejected = nullptr) {
    auto next = std::make_shared<Promise>();
    Continue([weak = weak_from_this(), next, onFulfilled = std::move(onFulfilled),
              onRejected = std::move(onRejected)] {
      // Weak, so that a promise that never settles does not keep itself.
      auto self = std::static_pointer_cast<Promise>(weak.lock());
      if (!self) return;
      T result;
      try {
        if (self->IsFulfilled()) {
          if (!onFulfilled) return next->Resolve(self->_value);
          result = onFulfilled(self->_value);
        } else {
          if (!onRejected) return next->Reject(self->Reason());
          result = onRejected(self->Reason());
        }
      } catch (...) {
        return next->Reject(detail::Describe(std::current_exception()));
      }
      if (next->IsPending()) self->Adopt(next, std::move(result));
    });
    return next;
  }
  using PromiseBase::Then;

  // Fulfilled with what the handler makes of a rejection, or with an empty value.
  std::shared_ptr<Promise> Catch(Recovery handler) {
    return Then(Mapping(), Recovery([handler = std::move(handler)](const kq::Reason& reason) {
                  if (!handler) return T();
                  try {
                    return handler(reason);
                  } catch (...) {
                    return T();
                  }
                }));
  }
  using PromiseBase::Catch;

  base::Task<T> GetValueTask() const { return Awaited(base::Shared(this)); }
  auto operator co_await() const { return GetValueTask().operator co_await(); }

 private:
  static base::Task<T> Awaited(std::shared_ptr<const Promise> self) {
    co_await self->GetTask();
    co_return self->_value;
  }

  void Adopt(const std::shared_ptr<Promise>& next, T result) {
    if constexpr (std::is_same_v<T, base::Value>) {
      if (auto* inner = result.template ObjectIf<Promise>()) {
        // The rejection goes on by failing inside the continuation, as if it were the mapping's.
        inner->Then(Mapping([next](const T& value) { return next->Resolve(value), value; }),
                    Recovery([next](const kq::Reason& reason) -> T {
                      next->Reject(reason);
                      throw base::Error(reason.value_or("the promise was rejected"));
                    }));
        return;
      }
      if (auto* inner = result.template ObjectIf<Promise<>>()) {
        inner->PromiseBase::Then([next, value = _value] { next->Resolve(value); },
                                 [next](const kq::Reason& reason) { next->Reject(reason); });
        return;
      }
    }
    next->Resolve(std::move(result));
  }

  T _value{};
};

}  // namespace kq
