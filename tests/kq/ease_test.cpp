/*
 * Checks the easing curves against known numbers, the dotted paths that lead a tween from an
 * object to one of its members, and both as scripts meet them. The curve test walks a table and
 * looks its functions up by name. The path tests share a fixture whose probe object is described
 * to the type registry, parse a key against it and then read or write through the resulting chain
 * of links. Their writes are checked on the probe itself, so a value that stayed in a link's own
 * copy would not pass.
 */
#include "kq/ease/tween_ease.h"
#include "kq/ease/tween_info.h"
#include "kq/kq_library.h"
#include "platform/base/data/vectors.h"
#include "platform/base/types/registry.h"
#include "platform/script/state.h"
#include "tests/support/process_test.h"

using namespace kq;
using base::Value;

namespace {

// Both values belong to a curve that begins at 1 and changes by 2 over a duration of 2, so it ends
// at 3. Linear at 0.6 gives 1 + 2 * 0.3 = 1.6, and QuadraticIn gives 1 + 2 * 0.3 * 0.3 = 1.18.
struct EaseCase {
  const char* name;
  double early;  // at 0.6 of a duration of 2
  double late;   // at 1.5
};

// Worked out apart from the code, from the textbook forms of the curves.
constexpr EaseCase kEases[] = {
    {"Linear", 1.6, 2.5},
    {"QuadraticIn", 1.18, 2.125},
    {"QuadraticOut", 2.02, 2.875},
    {"QuadraticInOut", 1.36, 2.75},
    {"CubicIn", 1.054, 1.84375},
    {"CubicOut", 2.314, 2.96875},
    {"CubicInOut", 1.216, 2.875},
    {"QuarticIn", 1.0162, 1.6328125},
    {"QuarticOut", 2.5198, 2.9921875},
    {"QuarticInOut", 1.1296, 2.9375},
    {"QuinticIn", 1.00486, 1.474609375},
    {"QuinticOut", 2.66386, 2.998046875},
    {"QuinticInOut", 1.07776, 2.96875},
    {"SineIn", 1.2179869516232642, 2.2346331352698203},
    {"SineOut", 1.9079809994790935, 2.8477590650225735},
    {"SineInOut", 1.4122147477075269, 2.7071067811865475},
    {"ExponentialIn", 1.015625, 1.3535533905932737},
    {"ExponentialOut", 2.75, 2.98895145654396},
    {"ExponentialInOut", 1.0625, 2.96875},
    {"CircularIn", 1.0921215971661087, 1.6771243444677046},
    {"CircularOut", 2.4282856857085697, 2.9364916731037085},
    {"CircularInOut", 1.2, 2.8660254037844384},
    {"BackIn", 0.8396009140014649, 1.3651806116104126},
    {"BackOut", 2.814264533996582, 3.128273129463196},
    {"BackInOut", 0.8423330273873216, 3.199363691504061},
    {"ElasticIn", 0.9921875, 1.176776695296637},
    {"ElasticOut", 2.75, 3.01104854345604},
    {"ElasticInOut", 1.0478777776949362, 2.976061111152532},
    {"BounceIn", 1.13875, 2.0546875},
    {"BounceOut", 2.36125, 2.9453125},
    {"BounceInOut", 1.09, 2.765625},
};

TEST(EaseTest, EveryCurveRunsFromBeginToEndThroughKnownValues) {
  // Linear and ten families of In, Out and InOut make 31; the count keeps a lost row from going
  // unnoticed.
  EXPECT_EQ(std::size(kEases), 31u);
  for (const EaseCase& ease : kEases) {
    SCOPED_TRACE(ease.name);
    const base::ease::Curve curve = TweenEase::Find(ease.name);
    // An assertion, since the next lines call through the pointer.
    ASSERT_NE(curve, nullptr);
    EXPECT_DOUBLE_EQ(curve(0, 1, 2, 2), 1);
    EXPECT_DOUBLE_EQ(curve(2, 1, 2, 2), 3);
    EXPECT_NEAR(curve(0.6, 1, 2, 2), ease.early, 1e-12);
    EXPECT_NEAR(curve(1.5, 1, 2, 2), ease.late, 1e-12);
  }
  // 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975: the curve first runs below its start. The
  // tolerance is wider here because the constant has only a float's precision.
  EXPECT_NEAR(TweenEase::BackIn(0.5, 0, 1, 1), -0.0876975, 1e-7);
  EXPECT_EQ(TweenEase::BounceOut(0.5, 0, 1, 1), 0.765625);
  EXPECT_EQ(TweenEase::ElasticOut(1, 0, 1, 1), 1);
  // The float widened to double differs from the double 1.70158, so the cast is part of the
  // expected value.
  EXPECT_EQ(TweenEase::BACK, static_cast<double>(1.70158f));
  // A family's name without its In or Out finds nothing, and Find answers that with null instead
  // of throwing.
  EXPECT_EQ(TweenEase::Find("Quadratic"), nullptr);
}

// A tween target with each kind of member a path can reach.
class Probe : public base::Object {
 public:
  float X() const { return _x; }
  void SetX(float x) {
    _x = x;
    // Lets a test tell that one write through a path calls the setter once.
    ++writes;
  }
  // Returns a copy, so changing a component of the result does not reach the probe until
  // SetPosition is called with the whole vector.
  base::Vector3 Position() const { return _position; }
  void SetPosition(base::Vector3 position) { _position = position; }
  float GetAlpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = alpha; }

