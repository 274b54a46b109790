#include "features/stage/stage_focus.h"

#include "engine/object/global.h"

namespace vorda::StageFocus {
namespace {

struct Focus {
  StageConfig* stage = nullptr;
};

}  // namespace

// TODO(StageLoading): keep it in StageLoading.StageConfig, which the stage start reads.
StageConfig* Get() { return engine::Global<Focus>().stage; }

void Set(StageConfig* stage) { engine::Global<Focus>().stage = stage; }

}  // namespace vorda::StageFocus
