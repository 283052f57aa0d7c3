/*
 * Describes events, waits, dispatchers and signals to the type registry, which makes them
 * available to scripts. Many of the methods go through small lambdas that turn script arguments
 * into what the C++ calls take: trailing values become a list, a missing type becomes every type,
 * and a shared wait becomes a plain pointer. DescribeEvents is the way in; it describes the event
 * itself and then calls the three helpers.
 */
#include "kq/event/event.h"
#include "kq/event/event_dispatcher.h"
#include "kq/event/signal.h"
#include "platform/base/types/registry.h"

namespace kq {
namespace {

using base::Args;
using base::Function;

// The list holds its own elements, so a listener can keep it as its cache after the script's call
// has returned.
base::List Listed(Args args) { return base::List(args.begin(), args.end()); }

// Scripts hear the event itself; the promise that Then gives settles after the callback.
void DescribeWaits(base::Registry& types) {
  types.Class<EventPromise, PromiseBase>("kq.EventPromise")
      .Property("Value", &EventPromise::Value)
      .Method("Then",
              [](EventPromise& self, const Function& onFulfilled, const Function& onRejected) {
                // Stays empty when the script gave no rejection handler, so that no wrapper around
                // an empty function is passed on.
                PromiseBase::ReasonCallback recover;
                if (onRejected)
                  recover = [onRejected](const Reason& reason) { onRejected(reason); };
                // Weak, so that a wait that never comes does not keep itself.
                const std::weak_ptr<EventPromise> weak = base::Shared(&self);
                // The base class's version is named explicitly. Its fulfilment callback takes no
                // value, so the lambda reads the event from the promise itself.
                return self.PromiseBase::Then(
                    [weak, onFulfilled] {
                      // The lock holds the promise while the handler runs. Without a handler, or
                      // once the promise has gone, the callback does nothing.
                      const auto promise = weak.lock();
                      if (onFulfilled && promise) onFulfilled(promise->Value());
                    },
                    std::move(recover));
              })
      .Names("onFulfilled: fun(event: kq.Event), onRejected: fun(reason: any)")
      .Method("Catch",
              [](EventPromise& self, const Function& handler) {
                // As in Then, a missing handler is passed on as an empty callback.
                PromiseBase::ReasonCallback recover;
                if (handler) recover = [handler](const Reason& reason) { handler(reason); };
                return self.PromiseBase::Catch(std::move(recover));
              })
      .Names("handler: fun(reason: any)");
}

// The lambdas that add and remove return the dispatcher, so that scripts can chain calls. Dispatch
// is described twice: given a type and values it returns whether a listener prevented the default,
// while given an event it returns nothing and the script reads the event's own flags.
void DescribeDispatcher(base::Registry& types) {
  using Self = EventDispatcher&;
  types.Class<EventDispatcher, ObjectEx>("kq.EventDispatcher")
      .Constructor<base::Value>({nullptr})
      .Names("target")
      .Method("AddEventListener",
              [](Self self, const std::string& type, const Function& handler, Args cache) -> Self {
                // After adding a handler for a type with the values 1 and 2, a dispatch of that
                // type with 3 shows the handler 1, 2, 3.
                return self.AddEventListener(type, handler, Listed(cache));
              })
      .Names("type, handler: fun(event: kq.Event), ...: any")
      .Doc("The values after the handler come first in the event's Args")
      .Method("Once",
              [](Self self, const std::string& type, const Function& handler, Args cache) -> Self {
                return self.Once(type, handler, Listed(cache));
              })
      .Names("type, handler: fun(event: kq.Event), ...: any")
      .Method(
          "RemoveEventListener",
          [](Self self, const std::optional<std::string>& type, const Function& handler) -> Self {
            // Leaving out an argument widens the removal: without a handler all listeners of the
            // type go, and without a type the handler goes from every type.
            return self.RemoveEventListener(TypeOrAll(type), handler);
          })
      .Names("type, handler: fun(event: kq.Event)")
      .Method(
          "HasEventListener",
          [](const EventDispatcher& self, const std::optional<std::string>& type,
             const Function& handler) { return self.HasEventListener(TypeOrAll(type), handler); })
      .Names("type, handler: fun(event: kq.Event)")
      .Method("Wait", &EventDispatcher::Wait)
      .Names("type")
      .Method("RemoveWait",
              [](Self self, const std::optional<std::string>& type,
                 const std::shared_ptr<EventPromise>& wait) -> Self {
                // A missing wait arrives as a null pointer and so takes every wait of the type.
                // Those taken out are rejected, so a script's onRejected is how it learns of the
                // removal.
                return self.RemoveWait(TypeOrAll(type), wait.get());
              })
      .Names("type, wait")
      .Method("HasWait",
              [](const EventDispatcher& self, const std::optional<std::string>& type,
                 const std::shared_ptr<EventPromise>& wait) {
                // With neither argument this asks whether anything at all is being waited for.
                return self.HasWait(TypeOrAll(type), wait.get());
              })
      .Names("type, wait")
      .Method("Dispatch", [](Self self, const std::string& type,
                             Args args) { return self.Dispatch(type, Listed(args)); })
      .Names("type")
      .Method("Dispatch",
              [](Self self, const std::shared_ptr<Event>& event) { self.Dispatch(event); })
      .Names("event");
}

// Offers the dispatcher's calls without the type argument, with Trigger in place of Dispatch.
void DescribeSignal(base::Registry& types) {
  using Self = Signal&;
  types.Class<Signal, ObjectEx>("kq.Signal")
      .Constructor<base::Value>({nullptr})
      .Names("target")
      .Property("Target", &Signal::Target)
      .Method("AddListener",
              [](Self self, const Function& handler, Args cache) -> Self {
                return self.AddListener(handler, Listed(cache));
              })
      .Names("handler: fun(event: kq.Event), ...: any")
      .Doc("The values after the handler come first in the event's Args")
      .Method("Once",
              [](Self self, const Function& handler, Args cache) -> Self {
                return self.Once(handler, Listed(cache));
              })
      .Names("handler: fun(event: kq.Event)")
      .Method(
          "RemoveListener",
          [](Self self, const Function& handler) -> Self { return self.RemoveListener(handler); })
      .Names("handler: fun(event: kq.Event)")
      .Method("HasListener",
              [](const Signal& self, const Function& handler) { return self.HasListener(handler); })
      .Names("handler: fun(event: kq.Event)")
      .Method("Wait", &Signal::Wait)
      .Method("RemoveWait",
              [](Self self, const std::shared_ptr<EventPromise>& wait) -> Self {
                // The shared pointer parameter holds the wait until the call returns, so the plain
                // pointer stays valid throughout.
                return self.RemoveWait(wait.get());
              })
      .Names("wait")
      .Method("HasWait",
              [](const Signal& self, const std::shared_ptr<EventPromise>& wait) {
                return self.HasWait(wait.get());
              })
      .Names("wait")
      .Method("Trigger", [](Self self, Args args) { return self.Trigger(Listed(args)); });
}

}  // namespace

void DescribeEvents(base::Registry& types) {
  types.Extend<ObjectEx>().Constructor<>().Method("ToString", &ObjectEx::ToString);
  // The defaults stand for no target, no type, bubbling and no arguments. A script that means to
  // dispatch its own event has to give a type: without one a dispatcher sets `CurrentTarget` and
  // returns before any wait or listener is reached.
  types.Class<Event>("kq.Event")
      .Constructor<base::Value, std::optional<std::string>, bool, std::optional<base::List>>(
          {nullptr, nullptr, true, nullptr})
      .Names("target, type, bubble, args")
      .StateField("Target", &Event::Target)
      .StateField("Type", &Event::Type)
      .StateField("Args", &Event::Args)
      .StateField("CurrentTarget", &Event::CurrentTarget)
      .Property("IsStopBubble", &Event::IsStopBubble)
      .Property("IsStopImmediate", &Event::IsStopImmediate)
      .Property("IsPreventDefault", &Event::IsPreventDefault)
      .Method("StopBubble", &Event::StopBubble)
      .Method("StopImmediate", &Event::StopImmediate)
      .Method("PreventDefault", &Event::PreventDefault)
      .Method("ToString", &Event::ToString);
  DescribeWaits(types);
  DescribeDispatcher(types);
  DescribeSignal(types);
}

}  // namespace kq
