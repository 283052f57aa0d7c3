#include "kq/promise/promise.h"
#include "platform/base/types/registry.h"

namespace kq {
namespace {

using base::Function;

PromiseBase::Callback Plain(const Function& function) {
  if (!function) return nullptr;
  return [function] { function(); };
}

PromiseBase::ReasonCallback WithReason(const Function& function) {
  if (!function) return nullptr;
  return [function](const Reason& reason) { function(reason); };
}

std::vector<PromiseBase::Member> Members(const std::vector<std::shared_ptr<PromiseBase>>& list) {
  return {list.begin(), list.end()};
}

using ValuePromise = Promise<base::Value>;

}  // namespace

void DescribePromise(base::Registry& types) {
  types.Enum<PromiseState>("kq.PromiseState", {{"PENDING", PromiseState::PENDING},
                                               {"FULFILLED", PromiseState::FULFILLED},
                                               {"REJECTED", PromiseState::REJECTED}});
  types.Class<PromiseBase>("kq.PromiseBase")
      .Property("IsPending", &PromiseBase::IsPending)
      .Property("IsFulfilled", &PromiseBase::IsFulfilled)
      .Property("IsRejected", &PromiseBase::IsRejected)
      .Property("Reason", &PromiseBase::Reason)
      .Method("Reject", &PromiseBase::Reject, {nullptr})
      .Names("reason")
      .Method("Anyway", [](PromiseBase& self,
                           const Function& handler) { return self.Anyway(Plain(handler)); })
      .Names("handler: fun()")
      .Static("All",
              [](const std::vector<std::shared_ptr<PromiseBase>>& list) {
                return PromiseBase::All(Members(list));
              })
      .Names("list")
      .Static("Race",
              [](const std::vector<std::shared_ptr<PromiseBase>>& list) {
                return PromiseBase::Race(Members(list));
              })
      .Names("list");
  types.Class<Promise<>, PromiseBase>("kq.Promise")
      .Constructor<>()
      .Method("Resolve", &Promise<>::Resolve)
      .Method("Then",
              [](Promise<>& self, const Function& onFulfilled, const Function& onRejected) {
                return self.Then(Plain(onFulfilled), WithReason(onRejected));
              })
      .Names("onFulfilled: fun(), onRejected: fun(reason: any)")
      .Method("Catch", [](Promise<>& self,
                          const Function& handler) { return self.Catch(WithReason(handler)); })
      .Names("handler: fun(reason: any)");
  // Scripts map values: what a continuation returns fulfils the next promise, and a promise that it
  // returns passes its outcome on.
  types.Class<ValuePromise, PromiseBase>("kq.ValuePromise")
      .Constructor<>()
      .Property("Value", &ValuePromise::Value)
      .Method("Resolve", &ValuePromise::Resolve, {nullptr})
      .Names("value")
      .Method("Then",
              [](ValuePromise& self, const Function& onFulfilled, const Function& onRejected) {
                ValuePromise::Mapping map;
                ValuePromise::Recovery recover;
                if (onFulfilled)
                  map = [onFulfilled](const base::Value& v) { return onFulfilled(v); };
                if (onRejected) recover = [onRejected](const Reason& r) { return onRejected(r); };
                return self.Then(std::move(map), std::move(recover));
              })
      .Names("onFulfilled: fun(value: any), onRejected: fun(reason: any)")
      .Method("Catch",
              [](ValuePromise& self, const Function& handler) {
                ValuePromise::Recovery recover;
                if (handler) recover = [handler](const Reason& reason) { return handler(reason); };
                return self.Catch(std::move(recover));
              })
      .Names("handler: fun(reason: any)");
}

}  // namespace kq