  int count = 0;
  std::shared_ptr<Probe> child;
  int writes = 0;

 private:
  float _x = 0;
  base::Vector3 _position;
  float _alpha = 1;
};

// Offers one member of each sort: properties with a setter, worldPosition without one, plain
// fields, and the pair GetAlpha and SetAlpha, which the path "alpha" reaches although no member
// has that name.
void DescribeProbe(base::Registry& types) {
  types.Class<Probe>("Test.PathProbe")
      .Constructor<>()
      .Property("x", &Probe::X, &Probe::SetX)
      .Property("position", &Probe::Position, &Probe::SetPosition)
      .Property("worldPosition", &Probe::Position)
      .Field("count", &Probe::count)
      .Field("child", &Probe::child)
      .Method("GetAlpha", &Probe::GetAlpha)
      .Method("SetAlpha", &Probe::SetAlpha);
}

class PathTest : public ProcessTest {
 protected:
  PathTest() {
    base::Types().Include(base::DescribeBase);
    base::Types().Include(DescribeProbe);
    probe = std::make_shared<Probe>();  // after the description, which it keeps
    probe->child = std::make_shared<Probe>();
    target = probe;
  }

  // Gives nullopt when the path does not resolve; tests that use the result directly rely on a key
  // that does.
  std::optional<TweenInfo> Parse(const std::string& key) { return TweenInfo::Parse(target, key); }

  std::shared_ptr<Probe> probe;
  Value target;
};

