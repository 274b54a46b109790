/*
 * Moves a block along the bar and passes its arrival, taps and run length on to whoever needs
 * them. `StartMove` fixes the target and the length of the travel, `Update` advances `Position`
 * until the arrival, and from then on `Cast` runs the routines added through `AddCastEvent`. Every
 * call to the panel cell is guarded, so a bar without a panel runs the same code.
 */
#include "battle/stage/voxel.h"

#include <cmath>

#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/record/block_events.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/skill_action_template.h"
#include "battle/tutorial/chiron.h"
#include "battle/tutorial/event_names.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vorda {
namespace {

/// A travel shorter than this is no travel.
constexpr float kArrivedLength = 0.0001f;

}  // namespace

Voxel::Voxel(Handle<Minecraft> field) : field(field) {}

void Voxel::AddCastEvent(Action<Handle<Voxel>> call) { _castCall.Add(std::move(call)); }

// Attach the panel cell before `Load` and `SetIndex`: a block or an index set earlier is not
// passed on here.
void Voxel::LoadWithUI(Handle<SkillActionCell> c) {
  targetUI = c;
  if (targetUI) targetUI->AddCastEvent(Bind(this, &Voxel::Cast));
}

void Voxel::Load(std::shared_ptr<SkillActionTemplate> v) {
  _currentCombo = 0;
  skillData = std::move(v);
  if (targetUI) targetUI->SetTemplate(skillData);
}

void Voxel::Unload() {
  _currentCombo = 0;
  _firstArrived = false;
  skillData = nullptr;
  if (targetUI) targetUI->SetTemplate(nullptr);
}

// The panel cell must play first, because `Unload` takes its template away.
void Voxel::DoActionEffect(int comboCount, int posInTeam) {
  if (targetUI) targetUI->PlayCellAction(comboCount, posInTeam);
  Unload();
}

void Voxel::UpdateState() {
  if (targetUI) targetUI->UpdateState();
}

void Voxel::StartMove(float pos) {
  _isArrived = false;
  _targetPos = pos;
  _moveLength = std::abs(pos - Position);
}

void Voxel::Update(float deltaTime, const SkillBlockMovingCurveOptions& model) {
  if (_moveLength < kArrivedLength) {
    arrived();
    return;
  }
  const float diff = _targetPos - Position;
  const float remaining = std::abs(diff);
  const float speed = model.GetSpeed(remaining, _moveLength);
  // A step that would pass the target ends the travel instead. From 0.2 to 0.8 with a speed of 2
  // and a `deltaTime` of 0.1, a cell at 0.5 has 0.3 left and steps to 0.7; the next step of 0.2
  // exceeds the 0.1 left, so `arrived` sets exactly 0.8.
  if (remaining < speed * deltaTime) {
    arrived();
  } else {
    Position += speed * deltaTime * (diff / remaining);
  }
  if (targetUI && UIPosMapping) targetUI->UpdatePosition(UIPosMapping(Position));
}

void Voxel::arrived() {
  // Recorded once per block: the flag outlasts later moves along the bar and is cleared by
  // `Unload`. The arrival events below have no such flag and are raised on each call.
  if (!_firstArrived) {
    _firstArrived = true;
    if (field) RecordCoreEvent(CoreEventBlockCackle::CreateEvent(field->Side()));
  }
  _isArrived = true;
  Position = _targetPos;
  if (!skillData) return;
  if (const int h = skillData->PositionInTeam; h >= 0 && h < EventNames::kTeam) {
    Chiron::Raise(skillData->Catagory == SkillCatagory::SP ? EventNames::SP_ARRIVE[h] : EventNames::BLOCK_ARRIVE[h]);
  }
  if (targetUI && UIPosMapping) targetUI->UpdatePosition(UIPosMapping(_targetPos));
}

void Voxel::Cast() {
  if (_isArrived && !_castCall.Empty()) _castCall(this);
}

void Voxel::SetIndex(int value) {
  _index = value;
  if (targetUI) targetUI->Index = value;
}

void Voxel::SetCurrentCombo(int value) {
  // The panel hears of changes only. `Load` puts the run back to 0, so even a run of 1 counts as a
  // change for a new block.
  if (value == _currentCombo) return;
  _currentCombo = value;
  if (targetUI && skillData) targetUI->ComboForming(value, skillData->PositionInTeam);
}

bool Voxel::Valid() const { return _isArrived && !_castCall.Empty(); }

bool Voxel::IsAppliable() const {
  const Handle<Zaku> owner = GetOwner();
  return owner && !owner->isSilented();
}

bool Voxel::IsLinkable() const { return skillData && skillData->Catagory != SkillCatagory::SP && IsAppliable(); }

Handle<Zaku> Voxel::GetOwner() const {
  if (!skillData || !field) return nullptr;
  const std::vector<Handle<Zaku>>& heroes = field->HeroList();
  const int h = skillData->PositionInTeam;
  // A place outside the hero list gives no owner, which also makes `IsAppliable` and `IsLinkable`
  // false.
  return h >= 0 && h < static_cast<int>(heroes.size()) ? heroes[h] : nullptr;
}

bool Voxel::HasComboWith(int itemIndex) const {
  // The run starts at `_index - _currentComboIndex`. With index 5, place 1 and a run of 3 it
  // starts at 4, so 4, 5 and 6 belong to it, while 7 has offset 3 and does not.
  const int offset = itemIndex - (_index - _currentComboIndex);
  return offset >= 0 && offset < _currentCombo;
}

void VoxelLink::Load(std::shared_ptr<SkillActionTemplate> v) {
  Template = std::move(v);
  // Loading nothing leaves the panel's link as it shows.
  if (Template && targetUI) targetUI->SetTemplate(Template);
}

void VoxelLink::Unload() {
  Template = nullptr;
  if (targetUI) targetUI->SetTemplate(nullptr);
}

void PortalTester::OnFirstFrame() {
  if (uis || !canvas) return;
  uis = engine::RectTransform::Require(engine::GameObject::Create<engine::RectTransform>("tutui"));
  uis->SetParent(canvas->GetTransform());
  uis->SetPosition(uis->Position() + canvas->GetTransform()->Position());
  const Vector2 topLeft(0, 1);
  uis->SetAnchorMin(topLeft);
  uis->SetAnchorMax(topLeft);
  uis->SetPivot(topLeft);
}

}  // namespace vorda
