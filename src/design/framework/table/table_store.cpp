#include "design/framework/table/table_store.h"

#include "engine/object/log.h"

namespace vorda {

SingletonConfigBase::~SingletonConfigBase() = default;

TableStore::TableStore(std::string_view className, ObjectType type) : className(className), type(type) {}

TableStore::~TableStore() {
  for (SingletonConfigBase* object : objects) object->~SingletonConfigBase();
}

SingletonConfigBase* TableStore::Load() {
  // Stored before the reader runs, so that the reader can ask for its own table.
  instance = NewObject();
  // A reader that throws leaves its table as far as it got, for later requests, and does not register it.
  instance->InitInstance();
  if (instance) loaded = instance;
  return Instance();
}

SingletonConfigBase* TableStore::LoadedInstance() const {
  if (!loaded) Log::Error("{0} 还未初始化", className);
  return loaded;
}

void TableStore::Unload() {
  // A table never loaded is loaded once, with whatever its dictionary already holds.
  if (!instance) return;
  instance = nullptr;
  ClearRows();
}

SingletonConfigBase* TableStore::NewObject() {
  return objects.emplace_back(type.construct(storage.allocate(type.size, type.alignment)));
}

}  // namespace vorda
