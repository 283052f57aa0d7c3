#include "platform/android/java.h"

#include <atomic>
#include <functional>
#include <thread>

#include "platform/android/stand_ins.h"
#include "platform/base/tasks/threads.h"

namespace android {
namespace {

using detail::Signature;

// Reads one type at `at`; arrays recurse for their element.
char ParseType(const std::string& signature, size_t& at) {
  // This lambda always throws, so code after a failed check is not reached, including the return 0
  // of the default case.
  const auto fail = [&] { throw JavaError("Bad Java type signature: " + signature); };
  if (at >= signature.size()) fail();
  const char letter = signature[at++];
  switch (letter) {
    case 'Z':
    case 'B':
    case 'C':
    case 'S':
    case 'I':
    case 'J':
    case 'F':
    case 'D':
    case 'V':
      return letter;
    case '[': {
      // Integer arrays are values of their own ('i', 'j'); any other array is an object.
      const char element = ParseType(signature, at);
      // Only one-dimensional arrays get these letters: "[I" gives 'i', but "[[I" reads its element
      // as 'i', matches neither test and becomes 'L'.
      if (element == 'I') return 'i';
      if (element == 'J') return 'j';
      return 'L';
    }
    case 'L': {
      const size_t end = signature.find(';', at);
      if (end == std::string::npos) fail();
      // Strings get their own letter because they travel as std::string, not as a JavaObject. For
      // "Ljava/lang/String;" at is 1 and end is 17, so 16 characters are compared and at moves to
      // 18, past the semicolon.
      const bool text = signature.compare(at, end - at, "java/lang/String") == 0;
      at = end + 1;
      return text ? 'T' : 'L';
    }
    default:
      fail();
      return 0;
  }
}

// Reads a method's "(IJ)V" as parameters 'I', 'J' and result 'V', and a field's bare "I" as a
// result without parameters. An empty signature throws in ParseType.
Signature Parse(const std::string& signature) {
  Signature parsed;
  const auto fail = [&] { throw JavaError("Bad Java type signature: " + signature); };
  size_t at = 0;
  const bool method = !signature.empty() && signature[0] == '(';
  if (method) ++at;
  if (method) {
    while (at < signature.size() && signature[at] != ')') {
      const char parameter = ParseType(signature, at);
      if (parameter == 'V') fail();
      parsed.parameters.push_back(parameter);
    }
    if (at >= signature.size()) fail();
    ++at;
  }
  parsed.result = ParseType(signature, at);
  // Text left over is an error: "II" as a field type stops at 1 of 2 characters.
  if (at != signature.size()) fail();
  return parsed;
}

// Matches the held type exactly, with no widening: an int32_t does not fit 'J'. Null, held as
// monostate, fits strings, arrays and objects but no primitive.
bool Fits(char type, const JavaValue& value) {
  switch (type) {
    case 'Z':
      return std::holds_alternative<bool>(value);
    case 'B':
    case 'C':
    case 'S':
    case 'I':
      return std::holds_alternative<int32_t>(value);
    case 'J':
      return std::holds_alternative<int64_t>(value);
    case 'F':
      return std::holds_alternative<float>(value);
    case 'D':
      return std::holds_alternative<double>(value);
    case 'V':
      return std::holds_alternative<std::monostate>(value);
    case 'T':
      return std::holds_alternative<std::monostate>(value) ||
             std::holds_alternative<std::string>(value);
    case 'i':
      return std::holds_alternative<std::monostate>(value) ||
             std::holds_alternative<std::vector<int32_t>>(value);
    case 'j':
      return std::holds_alternative<std::monostate>(value) ||
             std::holds_alternative<std::vector<int64_t>>(value);
    default:
      return std::holds_alternative<std::monostate>(value) ||
             std::holds_alternative<std::shared_ptr<JavaObject>>(value);
  }
}

// A member as error texts name it, put together only when one is needed.
struct MemberName {
  // These are references, so a MemberName must not outlive the strings it was built from; callers
  // keep it as a local of one call.
  const std::string& owner;
  const std::string& name;
  const char* beforeSignature;  // ":" for a field
  const std::string& signature;
  std::string Text() const { return owner + "." + name + beforeSignature + signature; }
};

void CheckArguments(const Signature& signature, const JavaArgs& arguments,
                    const MemberName& member) {
  // The size test comes first and guards the loop, which keeps the index inside the parameter
  // list.
  bool fits = arguments.size() == signature.parameters.size();
  for (size_t i = 0; fits && i < arguments.size(); ++i) {
    fits = Fits(signature.parameters[i], arguments[i]);
  }
  if (!fits) throw JavaError("The arguments do not fit the signature of " + member.Text());
}

JavaValue CheckResult(const Signature& signature, JavaValue result, const MemberName& member) {
  if (!Fits(signature.result, result)) {
    throw JavaError("The result does not fit the signature of " + member.Text());
  }
  return result;
}

// The key of a member in its stand-in class, in a buffer of the calling thread's own.
const std::string& Key(std::string_view prefix, const std::string& name,
                       const std::string& signature) {
  // The next Key call on the same thread overwrites this text, so pass the result straight to a
  // lookup and never keep it. Reusing the buffer spares most lookups an allocation.
  thread_local std::string key;
  key.assign(prefix);
  key += name;
  key += signature;
  return key;
}
const std::string& Key(const std::string& name, const std::string& signature) {
  // Methods have no prefix: "toStore" with "()V" gives "toStore()V".
  return Key({}, name, signature);
}

struct VMState {
  // Counts attachments made so far and does not fall on a detach. Atomic, since several threads
  // may attach at once.
  std::atomic<int64_t> attachCount = 0;
};
VMState& TheVM() {
  static VMState state;
  return state;
}
thread_local bool attached = false;

}  // namespace

// The primitive readers throw std::bad_variant_access when the value holds another type, null
// included.
template <>
bool JavaAs<bool>(const JavaValue& value) {
  return std::get<bool>(value);
}
template <>
int32_t JavaAs<int32_t>(const JavaValue& value) {
  return std::get<int32_t>(value);
}
template <>
int64_t JavaAs<int64_t>(const JavaValue& value) {
  return std::get<int64_t>(value);
}
template <>
float JavaAs<float>(const JavaValue& value) {
  return std::get<float>(value);
}
template <>
double JavaAs<double>(const JavaValue& value) {
  return std::get<double>(value);
}
template <>
std::optional<std::string> JavaAs<std::optional<std::string>>(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return std::get<std::string>(value);
}
template <>
std::shared_ptr<JavaObject> JavaAs<std::shared_ptr<JavaObject>>(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return nullptr;
  return std::get<std::shared_ptr<JavaObject>>(value);
}
// A null array reads as an empty one, so callers cannot tell the two apart.
template <>
std::vector<int32_t> JavaAs<std::vector<int32_t>>(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  return std::get<std::vector<int32_t>>(value);
}
template <>
std::vector<int64_t> JavaAs<std::vector<int64_t>>(const JavaValue& value) {
  if (std::holds_alternative<std::monostate>(value)) return {};
  return std::get<std::vector<int64_t>>(value);
}
template <>
void JavaAs<void>(const JavaValue&) {}

JavaClass JavaClass::Find(const std::string& name) {
  detail::RequireAttached();
  const auto find = [](const std::string& dotted) {
    auto type = StandIns::Find(dotted);
    if (!type) throw JavaError("Java class not found: " + dotted);
    return JavaClass(std::move(type));
  };
  if (name.find('/') == std::string::npos) return find(name);
  std::string dotted = name;
  for (char& c : dotted) {
    if (c == '/') c = '.';
  }
  return find(dotted);
}

JavaValue JavaClass::CallStatic(const std::string& method, const std::string& signature,
                                const std::vector<JavaValue>& arguments) const {
  detail::RequireAttached();
  const MemberName member{_type->Name(), method, "", signature};
  // Parsed before the lookup, so a malformed signature is reported as such even when the method
  // does not exist either.
  const Signature parsed = Parse(signature);
  const auto* call = _type->FindStatic(Key(method, signature));
  if (!call) throw JavaError("Java static method not found: " + member.Text());
  CheckArguments(parsed, arguments, member);
  return CheckResult(parsed, (*call)(arguments), member);
}

JavaStaticMethod JavaClass::StaticMethod(const std::string& method,
                                         const std::string& signature) const {
  detail::RequireAttached();
  const MemberName member{_type->Name(), method, "", signature};
  Signature parsed = Parse(signature);
  const auto* call = _type->FindStatic(Key(method, signature));
  if (!call) throw JavaError("Java static method not found: " + member.Text());
  // The handle keeps a pointer to the body inside the class entry, so that entry must stay in
  // place while the handle is used.
  return JavaStaticMethod(_type, call, method, signature, std::move(parsed));
}

JavaValue JavaStaticMethod::operator()(const std::vector<JavaValue>& arguments) const {
  // Checked again on every call, because the handle may be used on another thread than the one
  // that made it.
  detail::RequireAttached();
  const MemberName member{_type->Name(), _name, "", _signature};
  CheckArguments(_parsed, arguments, member);
  return CheckResult(_parsed, (*_body)(arguments), member);
}

JavaValue JavaClass::GetStaticField(const std::string& field, const std::string& signature) const {
  detail::RequireAttached();
  const MemberName member{_type->Name(), field, ":", signature};
  const Signature parsed = Parse(signature);
  const auto* get = _type->FindStaticField(Key(field, signature));
  if (!get) throw JavaError("Java static field not found: " + member.Text());
  return CheckResult(parsed, (*get)(), member);
}

std::shared_ptr<JavaObject> JavaClass::New(const std::string& signature,
                                           const std::vector<JavaValue>& arguments) const {
  detail::RequireAttached();
  // Static because MemberName stores only a reference to it.
  static const std::string kInit = "<init>";
  const MemberName member{_type->Name(), kInit, "", signature};
  const Signature parsed = Parse(signature);
  if (parsed.result != 'V') throw JavaError("A constructor returns void: " + member.Text());
  // Constructors are found by signature alone, as they all share one name.
  const auto* make = _type->FindConstructor(signature);
  if (!make) throw JavaError("Java constructor not found: " + member.Text());
  CheckArguments(parsed, arguments, member);
  return std::make_shared<JavaObject>(_type, (*make)(arguments));
}

const std::string& JavaClass::Name() const { return _type->Name(); }

const std::string& JavaObject::ClassName() const { return _type->Name(); }

JavaValue JavaObject::Call(const std::string& method, const std::string& signature,
                           const std::vector<JavaValue>& arguments) {
  detail::RequireAttached();
  const MemberName member{ClassName(), method, "", signature};
  const Signature parsed = Parse(signature);
  const auto* call = _type->FindMember(Key(method, signature));
  if (!call) throw JavaError("Java method not found: " + member.Text());
  CheckArguments(parsed, arguments, member);
  return CheckResult(parsed, (*call)(*this, arguments), member);
}

JavaValue JavaObject::GetField(const std::string& field, const std::string& signature) const {
  detail::RequireAttached();
  const MemberName member{ClassName(), field, ":", signature};
  const Signature parsed = Parse(signature);
  // Field accessors share one table with methods. The prefix keeps them apart: field "x" of type
  // "I" is read under "get xI", and no Java method name contains a space.
  const auto* get = _type->FindMember(Key("get ", field, signature));
  if (!get) throw JavaError("Java field not found: " + member.Text());
  // Bodies take a mutable object, hence the cast; a getter body must leave the object unchanged.
  return CheckResult(parsed, (*get)(const_cast<JavaObject&>(*this), {}), member);
}

void JavaObject::SetField(const std::string& field, const std::string& signature, JavaValue value) {
  detail::RequireAttached();
  const MemberName member{ClassName(), field, ":", signature};
  const Signature parsed = Parse(signature);
  // A final field has a getter but no setter, so this lookup is what refuses the write.
  const auto* set = _type->FindMember(Key("set ", field, signature));
  if (!set) throw JavaError("Java field not found, or final: " + member.Text());
  // Parse puts a field's type into result, so the new value is checked against it before the
  // setter runs.
  if (!Fits(parsed.result, value)) throw JavaError("The value does not fit " + member.Text());
  (*set)(*this, {std::move(value)});
}

void JavaVM::AttachCurrentThread() {
  // Attaching does not nest: a worker that attaches twice adds 1 to the count, and a single detach
  // undoes both.
  if (base::IsMainThread() || attached) return;
  attached = true;
  ++TheVM().attachCount;
}

void JavaVM::DetachCurrentThread() {
  // The main thread ignores a detach and stays attached.
  if (!base::IsMainThread()) attached = false;
}

bool JavaVM::IsCurrentThreadAttached() { return base::IsMainThread() || attached; }

int64_t JavaVM::AttachCount() { return TheVM().attachCount; }

void detail::RequireAttached() {
  if (!JavaVM::IsCurrentThreadAttached()) {
    throw JavaError("The thread is not attached to the Java VM");
  }
}

}  // namespace android
