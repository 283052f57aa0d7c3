/*
 * Registers the tween class and two helper functions with the type registry, so that scripts can
 * build and drive tweens. Builder methods are wrapped to return the tween as a shared pointer,
 * which is what lets a script chain them. Timed moves take a detour: the script's table is sorted
 * into one of three property forms, which selects the C++ overload, and the ease is converted from
 * a script value.
 */
#include "kq/tween/tween.h"
#include "platform/base/types/registry.h"

namespace kq {
namespace {

using base::Function;
using base::Value;

// Builder methods return a reference, while scripts are handed a shared pointer to the same tween.
std::shared_ptr<Tween> Self(Tween& tween) { return base::Shared(&tween); }

// A script's properties: a table of paths to numbers, to lists of numbers (Bezier curves), or to
// either. Each form becomes the step of its own kind.
template <class Add>
std::shared_ptr<Tween> AddTimed(Tween& self, const Value& properties, Add add) {
  // Filled side by side, since the right form is known only after the last entry. The mix gets
  // every entry: a table with x as 100 and y as a list of 0 and 50 leaves one entry in plain, one
  // in bezier and both in mix, so the mix is used.
  TweenProperties plain;
  TweenBezierProperties bezier;
  TweenMixProperties mix;
  for (const auto& [path, value] : properties.As<base::Map>()) {
    if (value.IsNumber()) {
      plain.emplace(path, value.As<double>());
      mix.emplace(path, value.As<double>());
    } else if (value.Fits<std::vector<double>>()) {
      bezier.emplace(path, value.As<std::vector<double>>());
      mix.emplace(path, value.As<std::vector<double>>());
    } else {
      // Thrown before add is called, so a table with one bad value leaves the tween without a new
      // step.
      throw base::ArgumentError("the value of '" + path + "' is neither a number nor a list of " +
                                "numbers");
    }
  }
  // An empty table ends here too and adds a plain step with no properties.
  if (bezier.empty()) {
    add(std::move(plain));
  } else if (plain.empty()) {
    add(std::move(bezier));
  } else {
    add(std::move(mix));
  }
  return Self(self);
}

// Makes the script method for To or By, chosen at compile time.
template <bool isTo>
auto TimedMethod() {
  return [](Tween& self, const Value& properties, double duration, bool playback, const Value& ease,
            Function onPlayback) {
    // The lambda is generic because AddTimed may call it with any of the three forms, and the type
    // of the form picks the overload of To or By. The ease is converted inside it, hence after the
    // table has been checked.
    return AddTimed(self, properties, [&](auto form) {
      if constexpr (isTo) {
        self.To(std::move(form), duration, playback, TweenEase::FromValue(ease), onPlayback);
      } else {
        self.By(std::move(form), duration, playback, TweenEase::FromValue(ease), onPlayback);
      }
    });
  };
}

// A builder method that the script reaches under the same name and chains.
template <class... Parameters>
auto Chained(Tween& (Tween::*method)(Parameters...)) {
  // The parameter types are deduced from the member pointer, which works for methods with a single
  // overload. To and By have three each and go through TimedMethod instead.
  return [method](Tween& self, Parameters... arguments) {
    return Self((self.*method)(std::forward<Parameters>(arguments)...));
  };
}

}  // namespace

// The braced lists are defaults for the last parameters: for To they cover playback, ease and
// onPlayback, so a script must give properties and duration. A tween made through the constructor
// is not put in the module's list, unlike one from Util.Tween, so no tick of the module advances
// it and the script has to call Update.
void DescribeTween(base::Registry& types) {
  types.Class<Tween, Promise<>>("kq.Tween")
      .Constructor<std::vector<Value>>({base::List()})
      .Names("targets")
      .Field("Rate", &Tween::Rate)
      .Property("Targets", &Tween::Targets)
      .Property("StepIndex", &Tween::StepIndex)
      .Property("IsPaused", &Tween::IsPaused)
      .Property("IsStopped", &Tween::IsStopped)
      .Property("IsFinished", &Tween::IsFinished)
      .Method("To", TimedMethod<true>(), {false, nullptr, nullptr})
      .Names(
          "properties: table<string, number|number[]>, duration, playback, ease: string|fun(time: "
          "number, begin: number, change: number, duration: number): number, onPlayback: fun()")
      .Doc(
          "A step to the values of the property paths in duration ms; a list of numbers is a curve")
      .Method("By", TimedMethod<false>(), {false, nullptr, nullptr})
      .Names(
          "properties: table<string, number|number[]>, duration, playback, ease: string|fun(time: "
          "number, begin: number, change: number, duration: number): number, onPlayback: fun()")
      .Doc(
          "A step by the values of the property paths in duration ms; a list of numbers is a curve")
      .Method("SetTo", Chained(&Tween::SetTo))
      .Names("properties")
      .Method("SetBy", Chained(&Tween::SetBy))
      .Names("properties")
      .Method("RateTo", Chained(&Tween::RateTo))
      .Names("rate")
      .Method("RateBy", Chained(&Tween::RateBy))
      .Names("rate")
      .Method("Sleep", Chained(&Tween::Sleep))
      .Names("time")
      .Doc("A step that waits time ms")
      .Method("Frame", Chained(&Tween::Frame), {1})
      .Names("count")
      .Doc("A step that waits count frames")
      .Method("Callback", Chained(&Tween::Callback))
      .Names("handler: fun()")
      .Method("Value",
              [](Tween& self, Function onUpdate, double from, double to, double duration,
                 bool playback, const Value& ease, Function onPlayback) {
                // Not made with Chained, because the ease arrives as a script value and must
                // become an EaseHandler first.
                return Self(self.Value(std::move(onUpdate), from, to, duration, playback,
                                       TweenEase::FromValue(ease), std::move(onPlayback)));
              },
              {false, nullptr, nullptr})
      .Names(
          "onUpdate: fun(value: number), from, to, duration, playback, ease: string|fun(time: "
          "number, begin: number, change: number, duration: number): number, onPlayback: fun()")
      .Doc("A step that calls onUpdate with a value going from from to to in duration ms")
      .Method("Finally", Chained(&Tween::Finally))
      .Names("handler: fun()")
      .Method("BeginLoop", Chained(&Tween::BeginLoop), {0})
      .Names("count")
      .Doc("Repeats the steps up to EndLoop count times; 0 repeats them for ever")
      .Method("EndLoop", Chained(&Tween::EndLoop))
      .Method("BeginConcurrent", Chained(&Tween::BeginConcurrent))
      .Method("EndConcurrent", Chained(&Tween::EndConcurrent))
      .Method("BeginSequence", Chained(&Tween::BeginSequence))
      .Method("EndSequence", Chained(&Tween::EndSequence))
      .Method("Update", [](Tween& self, double time) { return Self(self.Update(time)); }, {0})
      .Names("time")
      .Doc("Advances by time ms")
      .Method("Pause", [](Tween& self) { return Self(self.Pause()); })
      .Method("Resume", [](Tween& self) { return Self(self.Resume()); })
      .Method("Stop",
              [](Tween& self, bool trigger, bool toEnd) { return Self(self.Stop(trigger, toEnd)); },
              {false, false})
      .Names("trigger, toEnd");
  types.Statics("kq.Util")
      .Static("Tween",
              [](base::Args targets) {
                // Gathers any number of arguments into one vector, which selects the overload that
                // asks the module and not the variadic template, whose constraint rules out a lone
                // vector.
                return Util::Tween(std::vector<Value>(targets.begin(), targets.end()));
              })
      .Names("...: any")
      .Doc("A new tween over the targets")
      .Static("Bezier",
              [](double percent, const std::vector<double>& values) {
                // The list is taken as a vector, which stays alive for the call, while
                // Util::Bezier merely views it through a span.
                return Util::Bezier(percent, values);
              })
      .Names("percent, values");
}

}  // namespace kq
