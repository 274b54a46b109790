#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/events/cb_event_dispatcher.h"
#include "engine/object/global.h"
#include "ui/framework/view/cb_view.h"

namespace vorda {

/// State that outlives a panel, or that several views share. There is one model of each class, found through `CBM`.
class CBModelBase : public CBEventDispatcher {
 public:
  /// The name of its class, with the namespace, kept in `_name` as it is first read.
  std::string_view Name() const;

  void Init();
  void Clear();
  void Dispose();
  void Save();

 protected:
  virtual void onInit();
  virtual void onClear();
  virtual void onDispose();
  virtual void onSave();

 private:
  mutable std::string _name;
};

/// A model that is nothing but a source of events.
class CBBase : public CBModelBase {};

/// The owner of all models. Each is made and initialised when it is first asked for.
namespace CBM {

/// In the order in which they were taken in. They are owned here until `DisposeAll`.
extern std::vector<Owned<CBModelBase>> _models;
/// Takes the model in among the others, then initialises it. Only this registry and `Value` make models.
void addMode(Owned<CBModelBase> model);

/// By the full name of its class. Throws std::invalid_argument when no model class has that full name.
Handle<CBModelBase> GetModel(std::string_view mName);

namespace detail {
template <class modelType>
struct Cached {
  Handle<modelType> _value;
};
}  // namespace detail

/// The model of that class, found or made the first time. It stays the same one after `DisposeAll`.
template <std::derived_from<CBModelBase> modelType>
Handle<modelType> Value() {
  Handle<modelType>& value = engine::Global<detail::Cached<modelType>>()._value;
  if (!value) value = GetModel(engine::QualifiedName<modelType>()).template As<modelType>();
  return value;
}

/// Each runs on the model of that class, which is made first where there is none yet. It stays among the models.
template <std::derived_from<CBModelBase> modelType>
void Clear() {
  Value<modelType>()->Clear();
}
template <std::derived_from<CBModelBase> modelType>
void Dispose() {
  Value<modelType>()->Dispose();
}
template <std::derived_from<CBModelBase> modelType>
void Save() {
  Value<modelType>()->Save();
}

// In the order in which the models were made.
void ClearAll();
void SaveAll();
/// Also forgets them: `GetModel` makes new ones, while `Value` keeps giving those it gave before.
void DisposeAll();

}  // namespace CBM

/// A view that has a model, and knows the class of its container.
template <class modelType, class parentType = CBView>
class CBModelView : public CBView {
 public:
  using CBView::CBView;

  static Handle<modelType> Model() { return CBM::Value<modelType>(); }
  /// Throws std::bad_cast when the container is of another class.
  Handle<parentType> RealParent() const { return &dynamic_cast<parentType&>(*Parent()); }
};

}  // namespace vorda
