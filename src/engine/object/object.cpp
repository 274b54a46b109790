#include "engine/object/object.h"

#include <vector>

#include "engine/object/census.h"

namespace engine {
namespace {

constinit detail::ObjectSlot slotOfEmptyHandles;

/// Unlike other state this is never reset: a handle kept from before a reset must not find a new object.
struct ObjectTable {
  std::vector<detail::ObjectSlot> slots{slotOfEmptyHandles};
  std::uint32_t firstFree = 0;
  std::vector<Object*> retired;
  std::size_t liveObjects = 0;
};

ObjectTable& Table() {
  static auto* table = new ObjectTable;  // Never freed, so that it outlasts every object.
  return *table;
}

std::uint32_t TakeSlot(ObjectTable& table) {
  if (table.firstFree != 0) return std::exchange(table.firstFree, table.slots[table.firstFree].nextFree);
  table.slots.emplace_back();
  detail::objectSlots = table.slots.data();
  return static_cast<std::uint32_t>(table.slots.size() - 1);
}

}  // namespace

constinit detail::ObjectSlot* detail::objectSlots = &slotOfEmptyHandles;

Object::Object() {
  id.index = TakeSlot(Table());
  detail::ObjectSlot& slot = detail::objectSlots[id.index];
  slot.object = this;
  id.generation = slot.generation;
  ++Table().liveObjects;
}

Object::~Object() {
  detail::objectSlots[id.index] = {.generation = id.generation + 1,
                                   .nextFree = std::exchange(Table().firstFree, id.index)};
  --Table().liveObjects;
}

void Retire::operator()(Object* object) const {
  object->dead = true;
  Table().retired.push_back(object);
}

void FreeRetiredObjects() {
  std::vector<Object*>& retired = Table().retired;
  // By index: a destructor retires the objects that it owned.
  for (std::size_t i = 0; i < retired.size(); ++i) delete retired[i];
  retired.clear();
}

std::size_t LiveObjectCount() { return Table().liveObjects; }

}  // namespace engine
