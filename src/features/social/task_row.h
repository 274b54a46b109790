// How the task screens show where a task stands: its badge, its jump and how far it has come.
#pragma once

#include "engine/object/handle.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// The parts of a task's row that show where it stands.
struct TaskRowParts {
  Handle<engine::RectTransform> underWay;
  Handle<engine::RectTransform> ready;
  Handle<engine::RectTransform> collected;
  Handle<CBBridgeButton> jump;
  Handle<engine::Image> bar;
  Handle<engine::Text> count;
};

/// Where a task stands. A task at none of these shows no badge.
enum class TaskStage { Other, UnderWay, Ready, Collected };

/// Shows the badge of the stage, the jump beside a task under way that has one, and how far the task has come, which
/// stands beside the badge at every stage. The badge of a task under way sits higher beside the jump.
void ShowTaskRow(const TaskRowParts& parts, TaskStage stage, bool hasJump, int process, int goal, float progress);

}  // namespace vorda
