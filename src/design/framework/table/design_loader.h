#pragma once

#include <vector>

#include "engine/object/action.h"
#include "engine/scene/routine.h"

namespace vorda {

class SingletonConfigBase;
class TableStore;

/// Told how many steps of a load are done, and of how many.
using OnLoadConfigProgress = Action<int /*index*/, int /*totalCount*/>;
/// Reads one table unless it is read, or with `bReset`, empties it and reads it anew; gives its table object.
using ConfigInitFunc = Func<SingletonConfigBase*(bool /*bReset*/)>;

/// Loads a fixed list of tables and some further steps, at once or spread over frames. A load that throws or is stopped
/// does not count, and the next one starts over.
class UNREFLECTED DesignLoader {
 public:
  /// An absent table is skipped, but still counts as a step. Each step of the tables calls the entry of `initFuncs` at
  /// its place; `tables` are what a reset empties. `initFuncs` and `loaded` are kept by the loader's owner where
  /// content finds them, and content may change them.
  DesignLoader(std::vector<TableStore*> tables, const std::vector<ConfigInitFunc>& initFuncs,
               std::vector<Action<>> specialSteps, bool& loaded);

  /// One entry for each table, in the same order; an absent table reads nothing.
  static std::vector<ConfigInitFunc> InitFuncsOf(const std::vector<TableStore*>& tables);

  /// True from the start of a load on, so that a reader which asks for a load does not start a second one.
  bool IsLoaded() const { return loaded; }
  /// Makes the next load run in full.
  void Invalidate();

  /// Runs the special steps, then reads every table anew.
  void Load();
  /// One table in each frame, then one special step in each. Without `reset`, loaded tables are left as they are.
  Routine LoadInSteps(OnLoadConfigProgress callback, bool reset);

 private:
  /// One load from its start: sets `loaded`, and unless the load has finished, its end clears it again, as long as no
  /// later load or `Invalidate` came in between.
  class Running {
   public:
    explicit Running(DesignLoader& loader);
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    ~Running();
    void Finish() { finished = true; }

   private:
    DesignLoader& loader;
    int generation;
    bool finished = false;
  };

  /// All before any is refilled, or a reader would pick up old rows of the tables after it.
  void UnloadTables() const;

  /// Reads the table at `index`, with the entry that is there now.
  void ReadTable(size_t index) const;

  std::vector<TableStore*> tables;
  const std::vector<ConfigInitFunc>& initFuncs;
  std::vector<Action<>> specialSteps;
  bool& loaded;
  int generation = 0;
};

}  // namespace vorda
