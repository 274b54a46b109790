#pragma once

#include <memory_resource>
#include <string_view>
#include <vector>

#include "engine/object/marks.h"

namespace vorda {

class TableStore;

/// The base of every table class and so of every row. `singleton_config.h` has the bases to derive from.
class SingletonConfigBase {
 public:
  virtual ~SingletonConfigBase();

  /// The store of this object's class.
  UNREFLECTED virtual TableStore& Store() const = 0;

 protected:
  /// The reader: fills the table. It runs on the table object, the one object of the class that is no row, and that
  /// is where values about the whole table belong. It may ask for its own table, and sees the rows added so far.
  virtual void InitInstance() = 0;

 private:
  friend class TableStore;
};

/// The life cycle of one table class, whatever its keys: it makes the table object on first use and owns every row.
class UNREFLECTED TableStore {
 public:
  /// How to make an object of the class in storage of its size and alignment.
  struct ObjectType {
    size_t size;
    size_t alignment;
    SingletonConfigBase* (*construct)(void* place);
  };

  TableStore(std::string_view className, ObjectType type);
  virtual ~TableStore();

  /// The table object, loaded now if need be. When the reader throws, the table object stays with the rows read so far
  /// and is given from then on without reading again, while `LoadedInstance` still gives the one before; only
  /// `Unload` lets it be read anew.
  SingletonConfigBase* Instance() { return instance ? instance : Load(); }

  /// The table object once its reader has finished, and while the table is read again, the one before, which answers
  /// from the rows read again so far. Before the first load has finished it logs an error and gives null; it never
  /// loads.
  SingletonConfigBase* LoadedInstance() const;

  /// Empties a table that has a table object, so that its next use reads it again. The old rows stay valid for those
  /// who hold them.
  void Unload();

  SingletonConfigBase* NewObject();
  /// Makes room for that many more objects.
  void Reserve(int count) { objects.reserve(objects.size() + count); }
  std::string_view ClassName() const { return className; }

 private:
  virtual void ClearRows() = 0;
  SingletonConfigBase* Load();

  std::string_view className;
  ObjectType type;
  SingletonConfigBase* instance = nullptr;
  /// The table object of the last load that finished.
  SingletonConfigBase* loaded = nullptr;
  /// Holds the objects of every load so far. They are never freed one by one, so they are laid out one after another.
  std::pmr::monotonic_buffer_resource storage;
  /// Those objects, in the order in which they were made.
  std::vector<SingletonConfigBase*> objects;
};

}  // namespace vorda
