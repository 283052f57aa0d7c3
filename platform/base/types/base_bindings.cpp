/*
 * Describes basic value types, event lists and the log to a type registry, under names such as
 * "Engine.Vector3". DescribeBase is the entry point and hands each group of types to its own
 * function. A description is a chain of calls on a builder, in which Names gives the parameter
 * names of the member before it. The templates hold what vectors and colors share, and return the
 * builder so that the caller can go on with the chain. Names with "__" are Lua metamethods, which
 * stand for operators.
 */
#include "platform/base/data/vectors.h"
#include "platform/base/system/clock.h"
#include "platform/base/system/log.h"
#include "platform/base/types/listeners.h"
#include "platform/base/types/registry.h"

namespace base {
namespace {

// V needs the arithmetic operators and Lerp. `__mul` is given for a number on either side and for
// two values of V, and the arguments decide which one runs. Lua passes the operand of a unary
// minus twice; the second parameter of `__unm` takes the repeat, as Callable::Score refuses
// surplus arguments unless the signature is variadic.
template <class V>
ClassBuilder<V> DescribeArithmetic(Registry& types, std::string_view name) {
  return types.Record<V>(name)
      .Method("__add", [](V a, V b) { return a + b; })
      .Method("__sub", [](V a, V b) { return a - b; })
      .Method("__mul", [](V a, float scale) { return a * scale; })
      .Method("__mul", [](float scale, V a) { return a * scale; })
      .Method("__mul", [](V a, V b) { return a * b; })
      .Method("__div", [](V a, float scale) { return a / scale; })
      .Method("__unm", [](V a, const Value&) { return -a; })
      .Static("Lerp", &Lerp<V>)
      .Names("from, to, fraction");
}

// Adds the length and what is built on it, and the two fields that Vector2 and Vector3 share. In
// the lambdas around Dot and Distance the argument types pick the function, with no need to name
// one by its address.
template <class V>
ClassBuilder<V> DescribeDirection(Registry& types, std::string_view name) {
  return DescribeArithmetic<V>(types, name)
      .Field("x", &V::x)
      .Field("y", &V::y)
      .Property("length", &V::Length)
      .Property("normalized", &V::Normalized)
      .Static("Dot", [](V a, V b) { return Dot(a, b); })
      .Names("a, b")
      .Static("Distance", [](V a, V b) { return Distance(a, b); })
      .Names("a, b")
      .Constant("zero", V{});
}

void DescribeGeometry(Registry& types) {
  // The values in braces are defaults for the last parameters, so a single number n gives (n, 0).
  DescribeDirection<Vector2>(types, "Engine.Vector2")
      .Constructor<float, float>({0, 0})
      .Names("x, y")
      .Constant("one", Vector2{1, 1});
  DescribeDirection<Vector3>(types, "Engine.Vector3")
      .Field("z", &Vector3::z)
      .Constructor<float, float, float>({0, 0, 0})
      .Names("x, y, z")
      .Static("Cross", &Cross)
      .Names("a, b")
      .Names("a, b")
      .Constant("one", Vector3{1, 1, 1});
  // Built on the arithmetic alone, so it lists its four fields itself and gets no length, Dot or
  // Distance.
  DescribeArithmetic<Vector4>(types, "Engine.Vector4")
      .Field("x", &Vector4::x)
      .Field("y", &Vector4::y)
      .Field("z", &Vector4::z)
      .Field("w", &Vector4::w)
      .Constructor<float, float, float, float>({0, 0, 0, 0})
      .Names("x, y, z, w");
  // Does not use DescribeArithmetic: the product is the one operator given, with another rotation
  // or with a vector. The constructor's defaults make the identity, (0, 0, 0, 1), and LookRotation
  // without `up` takes the y axis.
  types.Record<Quaternion>("Engine.Quaternion")
      .Field("x", &Quaternion::x)
      .Field("y", &Quaternion::y)
      .Field("z", &Quaternion::z)
      .Field("w", &Quaternion::w)
      .Constructor<float, float, float, float>({0, 0, 0, 1})
      .Names("x, y, z, w")
      .Property("eulerAngles", &Quaternion::EulerAngles)
      .Method("Inverse", &Quaternion::Inverse)
      .Method("__mul", [](Quaternion a, Quaternion b) { return a * b; })
      .Method("__mul", [](Quaternion a, Vector3 b) { return a * b; })
      .Static("Euler", &Quaternion::Euler)
      .Names("degrees")
      .Static("Euler", [](float x, float y, float z) { return Quaternion::Euler({x, y, z}); })
      .Names("x, y, z")
      .Static("AngleAxis", &Quaternion::AngleAxis)
      .Names("degrees, axis")
      .Static("LookRotation", &Quaternion::LookRotation, {Value(Vector3{0, 1, 0})})
      .Names("forward, up")
      .Static("Slerp", &Quaternion::Slerp)
      .Names("from, to, fraction")
      .Constant("identity", Quaternion{});
  // min, max, size and center come from member functions and are given no setter; Member::Set
  // refuses to write a member without one.
  types.Record<Rect>("Engine.Rect")
      .Field("x", &Rect::x)
      .Field("y", &Rect::y)
      .Field("width", &Rect::width)
      .Field("height", &Rect::height)
      .Constructor<float, float, float, float>({0, 0, 0, 0})
      .Names("x, y, width, height")
      .Property("min", &Rect::Min)
      .Property("max", &Rect::Max)
      .Property("size", &Rect::Size)
      .Property("center", &Rect::Center)
      .Method("Contains", &Rect::Contains)
      .Names("point")
      .Method("Overlaps", &Rect::Overlaps)
      .Names("other");
}

void DescribeColor(Registry& types) {
  // With the default of 1 for `a`, three numbers make an opaque color.
  DescribeArithmetic<Color>(types, "Engine.Color")
      .Field("r", &Color::r)
      .Field("g", &Color::g)
      .Field("b", &Color::b)
      .Field("a", &Color::a)
      .Constructor<float, float, float, float>({0, 0, 0, 1})
      .Names("r, g, b, a")
      .Static("Parse", &Color::Parse)
      .Names("text")
      .ParsedBy([](std::string_view text) { return Value(Color::Parse(text)); })
      .Constant("white", kWhite)
      .Constant("black", kBlack)
      .Constant("clear", kClear);
}

void DescribeDateTime(Registry& types) {
  // The four defaults belong to the last four of seven parameters, so year, month and day have
  // none. ToString is there twice: with a pattern the call goes to Format, without one to the
  // plain form.
  types.Record<DateTime>("Engine.DateTime")
      .Static("New",
              [](int year, int month, int day, int hour, int minute, int second, int millisecond) {
                return DateTime::FromFields({year, month, day, hour, minute, second, millisecond});
              },
              {0, 0, 0, 0})
      .Names("year, month, day, hour, minute, second, millisecond")
      .Static("FromUnixMilliseconds", &DateTime::FromUnixMilliseconds)
      .Names("milliseconds")
      .StaticProperty("utcNow", &Clock::UtcNow)
      .StaticProperty("now", &Clock::LocalNow)
      .Property("unixMilliseconds", &DateTime::UnixMilliseconds)
      .Method("AddSeconds", &DateTime::AddSeconds)
      .Names("seconds")
      .Method("ToString", &DateTime::ToString)
      .Method("ToString", &DateTime::Format)
      .Names("pattern");
}

void DescribeLog(Registry& types) {
  types.Enum<LogLevel>("Engine.LogLevel", {{"Info", LogLevel::Info},
                                           {"Warning", LogLevel::Warning},
                                           {"Error", LogLevel::Error},
                                           {"Exception", LogLevel::Exception}});
  types.Record<LogEntry>("Engine.LogEntry")
      .Field("level", &LogEntry::level)
      .Field("text", &LogEntry::text)
      .Field("trace", &LogEntry::trace)
      .Field("context", &LogEntry::context);
  // onMessage hands out the address of the list that Log::OnMessage returns, so that a listener is
  // added to that very list and not to a copy.
  types.Statics("Engine.Log")
      .StaticProperty("onMessage", [] { return &Log::OnMessage(); })
      .StaticProperty("errorCount", &Log::ErrorCount)
      .Static("Info", &Log::Info)
      .Names("text")
      .Static("Warning", &Log::Warning)
      .Names("text")
      .Static("Error", &Log::Error)
      .Names("text");
}

}  // namespace

void DescribeBase(Registry& types) {
  types.Class<Object>("Engine.Object")
      .Method("ToString", &Object::ToString)
      .Method("GetClass", &Object::GetClass);
  // Through the lambda, AddListener takes one function and gives no result, whatever the C++
  // method returns.
  types.Class<ListenerList>("Engine.Listeners")
      .Doc("The script functions that an event of its owner calls, with what that event gives")
      .Method("AddListener", [](ListenerList& list, const Function& f) { list.AddListener(f); })
      .Names("handler: fun(...: any)")
      .Method("RemoveListener", &ListenerList::RemoveListener)
      .Names("handler: fun(...: any)")
      .Method("RemoveAllListeners", &ListenerList::RemoveAllListeners);
  DescribeGeometry(types);
  DescribeColor(types);
  DescribeDateTime(types);
  DescribeLog(types);
}

}  // namespace base
