/*
 * Shows spoken lines in one box per side, one line at a time. Recite accepts a line only when the
 * box is idle and the cooldowns allow it, then fills the box and starts the fly-in;
 * SetAnimatorState carries it through waiting and fading back to idle. The manager only chooses
 * the box.
 */
#include "battle/hud/actor_lines_mgr.h"

#include <algorithm>

#include "assets/pictures.h"
#include "design/battle/unit_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "engine/anim/animator.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"

namespace vorda {

namespace {
float Now() { return static_cast<float>(engine::Time::FixedNow()); }

template <class T>
Handle<T> ChildComponent(const Component& owner, std::string_view path) {
  // Gives null when the child is missing, so a box can lack a text and still run.
  const Handle<Transform> child = owner.GetTransform()->Find(path);
  return child ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void ActorLinesBase::OnCreate() {
  _Anim = GetComponent<engine::Animator>();
  imgHeadIcon = ChildComponent<engine::Image>(*this, "mask/imgHeadIcon");
  txtTitle = ChildComponent<engine::Text>(*this, "txtTitle");
  txtLine = ChildComponent<engine::Text>(*this, "txtLine");
}

void ActorLinesBase::Recite(int id) {
  if (id == 0) return;
  const ActorLinesConfig* line = ActorLinesConfig::Instance()->GetData(id);
  // CheckCD comes last because it records the line as shown: a busy box must not start the
  // cooldown of a line that it drops.
  if (!line || _State != PlayBackState::Idle || !CheckCD(line->Id, line->CD)) return;
  // The line's own cooldown is joined by one for the whole box, counted from the last line it
  // showed.
  if (!(_GlobalCD < Now() - GlobalDesignConfig::GlobalBattleLineCD)) return;
  if (txtTitle) txtTitle->SetText(ToI18n(line->Title));
  if (txtLine) txtLine->SetText(ToI18n(line->Line));
  UtilGame::ShowImage(imgHeadIcon, line->HeadIcon);
  if (_Anim) _Anim->Play("ActorLinesFlyIn", 0, 0);
  _State = PlayBackState::Entering;
  _ShowTime = line->Time;
  _GlobalCD = Now();
}

bool ActorLinesBase::CheckCD(int id, float cd) {
  const auto last = LinesCDDic.find(id);
  // The comparison is strict: with a cooldown of 5 and a last showing at 10, the line is refused
  // at 15 and accepted just after.
  if (last != LinesCDDic.end() && !(last->second < Now() - cd)) return false;
  LinesCDDic[id] = Now();
  return true;
}

void ActorLinesBase::SetAnimatorState(int tag) {
  switch (tag) {
    case 1:
      _State = PlayBackState::Showing;
      if (_Anim) {
        _Anim->Play("ActorLineWait", 0, 0);
        // Stretches the wait to the line's time: a time of 4 plays the animation at 0.25, four
        // times as long as at normal speed.
        _Anim->speed = 1 / _ShowTime;
      }
      break;
    case 2:
      _State = PlayBackState::Lefting;
      if (_Anim) {
        _Anim->Play("actorLinesFadeOut", 0, 0);
        // The animator still has the speed of the wait, which would otherwise stretch the fade as
        // well.
        _Anim->speed = 1;
      }
      break;
    // Only this step reopens the box, since Recite refuses lines in the other states.
    case 3: _State = PlayBackState::Idle; break;
    default: break;
  }
}

void ActorLinesMgr::OnAwake() {
  _Friends = ChildComponent<ActorLinesBase>(*this, "friends");
  _Enemies = ChildComponent<ActorLinesBase>(*this, "enemies");
}

void ActorLinesMgr::Recite(int id, bool isFriend) {
  const Handle<ActorLinesBase> box = isFriend ? _Friends : _Enemies;
  if (box) box->Recite(id);
}

}  // namespace vorda
