/*
 * Attaches click handlers to buttons and switches pointer catching for a whole tree of graphics.
 * The two raycast functions differ only in the flag that they pass to one helper.
 */
#include "core/visuals/controls.h"

#include "engine/object/log.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/widgets/button.h"

namespace vorda {
namespace {

void SetRaycastTargets(Handle<Transform> tfm, bool catches) {
  const auto graphics = tfm->GetComponentsInChildren<engine::Graphic>(true);
  // Counts the graphics found, hidden ones included, whether or not their flag changes.
  if (!graphics.empty()) Log::Warning("{0} not raycastTarget count = {1}", tfm->Name(), graphics.size());
  for (const Handle<engine::Graphic> graphic : graphics) graphic->raycastTarget = catches;
}

}  // namespace

void ExtentionNorra::_AddClickEvent(Handle<engine::Button> btn, Action<> action, bool isRest) {
  if (!btn) return;
  // The clearing comes first, or it would remove the new handler too.
  if (isRest) btn->onClick.Clear();
  btn->onClick.Add(std::move(action));
}

void UtilNorra::RaycastTarget(Handle<Transform> tfm) { SetRaycastTargets(tfm, true); }

void UtilNorra::NotRaycastTarget(Handle<Transform> tfm) { SetRaycastTargets(tfm, false); }

}  // namespace vorda
