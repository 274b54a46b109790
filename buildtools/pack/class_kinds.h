#pragma once

#include <string_view>

#include "engine/object/data.h"
#include "engine/object/reflection.h"

namespace pack {

/// What converting a template must know of the classes that it names: whether a component is a transform or a piece
/// of UI. The packer holds the engine's classes but not the game's, so it learns them from the check program first.
namespace ClassKinds {

/// Whether the class that a template calls `name` is `base` or derives from it. Until the packer has learnt the
/// classes, it asks the classes of this process.
bool IsA(std::string_view name, const engine::Class& base);

/// Every name by which a template can call a class of this process, with the qualified names of that class and of all
/// its bases. The check program answers with this.
engine::Data Describe();

/// Puts a description of another process's classes in place of this one's until the object is gone.
class Learnt {
 public:
  explicit Learnt(const engine::Data& description);
  ~Learnt();
  Learnt(const Learnt&) = delete;
  Learnt& operator=(const Learnt&) = delete;
};

}  // namespace ClassKinds
}  // namespace pack
