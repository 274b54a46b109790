// The forced click: while the player must tap one target, every other canvas group of every open panel stops taking
// hits, and the target gets a group of its own that ignores its parents. Every change is recorded and put back.
#include "core/objects/search.h"
#include "core/touch/c_event_touch_distrubtion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "features/guide/guide_manager.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using Status = GuideManager::CanvasGroupStatus;

constexpr int Bit(Status status) { return static_cast<int>(status); }

Handle<GameObject> UIRoot() {
  const Handle<CBGameUIManager> panels = CBGameUIManager::Instance();
  return panels ? panels->Root() : nullptr;
}

// Paths are relative to the UI root, so that FindBelowRoot can turn one back into its object. No
// object gives an empty path, which matches no entry below.
std::string PathBelowRoot(Handle<GameObject> object) {
  const Handle<GameObject> root = UIRoot();
  return object ? UtilNorra::GetGameObjectPath(object, root ? root->GetTransform() : nullptr) : "";
}

Handle<GameObject> FindBelowRoot(const std::string& path) {
  const Handle<GameObject> root = UIRoot();
  const Handle<Transform> found = root ? root->GetTransform()->Find(path) : nullptr;
  return found ? found->GetGameObject() : nullptr;
}

Handle<engine::CanvasGroup> GroupBelowRoot(const std::string& path) {
  const Handle<GameObject> object = FindBelowRoot(path);
  return object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
}

}  // namespace

void GuideManager::StartSpecialTouch(Handle<GameObject> specialObj) {
  if (!specialObj) return;
  _isBlockTouch = true;
  const bool isWorldObject = CEventTouchDistrubtion::StartSpecialStatus(specialObj);
  // A world object belongs to no panel, so null is passed for it: every panel that is not ignored
  // is switched off, with no UI target spared.
  DisableUITouchExcept(isWorldObject ? nullptr : specialObj);
}

void GuideManager::EndSpecialTouch() {
  _isBlockTouch = false;
  CEventTouchDistrubtion::EndSpecialStatus();
  EnableUITouch();
}

// The panels are switched off first and the target is exempted last. A second call with the same
// target repeats only the first half and keeps the saved status.
void GuideManager::DisableUITouchExcept(Handle<GameObject> specialUIObj) {
  const std::string path = PathBelowRoot(specialUIObj);
  const Handle<CBGameUIManager> panels = CBGameUIManager::Instance();
  if (panels) {
    for (const Handle<ICBPanel>& panel : panels->GetActivePanels()) DisableUITouch(panel, path);
  }
  if (!specialUIObj || specialUIObj == _specialUI) return;
  _specialUI = specialUIObj;
  // A target that an earlier call switched off already has a record, and its group now reads
  // blocksRaycasts = false. Its status must come from that record: backed up afresh, a group that
  // used to take hits would be left dead by the restore. The record is erased because
  // RestoreSpecialUITouch now puts this group back.
  const auto record = std::ranges::find(_canvasGroupBackup, path, &CanvasGroupInfo::path);
  const bool recorded = record != _canvasGroupBackup.end();
  if (recorded) {
    _specialUIStatus = record->status;
    _canvasGroupBackup.erase(record);
  }
  Handle<engine::CanvasGroup> group = specialUIObj->GetComponent<engine::CanvasGroup>();
  if (!group) {
    // None marks a group that was added here, so the restore destroys it instead of setting its
    // flags.
    group = specialUIObj->AddComponent<engine::CanvasGroup>();
    if (!recorded) _specialUIStatus = CanvasGroupStatus::None;
  } else if (!recorded) {
    _specialUIStatus = BackupCanvasGroupInfo(group);
  }
  group->blocksRaycasts = true;
  // The groups above the target were just switched off, and their blocksRaycasts = false would
  // otherwise carry down to it.
  group->ignoreParentGroups = true;
}

void GuideManager::DisableUITouch(Handle<ICBPanel> panel, std::string specialObjPath) {
  if (!panel || IsIgnorePanel(panel->PanelName())) return;
  if (!specialObjPath.empty() && _specialUI) specialObjPath = PathBelowRoot(_specialUI);
  for (const auto& [path, group] : GetPanelCanvasGroupInfo(panel)) {
    // Only the target's exact path is spared; groups above and inside it are switched off like the
    // rest.
    if (!path.empty() && path == specialObjPath) continue;
    if (group) {
      // The backup has to precede the switch, and only the first one counts: a second would save
      // the switched-off state as the original.
      if (!ContainsCanvasGroupInfo(group, path)) AddCanvasGroupInfo(group, path, BackupCanvasGroupInfo(group));
      group->blocksRaycasts = false;
      continue;
    }
    const bool known = std::ranges::any_of(
        _canvasGroupBackup, [&](const CanvasGroupInfo& record) { return record.path == path || !record.canvasGroup; });
    if (known) continue;
    const Handle<GameObject> object = FindBelowRoot(path);
    if (!object) continue;
    // An object without a group gets one just to stop hits, recorded as None so that it is removed
    // again.
    const Handle<engine::CanvasGroup> added = object->AddComponent<engine::CanvasGroup>();
    added->blocksRaycasts = false;
    AddCanvasGroupInfo(added, path, CanvasGroupStatus::None);
  }
}