TEST_F(PathTest, PathsResolveToChainsOfLinks) {
  struct Case {
    const char* key;
    size_t links;  // 0: the path fails
  };
  // A component of a record takes a second link, because the record has to be written back to its
  // owner. An object on the way takes none: "child.x" is one link whose target is the child, and
  // "child.position.z" is two. A path that ends on an object, goes on past a number or has an
  // empty part fails.
  const Case cases[] = {
      {"x", 1},
      {"position.x", 2},
      {"child.x", 1},
      {"child.position.z", 2},
      {"alpha", 1},
      {"child.alpha", 1},
      {"count", 1},
      {"alpha.x", 0},
      {"position.w", 0},
      {"missing", 0},
      {"child.missing", 0},
      {"child", 0},
      {"x.y", 0},
      {"", 0},
      {"position.", 0},
      {"position.x.y", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const auto info = Parse(c.key);
    EXPECT_EQ(info ? info->KeyInfos.size() : 0, c.links);
  }
  const auto child = Parse("child.x");
  EXPECT_EQ(child->KeyInfos[0]->Target.GetObject(), probe->child.get());
  // The raw pointer comes from a temporary that lives until the end of the full expression, so the
  // cast must stay within it.
  EXPECT_NE(dynamic_cast<TweenPropertyInfo*>(Parse("x")->KeyInfos[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TweenFieldInfo*>(Parse("count")->KeyInfos[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<TweenMethodInfo*>(Parse("alpha")->KeyInfos[0].get()), nullptr);
}

TEST_F(PathTest, ARecordMemberIsWrittenBackThroughTheCopyItSitsIn) {
  probe->SetPosition({1, 2, 3});
  auto info = Parse("position.y");
  info->SetValue(5.0);
  EXPECT_EQ(probe->Position(), (base::Vector3{1, 5, 3}));

  // The copy is refreshed before each write, so that a change made meanwhile survives.
  probe->SetPosition({7, 5, 3});
  // Without the refresh the old copy {1, 5, 3} would be written back as {1, 6, 3} and undo the
  // change of x.
  info->SetValue(6.0);
  EXPECT_EQ(probe->Position(), (base::Vector3{7, 6, 3}));
  info->RefreshValue();
  EXPECT_EQ(info->GetValue().As<double>(), 6);
}

TEST_F(PathTest, WritesConvertToTheMembersType) {
  // As a value, and by the direct way that tweens take for a number.
  auto count = Parse("count");
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -1.5 gives -2.
  for (const auto& [written, stored] : {std::pair{2.5, 2}, {3.5, 4}, {-1.5, -2}, {7.2, 7}}) {
    count->SetValue(written);
    EXPECT_EQ(probe->count, stored) << written;
    // Reset, so that SetNumber cannot pass on what SetValue stored.
    probe->count = 0;
    count->SetNumber(written);
    EXPECT_EQ(probe->count, stored) << written;
  }
  EXPECT_ERROR(count->SetValue(1e20), "Test.PathProbe.count: 1E+20 is outside the range");
  EXPECT_ERROR(count->SetNumber(1e20), "Test.PathProbe.count: 1E+20 is outside the range");
  Parse("x")->SetNumber(0.1);
  EXPECT_EQ(probe->X(), 0.1f);
  EXPECT_EQ(probe->writes, 1);

  Parse("alpha")->SetValue(0.1);
  EXPECT_EQ(probe->GetAlpha(), 0.1f);
  Parse("child.x")->SetValue(4.0);
  EXPECT_EQ(probe->child->X(), 4.0f);
  // Still the child's initial 1; the 0.1 written above went to the probe's own alpha.
  EXPECT_EQ(Parse("child.alpha")->GetValue().As<double>(), 1);
}

TEST_F(PathTest, ReadingOrWritingWhatCannotBeANumberThrows) {
  // The path itself resolves; it is the write that throws, as the changed copy has no setter to go
  // back through.
  EXPECT_ERROR(Parse("worldPosition.x")->SetValue(1.0), "read-only");
  EXPECT_ERROR(Parse("position")->GetValue().As<double>(), "expected number");
  auto onChild = Parse("child.x");
  probe->child = nullptr;  // the path keeps the object it resolved
  onChild->SetValue(2.0);
  EXPECT_EQ(onChild->KeyInfos[0]->Target.As<std::shared_ptr<Probe>>()->X(), 2.0f);
}

TEST_F(PathTest, ScriptsCallTheCurvesAndGetTheSameFunctionBack) {
  base::Types().Include(DescribeKq);
  script::State lua;
  EXPECT_EQ(lua.DoString("return kq.TweenEase.BounceOut(0.5, 0, 1, 1)"), Value(0.765625));
  EXPECT_EQ(lua.DoString("return kq.TweenEase.BACK"), Value(TweenEase::BACK));
  EXPECT_TRUE(lua.DoString("return kq.TweenEase.New() ~= nil").As<bool>());

  const EaseHandler known = TweenEase::FromValue(lua.DoString("return kq.TweenEase.CubicIn"));
  // A non-null target means that the handler holds the plain curve function, so a curve that went
  // through Lua comes back without a script wrapper around it.
  ASSERT_NE(known.target<base::ease::Curve>(), nullptr);
  EXPECT_EQ(*known.target<base::ease::Curve>(), &base::ease::CubicIn);
  EXPECT_EQ(*TweenEase::FromValue(Value("SineOut")).target<base::ease::Curve>(),
            &base::ease::SineOut);
  const EaseHandler own =
      TweenEase::FromValue(lua.DoString("return function(t, b, c, d) return b + c * 0.5 end"));
  // 2 + 4 * 0.5 = 4, so the arguments arrive in the order time, begin, change, duration.
  EXPECT_EQ(own(1, 2, 4, 8), 4);
  // A null value gives an empty handler, while an unknown name throws.
  EXPECT_FALSE(TweenEase::FromValue(Value()));
  EXPECT_ERROR(TweenEase::FromValue(Value("Wobble")), "there is no ease named 'Wobble'");
}

}  // namespace
