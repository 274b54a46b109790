#pragma once

#include "ui/framework/view/cb_model.h"
#include "ui/framework/view/cb_view.h"

namespace vorda {

/// What every cell has, whatever it shows.
class CBItemCellBase : public CBView {
 public:
  using CBView::CBView;

  /// Its place in its list.
  int Index = 0;
  // Kept for the owner.
  int Width = 0;
  int Height = 0;
};

/// A view that shows one item of data, its template. A default `T` stands for none.
template <class T>
class CBItemCell : public CBItemCellBase {
 public:
  using CBItemCellBase::CBItemCellBase;

  REFLECTED T Template() const { return _template; }
  /// The value is stored once `onTemplate` has returned, so that the hook can compare it with the old one.
  REFLECTED virtual void SetTemplate(T value) {
    if (!isChange(value)) return;
    onTemplate(value);
    _template = std::move(value);
  }

 protected:
  virtual bool isChange(const T& value) { return true; }
  virtual void onTemplate(const T& value) {}

  REFLECTED T _template{};
};

/// A cell that has a model, and knows the class of its container. It stores its template before `onTemplate` runs.
template <class T, class modelType, class parentType = CBView>
class CBModelItemCell : public CBItemCell<T> {
 public:
  void SetTemplate(T value) override {
    if (!this->isChange(value)) return;
    this->_template = value;
    this->onTemplate(value);
  }

  static Handle<modelType> Model() { return CBM::Value<modelType>(); }
  /// Throws std::bad_cast when the container is of another class.
  Handle<parentType> RealParent() const { return &dynamic_cast<parentType&>(*this->Parent()); }
};

/// A cell that shows a `T2`, and reports the choice of a `T1`.
template <class T1, class T2>
class CBItem : public CBItemCell<T2> {
 public:
  virtual void onSelected(T1 item) { OnSelected(std::move(item)); }

  Action<T1> OnSelected;
};

/// Holds anything.
struct CBCell {
  Any Source;
};

/// A record, on a template, of how a view was bound to it. It is there for tools; the game does not read it.
class CBViewAttach : public Component {
 public:
  struct InfoCell {
    /// The name of the field.
    std::string info;
    Handle<Transform> _transform;
    std::string _type;
    std::string _infoname;
    std::string _typename;
    bool _IsGenericType = false;
    bool _IsAutoVisible = false;
    bool _IsSelf = false;
  };

  Handle<GameObject> Source;
  std::vector<InfoCell> _Cells;
};

}  // namespace vorda
