/*
 * Reports a step kind that has not overridden `Create`, naming the object's dynamic class, or the
 * raw type name if reflection does not know it.
 */
#include "story/script/meta_base.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/object/reflection.h"
#include "story/actions/c_action_base.h"

namespace vorda {

MetaBase::~MetaBase() = default;

engine::Owned<CActionBase> MetaBase::Create() {
  const engine::Class* kind = engine::FindClass(typeid(*this));
  throw std::logic_error(
      fmt::format("have to rewrite Create method by {}", kind ? kind->qualifiedName : typeid(*this).name()));
}

}  // namespace vorda
