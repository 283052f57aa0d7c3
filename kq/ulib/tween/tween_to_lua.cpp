/*
 * Shares ownership of one tween and refuses null, so the accessors dereference it unchecked.
 */
#include "kq/ulib/tween/tween_to_lua.h"

namespace kq::ulib {

TweenToLua::TweenToLua(std::shared_ptr<kq::Tween> tween) : _tween(std::move(tween)) {
  if (!_tween) throw base::NullError("kq.ulib.TweenToLua: there is no tween to wrap");
}

}  // namespace kq::ulib
