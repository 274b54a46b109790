/*
 * Swaps what is under a UI root for a widget taken from the pool by its template path.
 * AcquireWidget empties the root, takes an object, places it, drops its CanvasGroup, moves its
 * canvases if asked and wires its button, so a reused widget keeps neither its old place nor its
 * old click. WidgetPart and GetScale work on objects that already exist.
 */
#include "ui/displays/cards/pooled_widget.h"

#include "core/objects/hierarchy.h"
#include "engine/object/log.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/graphic.h"
#include "engine/ui/widgets/button.h"
#include "script/vorda_lua.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"

namespace vorda::UtilGame {
namespace {

/// The scripts may turn a pooled object down, say after a hot-fix changed its template. Without the check, every
/// object may be used.
bool ScriptAccepts(Handle<GameObject> object) {
  const LuaFunction check = VordaLua::Globals().GetInPath<LuaFunction>("util.checkPoolObjValid");
  return !check || check.Call<bool>(object);
}

// Tries twice at most: the second object is returned without asking the scripts, and may be null.
Handle<GameObject> TakeUsable(ObjPool& pool, const std::string& path, bool checkWithScript) {
  Handle<GameObject> object = pool.GetPoolObj(path, false);
  if (!checkWithScript) return object;
  // The scripts are asked even when the pool had nothing to give.
  if (ScriptAccepts(object) && object) return object;
  if (object) pool.SafeDestoryObj(object->GetComponent<ObjPoolTag>());
  pool.ReleasePool(path);
  return pool.GetPoolObj(path, false);
}

// The offset between the pivots times the root's size gives the position: on a 200 by 100 root of
// scale 1 with pivot (0, 0), a widget with pivot (0.5, 0.5) lands at (100, 50).
void PlaceOnPivot(Handle<GameObject> object, Handle<RectTransform> root) {
  ExtentionNorra::SetUIParent(object, root);
  const Handle<RectTransform> rect = object->GetComponent<RectTransform>();
  rect->SetLocalScale(Vector3(1));
  const Vector2 size = root->Size();
  const Vector3 scale = root->LocalScale();
  const Vector2 offset = rect->Pivot() - root->Pivot();
  rect->SetLocalPosition(Vector3(size.x * scale.x * offset.x, size.y * scale.y * offset.y, 0));
}

}  // namespace

// Clearing first matters because a pooled button may still hold the listener of its last use,
// which would fire along with the new one.
void WireWidgetClick(Handle<GameObject> object, const Action<>& click) {
  const Handle<engine::Button> button = object->GetComponent<engine::Button>();
  button->onClick.Clear();
  if (click) button->onClick.Add(click);
  button->SetInteractable(bool(click));
  if (const Handle<engine::Graphic> image = button->TargetGraphic()) image->raycastTarget = bool(click);
}

Handle<GameObject> AcquireWidget(const std::string& path, Handle<RectTransform> root, const Action<>& click,
                                 const WidgetAcquisition& how) {
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  const Handle<ObjPool> pool = manager->GetObjPool();
  // Pooled widgets go back before ClearChild runs, which would otherwise take them with the rest.
  pool->ReleasePoolObj(root->GetGameObject());
  ExtentionNorra::ClearChild(root);

  const Handle<GameObject> object = TakeUsable(*pool, path, how.checkWithScript);
  if (!object) {
    if (!how.errorText.empty()) engine::Log::Error("{}", how.errorText);
    return nullptr;
  }
  PlaceOnPivot(object, root);
  if (const Handle<engine::CanvasGroup> group = object->GetComponent<engine::CanvasGroup>())
    engine::Destroy(Handle<Component>(group));
  if (how.rebaseCanvases) manager->ResetUILayer(object, 1, true);
  WireWidgetClick(object, click);
  return object;
}

Handle<GameObject> WidgetPart(Handle<GameObject> widget, std::string_view path) {
  const Handle<GameObject> part = widget->FindChild(path);
  if (!part) throw std::logic_error(std::string(path) + " is missing from " + widget->Name());
  return part;
}

// Multiplies x and y from the object up through its parents; z stays 1. The parent's name is
// tested before stepping up, so the root's own scale is left out: 0.5 under a parent of 2 under
// GameUIRoot gives 1. A null object gives 1 on all axes.
Vector3 GetScale(Handle<Transform> obj) {
  Vector3 scale(1);
  while (obj) {
    scale.x *= obj->LocalScale().x;
    scale.y *= obj->LocalScale().y;
    const Handle<Transform> parent = obj->Parent();
    if (!parent) break;
    const std::string& name = parent->GetGameObject()->Name();
    if (name.find("GameUIRoot") != std::string::npos || name.find("objPool") != std::string::npos) break;
    obj = parent;
  }
  return scale;
}

}  // namespace vorda::UtilGame
