#include "ui/framework/view/cb_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/object/global.h"
#include "engine/object/reflection.h"

namespace vorda {
namespace {

struct Registry {
  /// Those that `DisposeAll` forgot, which `Value` may still give.
  std::vector<Owned<CBModelBase>> forgotten;
};

/// By index, as a hook may ask for a model that does not exist yet.
void ForEachModel(void (CBModelBase::*operation)()) {
  for (std::size_t i = 0; i < CBM::_models.size(); ++i) (*CBM::_models[i].*operation)();
}

}  // namespace

std::string_view CBModelBase::Name() const {
  if (_name.empty()) _name = engine::InstanceOf(*this).type->qualifiedName;
  return _name;
}

void CBModelBase::Init() { onInit(); }
void CBModelBase::Clear() { onClear(); }
void CBModelBase::Dispose() { onDispose(); }
void CBModelBase::Save() { onSave(); }

void CBModelBase::onInit() {}
void CBModelBase::onClear() {}
void CBModelBase::onDispose() {}
void CBModelBase::onSave() {}

namespace CBM {

std::vector<Owned<CBModelBase>> _models = engine::FirstValue<_models>();

void addMode(Owned<CBModelBase> model) {
  const Handle<CBModelBase> added = _models.emplace_back(std::move(model));
  added->Init();
}

Handle<CBModelBase> GetModel(std::string_view mName) {
  for (const Owned<CBModelBase>& model : _models) {
    if (model->Name() == mName) return model;
  }
  // Only the full name makes a model: the class is not taken by its name without its namespace.
  if (engine::GetClass(mName).qualifiedName != mName) {
    throw std::invalid_argument(fmt::format("{} is not the full name of a model class", mName));
  }
  Owned<CBModelBase> made = engine::CreateByName<CBModelBase>(mName);
  if (!made) throw std::invalid_argument(fmt::format("{} is not a model", mName));
  const Handle<CBModelBase> model = made;
  addMode(std::move(made));
  return model;
}

void ClearAll() { ForEachModel(&CBModelBase::Clear); }

void SaveAll() { ForEachModel(&CBModelBase::Save); }

void DisposeAll() {
  ForEachModel(&CBModelBase::Dispose);
  Registry& registry = engine::Global<Registry>();
  std::ranges::move(_models, std::back_inserter(registry.forgotten));
  _models.clear();
}

}  // namespace CBM
}  // namespace vorda