// Maps each path to its group, with null where one has to be added. The first entry under a path
// stays, so the order matters: existing groups go in before the raycasters, and the closing
// add(root, nullptr) takes effect only when the root has no entry yet.
tsl::ordered_map<std::string, Handle<engine::CanvasGroup>> GuideManager::GetPanelCanvasGroupInfo(
    Handle<ICBPanel> panel) {
  tsl::ordered_map<std::string, Handle<engine::CanvasGroup>> found;
  const Handle<GameObject> root = panel ? panel->Source() : nullptr;
  if (!root) return found;
  const auto add = [&](Handle<GameObject> object, Handle<engine::CanvasGroup> group) {
    const std::string path = PathBelowRoot(object);
    if (!path.empty() && !found.contains(path)) found[path] = group;
  };
  for (const Handle<engine::CanvasGroup>& group : root->GetComponentsInChildren<engine::CanvasGroup>(true)) {
    add(group->GetGameObject(), group);
  }
  for (const Handle<engine::GraphicRaycaster>& caster : root->GetComponentsInChildren<engine::GraphicRaycaster>(true)) {
    if (!caster->GetGameObject()->GetComponent<engine::CanvasGroup>()) add(caster->GetGameObject(), nullptr);
  }
  add(root, nullptr);
  return found;
}

bool GuideManager::ContainsCanvasGroupInfo(Handle<engine::CanvasGroup> group, const std::string& path) {
  return std::ranges::any_of(_canvasGroupBackup, [&](const CanvasGroupInfo& record) {
    return (group && record.canvasGroup == group) || record.path == path;
  });
}

GuideManager::CanvasGroupStatus GuideManager::BackupCanvasGroupInfo(Handle<engine::CanvasGroup> group) {
  if (!group) return CanvasGroupStatus{0};
  int bits = 0;
  if (group->interactable) bits |= Bit(Status::Interactable);
  if (group->blocksRaycasts) bits |= Bit(Status::BlocksRaycasts);
  if (group->ignoreParentGroups) bits |= Bit(Status::IgnoreParentGroups);
  return CanvasGroupStatus{bits};
}

void GuideManager::AddCanvasGroupInfo(Handle<engine::CanvasGroup> group, const std::string& path,
                                      CanvasGroupStatus status) {
  _canvasGroupBackup.push_back({group, path, status});
}

void GuideManager::RestoreCanvasGroupInfo(Handle<engine::CanvasGroup> group, CanvasGroupStatus status) {
  if (!group) return;
  if (status == CanvasGroupStatus::None) {
    // The group did not exist before, so it goes, and at once: a forced click that starts right
    // after must not back it up as the object's own.
    engine::DestroyNow(group);
    return;
  }
  group->interactable = (Bit(status) & Bit(Status::Interactable)) != 0;
  group->blocksRaycasts = (Bit(status) & Bit(Status::BlocksRaycasts)) != 0;
  group->ignoreParentGroups = (Bit(status) & Bit(Status::IgnoreParentGroups)) != 0;
}

void GuideManager::EnableUITouch() {
  for (const CanvasGroupInfo& record : _canvasGroupBackup) {
    Handle<engine::CanvasGroup> group = record.canvasGroup;
    // The recorded group may be gone, so it is looked up by path, first in its old place and then
    // under UIPool. If neither has it, RestoreCanvasGroupInfo ignores the null.
    if (!group) group = GroupBelowRoot(record.path);
    if (!group) group = GroupBelowRoot("UIPool/" + record.path);
    RestoreCanvasGroupInfo(group, record.status);
  }
  RestoreSpecialUITouch();
  ClearCanvasGroupInfo();
}

void GuideManager::RestoreSpecialUITouch() {
  if (!_specialUI) return;
  RestoreCanvasGroupInfo(_specialUI->GetComponent<engine::CanvasGroup>(), _specialUIStatus);
  // Once restored the target is forgotten, so that the next forced sub-step on it is exempted afresh and no later
  // restore reapplies a stale status. Kept, a second forced sub-step on the same target would switch off the groups
  // above it without exempting it again, and the tap that the guide waits for could never come.
  _specialUI = nullptr;
  _specialUIStatus = CanvasGroupStatus::None;
}

void GuideManager::ClearCanvasGroupInfo() { _canvasGroupBackup.clear(); }

}  // namespace vorda
