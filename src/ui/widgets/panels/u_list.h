// Lists whose template already holds one child for each row. Both are empty until they are ready.
#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "ui/framework/view/cb_view.h"

namespace vorda {

template <class T>
class UListBase : public CBView {
 public:
  using CBView::CBView;

  /// Throws std::out_of_range when there is no such row.
  REFLECTED Handle<T> Item(int index) const { return childList.at(index); }
  REFLECTED int Count() const { return static_cast<int>(childList.size()); }

  /// Reads the rows by position, so that a walk also reaches the rows added during it.
  class Iterator {
   public:
    using value_type = Handle<T>;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const UListBase* list, size_t index) : list(list), index(index) {}

    Handle<T> operator*() const { return list->childList[index]; }
    Iterator& operator++() {
      ++index;
      return *this;
    }
    void operator++(int) { ++index; }
    bool operator==(std::default_sentinel_t) const { return index >= list->childList.size(); }

   private:
    const UListBase* list = nullptr;
    size_t index = 0;
  };

  Iterator begin() const { return {this, 0}; }
  std::default_sentinel_t end() const { return {}; }

  REFLECTED std::vector<Handle<T>> childList;
};

/// A view of class `T` for each child.
template <class T>
class REFLECTED UList : public UListBase<T> {
 public:
  using UListBase<T>::UListBase;

 protected:
  void OnReady() override {
    for (const Handle<Transform> child : this->Source()->GetTransform()->Children()) {
      Owned<T> item = MakeItem(child->GetGameObject());
      this->childList.emplace_back(item);
      this->AddView(std::move(item), child->GetGameObject());
    }
  }

  /// A view for that object, not attached yet. A list of scripted rows gives each its script here.
  virtual Owned<T> MakeItem(Handle<GameObject> object) { return MakeOwned<T>(); }
};

/// The component of class `T` of each child that has one.
template <class T>
class REFLECTED UListCom : public UListBase<T> {
 public:
  using UListBase<T>::UListBase;

 protected:
  void OnReady() override {
    this->childList.clear();
    for (const Owned<GameObject>& child : this->Source()->Children()) {
      if (const Handle<T> component = child->GetComponent<T>()) this->childList.push_back(component);
    }
  }
};

}  // namespace vorda
