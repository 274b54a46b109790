// The stage that the player is preparing, from the stage lists to the lineup and the start.
#pragma once

namespace vorda {

class StageConfig;

namespace StageFocus {

/// Null when no stage is being prepared.
StageConfig* Get();
void Set(StageConfig* stage);

}  // namespace StageFocus
}  // namespace vorda
