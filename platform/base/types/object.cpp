/*
 * Ties an object to its handles through one Lifeline, made on first demand, so that a single write
 * to its target ends or redirects all of them.
 */
#include "platform/base/types/object.h"

#include "platform/base/types/registry.h"

namespace base {

void detail::ThrowNull(const std::type_info& type, bool destroyed) {
  throw NullError("the " + ShortName(type) + (destroyed ? " has been destroyed" : " is null"));
}

Object::~Object() { MarkDestroyed(); }

const Class& Object::GetClass() const {
  // Keyed by the dynamic type, which still changes while constructors run.
  if (_classKey != &typeid(*this)) {
    _class = &Types().ClassOfInstance(*this);
    _classKey = &typeid(*this);
  }
  return *_class;
}

std::string Object::TypeName() const { return detail::ShortName(typeid(*this)); }
std::string Object::ToString() const { return GetClass().Name(); }

const std::shared_ptr<detail::Lifeline>& Object::GetLifeline() const {
  if (!_lifeline) {
    // A handle asked for after MarkDestroyed starts with a null target and so tests false.
    _lifeline = std::make_shared<detail::Lifeline>(
        detail::Lifeline{_destroyed ? nullptr : const_cast<Object*>(this)});
  }
  return _lifeline;
}

void Object::MarkDestroyed() {
  _destroyed = true;
  if (_lifeline) _lifeline->target = nullptr;
}

void Object::HandOverHandles(Object& successor) {
  // The move leaves this object without a lifeline, so its own destructor cannot clear the target
  // that now leads to the successor.
  successor._lifeline = std::move(_lifeline);
  if (successor._lifeline) successor._lifeline->target = &successor;
}

}  // namespace base
