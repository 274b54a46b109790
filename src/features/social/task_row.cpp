/*
 * Draws a task's stage, count and bar into parts the caller owns, setting each on every call so
 * that a reused row keeps nothing from its previous task.
 */
#include "features/social/task_row.h"

#include "core/text/format.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr float kBadgeWithJump = 0;
constexpr float kBadgeAlone = -30;

}  // namespace

void ShowTaskRow(const TaskRowParts& parts, TaskStage stage, bool hasJump, int process, int goal, float progress) {
  parts.underWay->GetGameObject()->SetActive(stage == TaskStage::UnderWay);
  parts.ready->GetGameObject()->SetActive(stage == TaskStage::Ready);
  parts.collected->GetGameObject()->SetActive(stage == TaskStage::Collected);
  const bool jumps = hasJump && stage == TaskStage::UnderWay;
  parts.jump->SetActive(jumps);
  const Vector3 at = parts.underWay->LocalPosition();
  // The height is set outright, 0 with the jump and -30 without, so repeated calls don't make the
  // badge drift.
  parts.underWay->SetLocalPosition({at.x, jumps ? kBadgeWithJump : kBadgeAlone, at.z});
  parts.count->SetText(Format("{0}/{1}", process, goal));
  parts.bar->SetFillAmount(progress);
}

}  // namespace vorda
