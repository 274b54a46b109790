/*
 * Implements copying, loading and small checks for the parts of a move. Loading hooks parse the
 * authored texts into expressions, which have to exist before they are evaluated. For the AI
 * cooldown, `CD` evaluates its expression into a timer, `Tick` lowers it, and `IsCoolDown` reads
 * it.
 */
#include "battle/content/move_pieces.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/numeric/festra_context.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "engine/object/serializer.h"

namespace vorda {

BasicMoveInfo BasicMoveInfo::Clone() const { return engine::CopyRecordOf(*this); }

BasicMoves BasicMoves::Clone() const { return engine::CopyRecordOf(*this); }

// The action gets references to the fields, so its changes stay in this record. The name is a
// temporary string, valid only during the call.
void BasicMoves::Travers(const engine::Action<const std::string&, BasicMoveInfo&>& action) {
  const std::pair<const char*, BasicMoveInfo*> moves[] = {
      {"idle", &idle},        {"walk", &walk},       {"run", &run},           {"getHitNormally", &getHitNormally},
      {"victory", &victory},  {"failure", &failure}, {"hardStun", &hardStun}, {"die", &die},
      {"backMove", &backMove}};
  for (const auto& [name, move] : moves) action(name, *move);
}

void MoveAI::OnBeforeSerialize() {}

void MoveAI::OnAfterDeserialize() {
  // Older content has a plain number of seconds.
  if (cooldown >= 0 && cooldownV2 == "0") cooldownV2 = fmt::format("{}", cooldown);
  exprCondition = ExpressionValue(condition);
  exprCooldown = ExpressionValue(cooldownV2);
}

MoveAI MoveAI::Clone() const { return engine::CopyRecordOf(*this); }

void MoveAI::Tick(float delataTime) { cooldownTimer = std::max(cooldownTimer - delataTime, 0.0f); }

// True once the timer has run out, not while it is running; a new record is ready at once.
bool MoveAI::IsCoolDown() const { return cooldownTimer <= 0; }

void MoveAI::CD(const FestraContext& ctx) {
  // A caster that is not a `Unit` gives null here, and the formula is evaluated with that.
  Unit* caster = dynamic_cast<Unit*>(ctx.CasterUnit().get());
  cooldownTimer = exprCooldown.Eval({.caster = caster, .self = caster}).ToFloat();
}

PossibleMoveStates PossibleMoveStates::Clone() const { return engine::CopyRecordOf(*this); }

RequireModifier RequireModifier::Clone() const { return engine::CopyRecordOf(*this); }

bool RequireModifier::Check(int stack) const {
  switch (ecompare) {
    case ECompare::Equal: return stack == stackCount;
    case ECompare::Greater: return stack > stackCount;
    case ECompare::GreaterOrEqual: return stack >= stackCount;
    case ECompare::Less: return stack < stackCount;
    case ECompare::LessOrEqual: return stack <= stackCount;
  }
  // Reached only by a value outside the enumeration, which fails the test.
  return false;
}

void PlayerConditions::OnBeforeSerialize() {}

void PlayerConditions::OnAfterDeserialize() { exprCondition = ExpressionValue(condition); }

InvincibleFrames InvincibleFrames::Clone() const { return engine::CopyRecordOf(*this); }

// `isTriggered` is not copied, so the copy starts untriggered.
TimedHurtBoxes TimedHurtBoxes::Clone() const {
  TimedHurtBoxes copy{.activeFramesBegin = activeFramesBegin, .activeFramesEnd = activeFramesEnd};
  copy.hurtBoxes.reserve(hurtBoxes.size());
  for (const HurtBox& box : hurtBoxes) copy.hurtBoxes.push_back(box.Clone());
  return copy;
}

CameraMovement CameraMovement::Clone() const { return engine::CopyRecordOf(*this); }

}  // namespace vorda
