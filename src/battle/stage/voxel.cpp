#include "battle/stage/voxel.h"

#include <cmath>

#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/record/block_events.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/skill_action_template.h"
#include "battle/tutorial/chiron.h"
#include "battle/tutorial/event_names.h"

namespace vorda {
namespace {

/// A travel shorter than this is no travel.
constexpr float kArrivedLength = 0.0001f;

}  // namespace

Voxel::Voxel(Handle<Minecraft> field) : field(field) {}

void Voxel::AddCastEvent(Action<Handle<Voxel>> call) { _castCall = std::move(call); }

void Voxel::Load(std::shared_ptr<SkillActionTemplate> v) {
  _currentCombo = 0;
  skillData = std::move(v);
  // TODO(SkillActionCell): the panel cell shows the kind.
}

void Voxel::Unload() {
  _currentCombo = 0;
  _firstArrived = false;
  skillData = nullptr;
  // TODO(SkillActionCell): the panel cell shows nothing.
}

void Voxel::DoActionEffect(int comboCount, int posInTeam) {
  // TODO(SkillActionCell): the panel cell plays the use of a run of comboCount blocks of hero posInTeam.
  Unload();
}

void Voxel::UpdateState() {
  // TODO(SkillActionCell): the panel cell shows that the hero has died.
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
  if (remaining < speed * deltaTime) {
    arrived();
  } else {
    Position += speed * deltaTime * (diff / remaining);
  }
  // TODO(SkillActionCell): with a mapping, the panel cell moves to UIPosMapping(Position).
}

void Voxel::arrived() {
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
  // TODO(SkillActionCell): with a mapping, the panel cell moves to UIPosMapping(_targetPos).
}

void Voxel::Cast() {
  if (_isArrived && _castCall) _castCall(this);
}

void Voxel::SetIndex(int value) {
  _index = value;
  // TODO(SkillActionCell): the panel cell learns its index.
}

void Voxel::SetCurrentCombo(int value) {
  if (value == _currentCombo) return;
  _currentCombo = value;
  // TODO(SkillActionCell): the panel cell shows a run of that length of the kind's hero forming.
}

bool Voxel::Valid() const { return _isArrived && static_cast<bool>(_castCall); }

bool Voxel::IsAppliable() const {
  const Handle<Zaku> owner = GetOwner();
  return owner && !owner->isSilented();
}

bool Voxel::IsLinkable() const { return skillData && skillData->Catagory != SkillCatagory::SP && IsAppliable(); }

Handle<Zaku> Voxel::GetOwner() const {
  if (!skillData || !field) return nullptr;
  const std::vector<Handle<Zaku>>& heroes = field->HeroList();
  const int h = skillData->PositionInTeam;
  return h >= 0 && h < static_cast<int>(heroes.size()) ? heroes[h] : nullptr;
}

bool Voxel::HasComboWith(int itemIndex) const {
  const int offset = itemIndex - (_index - _currentComboIndex);
  return offset >= 0 && offset < _currentCombo;
}

void VoxelLink::Load(std::shared_ptr<SkillActionTemplate> v) {
  Template = std::move(v);
  // TODO(ComboLinkCell): the panel link cell shows the run's kind.
}

void VoxelLink::Unload() {
  Template = nullptr;
  // TODO(ComboLinkCell): the panel link cell shows nothing.
}

}  // namespace vorda
