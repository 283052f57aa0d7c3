// Named steps for the members that screens animate, added to a kq tween: positions, rotations and
// scales of transforms, the rectangle members of layout rectangles, alpha, colour and fill amount.
// Each step first widens the tween's targets to the components that hold its members (a tween made
// over a scene object or any of its components reaches its transform, layout rectangle, canvas
// group, graphic, materials or image), then appends an ordinary step over the engine's member
// paths. Curves along a Bezier path are described point by point between a begin and an end.
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "kq/tween/tween.h"

namespace kq::ulib {

class TweenBezierInfo;

// How a timed step runs.
struct TweenTiming {
  double duration = 0;  // ms
  EaseHandler ease;     // null is Linear
  bool playback = false;
  base::Function onPlayback;
};

class TweenExtends {
 public:
  // The four members of every family, in this order.
  enum class Form { To, By, SetTo, SetBy };
  // What a family's step drives, and so which targets it adds first.
  enum class Holders { Transforms, RectTransforms, Alpha, Colors, Images };

  struct Family {
    std::string_view name;
    std::array<std::string_view, 4> members;  // by Form
    std::array<std::string_view, 3> paths;    // the values' paths in order; empty past the last
    Holders holders;
    size_t values;  // how many values its members take: one for alpha, whatever its two paths
    std::string_view names;  // of those values, as scripts pass them: "x, y, z"
  };
  // Every family, each once.
  static std::span<const Family> Families();
  static const Family& FamilyNamed(std::string_view name);

  // A curve over the position, local position or anchored position: its To and By members.
  struct Curve {
    std::string_view name;
    std::array<std::string_view, 2> begin, point, end;  // To, By
    std::array<std::string_view, 3> paths;
    size_t axes;
  };
  static std::span<const Curve> Curves();

  // Up to three values, in the family's path order; an absent one is not driven.
  using Values = std::array<std::optional<double>, 3>;
  using Timing = TweenTiming;

  // The family's step in that form. SetTo and SetBy ignore the timing.
  static Tween& Step(Tween& tween, const Family& family, Form form, const Values& values,
                     Timing timing = {});
  // 0xRRGGBB, higher bits ignored, as fractions of 255.
  static Values FromPacked(int64_t color);
  // Channels of 0..255 as fractions; an absent one stays absent.
  static Values From256(const Values& channels);

  // The Bezier definition: raise "there is bezier no end" when one is open already, and "there is
  // no bezier begin" when a point or end comes without one.
  static Tween& Begin(Tween& tween, const Curve& curve, Timing timing);
  static Tween& Point(Tween& tween, const Values& values);
  static Tween& End(Tween& tween, const Curve& curve, bool isTo);
  // The tween's open definition, or null.
  static std::shared_ptr<TweenBezierInfo> OpenCurve(const Tween& tween);

  // Each adds what the tween's targets lead to, once, and keeps the targets it had.
  static void CheckTransformTargets(Tween& tween);
  static void CheckRectTransformTargets(Tween& tween);
  static void CheckImageTargets(Tween& tween);
  // Whether any target led to a canvas group.
  static bool CheckAlphaTargets(Tween& tween);
  // Whether any target led to a graphic, or to the materials of a renderer.
  static bool CheckColorTargets(Tween& tween);
  // The paths whose value is present, with their values.
  static TweenProperties CheckPropertiesMap(std::span<const std::string_view> paths,
                                            const Values& values);
};

}  // namespace kq::ulib
