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
              std::index_sequence<I...>, Convert convert) {
  const X::Family* f = &family;
  for (const X::Form form : {X::Form::To, X::Form::By}) {
    builder.Method(names[static_cast<int>(form)],
                   [f, form, convert](Self self, Argument<I>... values, double duration,
                                      const Value& ease, bool playback, Function onPlayback) {
                     X::Step(self.tween(), *f, form, convert(values...),
                             TimingOf(duration, ease, playback, std::move(onPlayback)));
                     return Back(self);
                   },
                   {nullptr, false, nullptr});  // ease, playback, onPlayback
  }
  for (const X::Form form : {X::Form::SetTo, X::Form::SetBy}) {
    builder.Method(names[static_cast<int>(form)],
                   [f, form, convert](Self self, Argument<I>... values) {
                     X::Step(self.tween(), *f, form, convert(values...));
                     return Back(self);
                   });
  }
}

const auto kSame = [](auto... values) { return X::Values{values...}; };

void AddFamily(Builder& builder, const X::Family& family) {
  switch (family.values) {
    case 1:
      return AddForms<Number>(builder, family, family.members, std::make_index_sequence<1>(),
                              kSame);
    case 2:
      return AddForms<Coordinate>(builder, family, family.members, std::make_index_sequence<2>(),
                                  kSame);
    default:
      AddForms<Coordinate>(builder, family, family.members, std::make_index_sequence<3>(), kSame);
  }
  if (family.holders != X::Holders::Colors) return;
  // A packed 0xRRGGBB under the same names, and channels of 0..255 under names of their own.
  AddForms<Packed>(builder, family, family.members, std::make_index_sequence<1>(),
                   [](int64_t packed) { return X::FromPacked(packed); });
  AddForms<Coordinate>(builder, family,
                       {"ColorTo256", "ColorBy256", "ColorSetTo256", "ColorSetBy256"},
                       std::make_index_sequence<3>(),
                       [](auto... channels) { return X::From256(X::Values{channels...}); });
}

template <size_t... I>
void AddCurve(Builder& builder, const X::Curve& curve, std::index_sequence<I...>) {
  const X::Curve* c = &curve;
  for (const bool isTo : {true, false}) {
    builder
        .Method(
            curve.begin[!isTo],
            [c](Self self, double duration, const Value& ease, bool playback, Function onPlayback) {
              X::Begin(self.tween(), *c, TimingOf(duration, ease, playback, std::move(onPlayback)));
              return Back(self);
            },
            {nullptr, false, nullptr})
        .Method(curve.point[!isTo],
                [](Self self, Coordinate<I>... values) {
                  X::Point(self.tween(), X::Values{values...});
                  return Back(self);
                })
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
      .Method("Update",
              [](Self self, double time) { return self.tween().Update(time), Back(self); }, {0})
      .Method("BeginConcurrent", Forward(&kq::Tween::BeginConcurrent))
      .Method("EndConcurrent", Forward(&kq::Tween::EndConcurrent))
      .Method("BeginSequence", Forward(&kq::Tween::BeginSequence))
      .Method("EndSequence", Forward(&kq::Tween::EndSequence))
      .Method("BeginLoop", Forward(&kq::Tween::BeginLoop), {0})
      .Method("EndLoop", Forward(&kq::Tween::EndLoop))
      .Method("Value",
              [](Self self, Function onUpdate, double from, double to, double duration,
                 const Value& ease, bool playback, Function onPlayback) {
                self.tween().Value(std::move(onUpdate), from, to, duration, playback,
                                   TweenEase::FromValue(ease), std::move(onPlayback));
                return Back(self);
              },
              {nullptr, false, nullptr})
      .Method("RateTo", Forward(&kq::Tween::RateTo))
      .Method("RateBy", Forward(&kq::Tween::RateBy))
      .Method("Sleep", Forward(&kq::Tween::Sleep))
      .Method("Frame", Forward(&kq::Tween::Frame), {1})
      .Method("Callback", Forward(&kq::Tween::Callback))
      .Method("Finally", Forward(&kq::Tween::Finally));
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
