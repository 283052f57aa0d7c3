/*
 * Draws each new object's id from the counter behind Util::NewID.
 */
#include "kq/core/object_ex.h"

#include "kq/core/util.h"

namespace kq {

ObjectEx::ObjectEx() : KQID(Util::NewID()) {}

}  // namespace kq
