#include <utility>

#include "kq/ulib/tween/tween_extends.h"
#include "kq/ulib/tween/tween_to_lua.h"
#include "platform/base/types/registry.h"

namespace kq::ulib {
namespace {

using base::Function;
using base::Value;
using X = TweenExtends;
using Self = TweenToLua&;
using Builder = base::ClassBuilder<TweenToLua>;

std::shared_ptr<TweenToLua> Back(Self self) { return base::Shared(&self); }

X::Timing TimingOf(double duration, const Value& ease, bool playback, Function onPlayback) {
  return {duration, TweenEase::FromValue(ease), playback, std::move(onPlayback)};
}

// What every timed member takes after its values.
constexpr std::string_view kTiming =
    "duration: number, ease: string|fun(time: number, begin: number, change: number, duration: "
    "number): number, playback: boolean, onPlayback: fun()";

// The names of a timed member: the values and then the timing.
std::string Timed(std::string_view values) {
  return std::string(values) + (values.empty() ? "" : ", ") + std::string(kTiming);
}

template <size_t>
using Coordinate = std::optional<double>;
template <size_t>
using Number = double;
// A whole number only, so that one fraction reaches the channel form of the same name.
template <size_t>
using Packed = int64_t;

// The four members of a family whose arguments are `Argument`s: optional coordinates, one plain
// number or a packed colour. `convert` turns them into the family's values (fractions for the
// colour forms).
template <template <size_t> class Argument, size_t... I, class Convert>
void AddForms(Builder& builder, const X::Family& family, std::array<std::string_view, 4> names,
              std::string_view values, std::string_view unit, std::index_sequence<I...>,
              Convert convert) {
  const X::Family* f = &family;
  for (const X::Form form : {X::Form::To, X::Form::By}) {
    builder
        .Method(names[static_cast<int>(form)],
                [f, form, convert](Self self, Argument<I>... values, double duration,
                                   const Value& ease, bool playback, Function onPlayback) {
                  X::Step(self.tween(), *f, form, convert(values...),
                          TimingOf(duration, ease, playback, std::move(onPlayback)));
                  return Back(self);
                },
                {nullptr, false, nullptr})  // ease, playback, onPlayback
        .Names(Timed(values))
        .Doc("A step that goes " + std::string(form == X::Form::To ? "to " : "by ") +
             std::string(values) + std::string(unit) +
             " in duration ms; ease is a curve's name in " +
             "kq.TweenEase or a function, and playback goes out and back, calling onPlayback at " +
             "the turn");
  }
  for (const X::Form form : {X::Form::SetTo, X::Form::SetBy}) {
    builder
        .Method(names[static_cast<int>(form)],
                [f, form, convert](Self self, Argument<I>... values) {
                  X::Step(self.tween(), *f, form, convert(values...));
                  return Back(self);
                })
        .Names(values)
        .Doc("A step that at once " + std::string(form == X::Form::SetTo ? "sets " : "adds ") +
             std::string(values) + std::string(unit));
  }
}

const auto kSame = [](auto... values) { return X::Values{values...}; };

void AddFamily(Builder& builder, const X::Family& family) {
  switch (family.values) {
    case 1:
      return AddForms<Number>(builder, family, family.members, family.names, "",
                              std::make_index_sequence<1>(), kSame);
    case 2:
      return AddForms<Coordinate>(builder, family, family.members, family.names,
                                  " (an absent one is not driven)", std::make_index_sequence<2>(),
                                  kSame);
    default:
      AddForms<Coordinate>(builder, family, family.members, family.names,
                           family.holders == X::Holders::Colors
                               ? " in 0..1 (an absent one is not driven)"
                               : " (an absent one is not driven)",
                           std::make_index_sequence<3>(), kSame);
  }
  if (family.holders != X::Holders::Colors) return;
  // A packed 0xRRGGBB under the same names, and channels of 0..255 under names of their own.
  AddForms<Packed>(builder, family, family.members, "color", " as a packed 0xRRGGBB",
                   std::make_index_sequence<1>(),
                   [](int64_t packed) { return X::FromPacked(packed); });
  AddForms<Coordinate>(builder, family,
                       {"ColorTo256", "ColorBy256", "ColorSetTo256", "ColorSetBy256"}, "r, g, b",
                       " in 0..255 (an absent one is not driven)", std::make_index_sequence<3>(),
                       [](auto... channels) { return X::From256(X::Values{channels...}); });
}

template <size_t... I>
void AddCurve(Builder& builder, const X::Curve& curve, std::index_sequence<I...>) {
  const X::Curve* c = &curve;
  const std::string_view point = sizeof...(I) == 2 ? "x, y" : "x, y, z";
  for (const bool isTo : {true, false}) {
    builder
        .Method(
            curve.begin[!isTo],
            [c](Self self, double duration, const Value& ease, bool playback, Function onPlayback) {
              X::Begin(self.tween(), *c, TimingOf(duration, ease, playback, std::move(onPlayback)));
              return Back(self);
            },
            {nullptr, false, nullptr})
        .Names(Timed(""))
        .Doc("Opens a curve that takes duration ms; its points follow, and its End closes it")
        .Method(curve.point[!isTo],
                [](Self self, Coordinate<I>... values) {
                  X::Point(self.tween(), X::Values{values...});
                  return Back(self);
                })
        .Names(point)
        .Doc("Adds a point of the open curve; an absent coordinate keeps its axis where it is")
        .Method(curve.end[!isTo], [c, isTo](Self self) {
          X::End(self.tween(), *c, isTo);
          return Back(self);
        });
  }
}

// A control member of the tween under the same name, giving back the wrapper.
template <class... Parameters>
auto Forward(kq::Tween& (kq::Tween::*operation)(Parameters...)) {
  return [operation](Self self, Parameters... arguments) {
    (self.tween().*operation)(std::forward<Parameters>(arguments)...);
    return Back(self);
  };
}

void AddControl(Builder& builder) {
  builder.Method("Pause", [](Self self) { return self.tween().Pause(), Back(self); })
      .Method("Resume", [](Self self) { return self.tween().Resume(), Back(self); })
      .Method("Stop",
              [](Self self, bool trigger, bool toEnd) {
                self.tween().Stop(trigger, toEnd);
                return Back(self);
              },
              {false, false})
      .Names("trigger, toEnd")
      .Doc("Stops for good: toEnd runs the rest at once, trigger calls the Finally handlers")
      .Method("Update",
              [](Self self, double time) { return self.tween().Update(time), Back(self); }, {0})
      .Names("time")
      .Doc("Advances by time ms")
      .Method("BeginConcurrent", Forward(&kq::Tween::BeginConcurrent))
      .Method("EndConcurrent", Forward(&kq::Tween::EndConcurrent))
      .Method("BeginSequence", Forward(&kq::Tween::BeginSequence))
      .Method("EndSequence", Forward(&kq::Tween::EndSequence))
      .Method("BeginLoop", Forward(&kq::Tween::BeginLoop), {0})
      .Names("count")
      .Doc("Repeats the steps up to EndLoop count times; 0 repeats them for ever")
      .Method("EndLoop", Forward(&kq::Tween::EndLoop))
      .Method("Value",
              [](Self self, Function onUpdate, double from, double to, double duration,
                 const Value& ease, bool playback, Function onPlayback) {
                self.tween().Value(std::move(onUpdate), from, to, duration, playback,
                                   TweenEase::FromValue(ease), std::move(onPlayback));
                return Back(self);
              },
              {nullptr, false, nullptr})
      .Names("onUpdate: fun(value: number), from, to, " + std::string(kTiming))
      .Doc("A step that calls onUpdate with a value going from from to to in duration ms")
      .Method("RateTo", Forward(&kq::Tween::RateTo))
      .Names("rate")
      .Method("RateBy", Forward(&kq::Tween::RateBy))
      .Names("rate")
      .Method("Sleep", Forward(&kq::Tween::Sleep))
      .Names("time")
      .Doc("A step that waits time ms")
      .Method("Frame", Forward(&kq::Tween::Frame), {1})
      .Names("count")
      .Doc("A step that waits count frames")
      .Method("Callback", Forward(&kq::Tween::Callback))
      .Names("handler: fun()")
      .Method("Finally", Forward(&kq::Tween::Finally))
      .Names("handler: fun()")
      .Doc("Called once the tween completes or is stopped with trigger");
}

}  // namespace

void DescribeTweens(base::Registry& types) {
  auto builder = types.Class<TweenToLua>("kq.ulib.TweenToLua");
  // What a sprite's Tween returns is wrapped as it is.
  builder
      .Static("New",
              [](const std::shared_ptr<kq::Tween>& tween) {
                return std::make_shared<TweenToLua>(tween);
              })
      .Names("tween")
      .Property("Tween", &TweenToLua::Wrapped)
      .Property("Rate", &TweenToLua::Rate, &TweenToLua::SetRate);
  AddControl(builder);
  for (const X::Family& family : X::Families()) AddFamily(builder, family);
  for (const X::Curve& curve : X::Curves()) {
    if (curve.axes == 2) {
      AddCurve(builder, curve, std::make_index_sequence<2>());
    } else {
      AddCurve(builder, curve, std::make_index_sequence<3>());
    }
  }
}

}  // namespace kq::ulib
