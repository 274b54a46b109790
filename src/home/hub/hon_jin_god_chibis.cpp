// The hub's side of the chibis: making them from the tables, handing a tap on one to what it stands for, and what the
// chibis ask of it while they live.
#include <charconv>

#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/text/text.h"
#include "core/time/util_time.h"
#include "design/heroes/hero_config.h"
#include "design/home/hang_configs.h"
#include "design/home/hon_jin_config.h"
#include "design/home/hon_jin_zone_config.h"
#include "design/home/sd_configs.h"
#include "design/home/sd_way_point_config.h"
#include "design/stories/story_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "home/chibi/motion_agent.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_nav_mesh_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/chibi/task_agent.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_cache.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/hub/honjin_bill_board.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "home/ports.h"
#include "home/screens/newbie_panel.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum HonJinConfigType;

/// A slot's chibi is named with its post; -1 for any other name.
int ParsePost(const std::string& name) {
  // from_chars leaves post untouched when it finds no number or one too large for an int. The end
  // pointer must also reach the end of the name, so "12" gives 12 while "12a" and an empty name
  // give -1.
  int post = -1;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), post);
  return error == std::errc() && end == name.data() + name.size() ? post : -1;
}

// Prefab behind each billboard; RegHonjinBB makes one instance of it for a chibi that has no entry
// yet.
constexpr char kBillBoardTemplate[] = "UIMain/Panels/HonjinB";

// Compares the enumerator's own name with the zone row's name, ignoring case, so
// HonJinTopology::spa matches a row named "Spa". Renaming either side alone makes the loaders
// below refuse every chibi of that zone.
bool IsOfZone(HonJinTopology topology, const HonJinZoneConfig& zone) {
  return ToLower(engine::EnumName(topology)) == ToLower(zone.name);
}

/// A dojo chibi is named by its slot; a name that is no number gives 0, which no slot has.
int SlotOfChibi(const Handle<SDAgent>& agent) {
  // Unlike ParsePost, this accepts digits followed by other text: "3x" gives 3. An empty name or a
  // number too large for an int leaves the initial 0.
  const std::string name = agent->GetGameObject()->Name();
  int pos = 0;
  std::from_chars(name.data(), name.data() + name.size(), pos);
  return pos;
}

// Builds the message for a zone mismatch. The text after "id:" is the zone's name, not its number.
std::string NotOfZone(HonJinTopology topology, const HonJinZoneConfig& zone) {
  return " current: " + engine::EnumName(topology) + " id: " + zone.name;
}

// Hands a chibi's behaviour tree its starting values and keeps it from starting by itself when
// enabled. A chibi without a tree is left as it is. Values are set in the given order, and the
// first one that throws ends the loop: those before it stay set, those after it are skipped, and
// the error is logged rather than passed on, so the caller still gets its chibi.
void SetVariables(Handle<SDAgent> agent, const std::vector<std::pair<std::string, engine::Any>>& values) {
  const Handle<engine::BehaviourTree> tree = agent->GetMainBT();
  if (!tree) return;
  tree->startWhenEnabled = false;
  try {
    for (const auto& [name, value] : values) tree->SetVariable(name, value);
  } catch (const std::exception& error) {
    engine::Log::Error("The tree of {} takes no such values: {}", agent->GetGameObject()->Name(), error.what());
  }
}

/// Names a chibi after its incident, walks it to a set place and links its marker and effects.
void MakeGuest(Handle<SDAgent> agent, const HonJinConfig& row) {
  // The name is the incident's number in decimal, so it reads as a number just as a slot's name
  // does. What it stands for depends on the event type, which EnterCharacterWB and
  // EnableBlurCallBack check before they parse a name.
  agent->GetGameObject()->SetName(std::to_string(row.HonjinID));
  if (const auto nav = agent->GetComponent<SDNavMeshAgent>()) nav->IsEndAndStopPos = true;
  agent->_TaskAgent = agent->GetComponent<TaskAgent>();
  agent->_MotionAgent = agent->GetComponent<MotionAgent>();
  // The task agent needs the link back to its chibi; a prefab without that component simply keeps
  // an empty handle.
  if (agent->_TaskAgent) agent->_TaskAgent->_SDAgent = agent;
}

// Builds the record a guest carries, taking the heroine from her chibi row and the incident number
// from the hub row. Post and event id are set to -1 because a guest belongs to no slot, and the
// dialogue is emptied. The record keeps what the constructor took from the row in all other
// fields.
HonJinSDCfg GuestRecord(const HonJinConfig& row, const SDConfig& sdc, HonJinConfigType type) {
  HonJinSDCfg cfg(&row, type);
  cfg.HeroID = sdc.heroid;
  cfg.SDID = sdc.id;
  cfg.HonJinID = row.HonjinID;
  cfg.sdname = sdc.name;
  cfg.birthPost = -1;
  cfg.isactive = false;
  cfg.EventType = type;
  cfg.paintingdialog.clear();
  cfg.sdeventid = -1;
  return cfg;
}

}  // namespace

// Making chibis.

Handle<SDAgent> HonJinGod::LoadShinjuku(int id, HonJinTopology honjinscenename, std::string& errcode) {
  // Reads "success" unless a step fails. On failure errmsg keeps the plain reason while errcode
  // gets the same text coloured red. Success does not clear errmsg, so it may still hold an
  // earlier failure.
  errcode = "success";
  const auto fail = [&](std::string reason) -> Handle<SDAgent> {
    errmsg = std::move(reason);
    errcode = ExtentionBase::ToColor(errmsg, "red");
    return nullptr;
  };
  // Each lookup depends on the one before: the hub row names the zone, the chibi row and the event
  // row. All of them are checked before the cache is asked for a chibi, so a bad table row leaves
  // nothing half made.
  std::string reason;
  const HonJinConfig* row = HonJinConfig::_()->GetItem(id, reason);
  if (!row) return fail(reason);
  const HonJinZoneConfig* zone = HonJinZoneConfig::_()->GetItem(row->HonjinArea, reason);
  if (!zone) return fail(reason);
  if (!IsOfZone(honjinscenename, *zone)) return fail(NotOfZone(honjinscenename, *zone));
  const SDConfig* sdc = SDConfig::LoadSD(row->SDID);
  if (!sdc) return fail(" sdc == null " + std::to_string(row->SDID));
  const SDEventConfig* sde = SDEventConfig::LoadSDEventCSV(row->SDEventID);
  if (!sde) return fail(" sde == null " + std::to_string(row->SDEventID));
  HonJinSDCfg cfg(row);
  // Only walking events get a random starting point, and only while a walkable map exists;
  // otherwise the record keeps the point it was built with.
  if (IsWalkingEvent(cfg.EventType) && WoW::Current()) cfg.point = WoW::Current()->GetRandomWalkablePoint(std::nullopt);
  const Handle<SDAgent> agent = HonJinCache::_().LoadHonJinDataCache(cfg, honjinscenename);
  if (!agent) return fail(" _sda == null ");
  // The idle animation comes from the event row and the walk from the chibi's own row, so one
  // chibi can idle differently in different events. Both are given before the controller is
  // initialised.
  agent->AnimationController()->SetIdleWalk(sde->idle, sdc->walk);
  agent->AnimationController()->Initialize();
  return agent;
}

// Makes the chibi that fills a slot. It goes through the same checks as LoadShinjuku, but the zone
// is derived from the post, the post's own row must exist too, and errcode receives the plain
// reason without colour. hhc is read without a check, so the caller must pass a row.
Handle<SDAgent> HonJinGod::LoadHangSDAgent(const HangHonjinConfig* hhc, int HonjinPost, HonJinTopology honjinscenename,
                                           HonJinConfigType ct, std::string& errcode) {
  errcode = "success";
  const auto fail = [&](std::string reason) -> Handle<SDAgent> {
    errmsg = reason;
    errcode = std::move(reason);
    return nullptr;
  };
  std::string reason;
  // The zone is the post without its last two digits: post 305 gives 305 / 100 = 3. A post
  // numbered outside this scheme would be looked up in the wrong zone.
  const HonJinZoneConfig* zone = HonJinZoneConfig::_()->GetItem(HonjinPost / 100, reason);
  if (!zone) return fail(reason);
  if (!IsOfZone(honjinscenename, *zone)) return fail(NotOfZone(honjinscenename, *zone));
  const SDConfig* sdc = SDConfig::LoadSD(hhc->SDID);
  if (!sdc) return fail(" sdc == null ");
  const SDEventConfig* sde = SDEventConfig::LoadSDEventCSV(hhc->SDEventID);
  if (!sde) return fail(" sde == null " + std::to_string(hhc->SDEventID));
  const SDWayPointConfig* post = SDWayPointConfig::LoadSDWayPointCSV(HonjinPost, reason);
  if (!post) return fail(" sdw == null ");
  HonJinSDCfg cfg(hhc, ct, sdc, HonjinPost);
  cfg.isactive = true;
  const Handle<SDAgent> agent = HonJinCache::_().LoadHonJinDataCache(cfg, honjinscenename);
  if (!agent) return fail(" _sda == null ");
  agent->AnimationController()->SetIdleWalk(sde->idle, sdc->walk);
  agent->AnimationController()->Initialize();
  // A dir of 0 leaves the chibi's scale alone. Otherwise x is replaced, not multiplied: dir -1
  // with scale 0.8 gives x = -0.8, which mirrors the chibi, while y and z keep their values.
  if (post->dir != 0) {
    const Handle<Transform> transform = agent->GetTransform();
    const Vector3 scale = transform->LocalScale();
    transform->SetLocalScale(Vector3(static_cast<float>(post->dir) * post->scale, scale.y, scale.z));
  }
  return agent;
}

// Makes a guest who walks to targetpos under her behaviour tree. A missing hub, chibi or event row
// gives null before the cache is asked for anything, and no error text is left behind.
Handle<SDAgent> HonJinGod::NewGaidenSDAgent(int honjinid, Vector3 targetpos, int showhonjinid, HonJinConfigType hjct) {
  const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
  const SDConfig* sdc = row ? SDConfig::LoadSD(row->SDID) : nullptr;
  const SDEventConfig* sde = row ? SDEventConfig::LoadSDEventCSV(row->SDEventID) : nullptr;
  if (!sdc || !sde) return nullptr;
  // A guest walks at one pace. Her event row is left as the table gives it: written here, every chibi made from that
  // row later, an incident's or a slot's, would walk at the guest's pace.
  constexpr float kGuestSpeed = 1;
  const Handle<SDAgent> agent = HonJinCache::_().NewCacheSDAgent(*sdc, "HonJinGaidenSD", false);
  if (!agent) return nullptr;
  // The incident number in this record is what a tap later uses to find her row, and
  // OnHonJinStoryFinish reads it again when her story ends.
  agent->_HJEvent = GuestRecord(*row, *sdc, hjct);
  MakeGuest(agent, *row);
  const Handle<SDSpineAnimationController> controller = agent->AnimationController();
  controller->SetIdleWalk(sde->idle, sdc->walk);
  controller->EditorMoveSpeed = sdc->speed / 100;
  controller->Speed(kGuestSpeed);
  // The tree gets the same pace as the controller above; a change to one has to be made to the
  // other through kGuestSpeed. Names and value types must match what the tree declares, since
  // SetVariables stops at the first value that is refused.
  SetVariables(agent, {{"speed", engine::Any(kGuestSpeed)},
                       {"distance", engine::Any(0.05f)},
                       {"walkname", engine::Any(sdc->walk)},
                       {"donename", engine::Any(sdc->spineanimation)},
                       {"cmdPos", engine::Any(targetpos)},
                       {"msgTarget", engine::Any(agent->GetGameObject())},
                       {"showhonjinid", engine::Any(showhonjinid)},
                       {"msgDone", engine::Any(std::string("SDGaidenAgent_Msg_Done"))}});
  return agent;
}

// Finds the chibi's row by name and gives null for an unknown one. No event record is attached
// here, and EnterCharacterWB ignores a tap on a chibi that has none.
Handle<SDAgent> HonJinGod::NewLivingSDAgent(const std::string& sdname) {
  const SDConfig* sdc = SDConfig::LoadSD(sdname);
  return sdc ? HonJinCache::_().NewCacheSDAgent(*sdc, "StageSD", true) : nullptr;
}

// Makes a chibi that stays in place, with an optional effect attached. As for a guest, all rows
// must exist before anything is created.
Handle<SDAgent> HonJinGod::NewPrincessSDAgent(int honjinid, Vector3 /*targetpos*/) {
  const HonJinConfig* row = HonJinConfig::_()->GetData(honjinid);
  const SDConfig* sdc = row ? SDConfig::LoadSD(row->SDID) : nullptr;
  const SDEventConfig* sde = row ? SDEventConfig::LoadSDEventCSV(row->SDEventID) : nullptr;
  if (!sdc || !sde) return nullptr;
  const Handle<SDAgent> agent = HonJinCache::_().NewCacheSDAgent(*sdc, "HonjinPrincess", false);
  if (!agent) return nullptr;
  HonJinSDCfg cfg = GuestRecord(*row, *sdc, row->EventType);
  cfg.EventType = row->EventType;
  agent->_HJEvent = cfg;
  MakeGuest(agent, *row);
  const Handle<SDSpineAnimationController> controller = agent->AnimationController();
  controller->SetIdleWalk(sde->idle, sdc->walk);
  controller->EditorMoveSpeed = sdc->speed / 100;
  // She stands still; her event row keeps its pace, as the guest's does, or every later chibi of that row would stand.
  controller->Speed(0);
  // The effect is optional: with no effect row, or a prefab that fails to load, she is still made
  // and agent->effect is left alone.
  if (const SDEffectConfig* effectRow = SDEffectConfig::LoadSDEffect(sde->effect)) {
    // Each effect has a night and a day prefab, told apart by the suffix. The choice is made once,
    // here, so a change between day and night does not swap the effect of a chibi already made.
    const std::string path = effectRow->res + (PlayerResources::Instance()->isNight() ? "_n" : "_d");
    if (const Handle<GameObject> effect = AssetBundleManager::Instance()->InstantiatePrefab(path)) {
      agent->effect = effect;
      effect->GetTransform()->SetPosition(agent->GetTransform()->Position());
      effect->GetTransform()->SetParent(agent->GetTransform());
      // The offset is negated for a flipped chibi because her own x scale is negated further down.
      // With an offset of 50 the local x becomes -0.5, and the parent's mirroring brings it back
      // to the side the table means.
      const float mirror = sde->isflip ? -1.0f : 1.0f;
      effect->GetTransform()->SetLocalPosition(
          Vector3(sde->effect_offset_x * mirror / 100.0f, sde->effect_offset_y / 100.0f, 0));
      // Has to follow SetParent, since the layer is taken from the parent.
      ExtentionNorra::SetAsParentLayer(effect);
    }
  }
  if (sde->isflip) {
    Vector3 scale = agent->GetTransform()->LocalScale();
    // Negates whatever x scale the prefab came with, so its size is kept and only the side
    // changes.
    scale.x = -scale.x;
    agent->GetTransform()->SetLocalScale(scale);
  }
  agent->SetFlip(sde->isflip);
  if (const auto princess = agent->GetComponent<SDPricessAgent>()) princess->PrincessStart();
  SetVariables(agent, {{"playname", engine::Any(sde->click)},
                       {"idlename", engine::Any(sde->idle)},
                       {"during", engine::Any(2.0f)},
                       {"repeat", engine::Any(true)},
                       {"goTarget", engine::Any(agent->GetGameObject())},
                       {"goTargetMsg", engine::Any(std::string("PrincessDone"))}});
  // Comes last, when her record, animations, effect and tree values are all in place.
  agent->Birth();
  return agent;
}

// Taps.

bool HonJinGod::PostMsg(Handle<SDAgent> sdagent) { return EnterCharacterWB(sdagent); }

// Entry point of a tap. It remembers the chibi in _SDAgent for the callbacks that end the
// interaction, and gives true when a screen has taken over. A chibi without a record is refused
// after _SDAgent has been set.
bool HonJinGod::EnterCharacterWB(Handle<SDAgent> sdagent) {
  // A heroine tapped before another's story began reaches here once that story plays: hers would run nested in it,
  // both taking each tap, and leave the player on a screen that neither answers. Her tap is let go, and the heroine of
  // the story playing stays the one whose interaction it ends.
  if (engine::Global<HomePorts>().isStoryPlaying()) return false;
  _SDAgent = sdagent;
  if (!sdagent || !sdagent->_HJEvent) return false;
  // The mask is on for every event type but the main story, where it depends on the next story
  // being exactly of the AVG type.
  bool mask = true;
  if (sdagent->_HJEvent->EventType == HonjinEventType_MainStory) {
    const StoryConfig* next = PlayerResources::Instance()->NextMainStory();
    mask = next && next->storyType == StoryType::AVG;
  }
  bool result = false;
  // Spa chibis skip EnableBlurCallBack: the spa's ports answer their taps by post. While milk is
  // being recovered, the tap opens that view instead and returns without stopping the hub.
  if (sdagent->_HJEvent->EventType == HonjinEventType_Spa) {
    const int post = ParsePost(sdagent->GetGameObject()->Name());
    const SpaPlacePorts& spa = engine::Global<HomePorts>().spa;
    if (spa.isRecoveringMilk()) {
      spa.showMilkRecovery(post);
      return true;
    }
    result = spa.tapChibi(post);
  } else {
    result = EnableBlurCallBack(true);
  }
  // Stops the hub only when the tap was taken. EnterCharacterWBCallback is the counterpart that
  // sets it running again.
  if (result) Blur(mask);
  return result;
}

// Does nothing when the manager is not there, which can be the case while the hub is being set up
// or torn down.
void HonJinGod::Blur(bool mask) {
  if (const Handle<HonJinManager> manager = HonJinManager::_) manager->Stop(nullptr, mask, {});
}

// Decides what a tap does, in order of precedence: the incident's own story, then a gaiden award,
// then the event type. True asks EnterCharacterWB to stop the hub, which only a started story or
// painting does; each branch of the switch gives false. _SDAgent and its record must be set, as
// both are read unchecked.
bool HonJinGod::EnableBlurCallBack(bool /*flag*/) {
  // Ends the interaction at once and yields the false that callers return, so the hub is not
  // stopped after it has just been resumed.
  const auto resume = [this] {
    EnterCharacterWBCallback();
    return false;
  };
  const HonJinSDCfg& event = *_SDAgent->_HJEvent;
  const HonJinConfig* row = HonJinConfig::_()->GetData(event.HonJinID);
  if (_SDAgent->IsNeedPlayAVG() && row && !row->avg.empty()) {
    if (engine::Global<HomePorts>().playStory(Game::StoryClass::StoryClass_None, row->avg,
                                              Bind(this, &HonJinGod::OnHonJinStoryFinish),
                                              Bind(this, &HonJinGod::StoryCloseDelegate), {})) {
      return true;
    }
    // The story did not start, so neither of its callbacks will come; the interaction is closed by
    // hand here.
    StoryCloseDelegate(nullptr);
    return false;
  }
  const Handle<GaidenCenter> gaiden = GaidenCenter::Instance();
  // An award goes before the event type, so a chibi with one waiting opens the painting whatever
  // her event is. If the painting does not open, the hub resumes.
  if (gaiden->IsHonjinAward(event.HonJinID) || gaiden->IsAwardSDAgent(event.HonJinID)) {
    if (IncidentMgr::Instance()->EnterPainting(event.HeroID, event.HonJinID)) return true;
    return resume();
  }
  switch (event.EventType) {
    case HonjinEventType_Task:
    case HonjinEventType_ChipTask:
    case HonjinEventType_InitTask:
    case HonjinEventType_SingleTask: return TapOnTask(event.HonJinID);
    case HonjinEventType_Delegation: return TapOnDelegation(event.HonJinID);
    case HonjinEventType_DelegationGoods:
    case HonjinEventType_DelegationMove:
      if (!IncidentMgr::Instance()->ClickDelegateTarget(_SDAgent)) return resume();
      return false;
    case HonjinEventType_Shopkeeper:
      DiableHonjinWindow();
      CBGameUIManager::Instance()->OpenWindow("WalkStorePanel");
      return resume();
    case HonjinEventType_NEwbie:
      // The panel opens half a second later, and the interaction ends inside the same timer, so
      // until then _SDAgent still belongs to this tap.
      UtilGame::DOTimer(0.5f, Bind(this, [this] {
                          CBGameUIManager::Instance()->OpenWindow<NewbiePanel>();
                          EnterCharacterWBCallback();
                        }));
      return false;
    case HonjinEventType_MainStory: return TapOnEvent(row);
    case HonjinEventType_Dojo: engine::Global<HomePorts>().dojo.tapChibi(SlotOfChibi(_SDAgent)); return false;
    default: return false;
  }
}

namespace {

/// The state of the incident's live record; none when the cache has none.
std::optional<Game::HonjinTaskState> IncidentState(int honjinid) {
  // The cell and the live data inside it can each be absent, and both cases give no state.
  const std::shared_ptr<HHEventCell> cell = RedAlert::_().GetHHEventCell(honjinid);
  if (!cell || !cell->hjd) return std::nullopt;
  return static_cast<Game::HonjinTaskState>(cell->hjd->HonjinState);
}

}  // namespace

// Handles a tap on a task by the state of its live record. It gives false in every case, so the
// hub is never stopped for a task; what differs is whether the interaction ends here.
bool HonJinGod::TapOnTask(int honjinid) {
  using enum Game::HonjinTaskState;
  const Handle<IncidentMgr> incidents = IncidentMgr::Instance();
  // A missing record is treated as given up, which falls to the default case and simply resumes
  // the hub.
  switch (IncidentState(honjinid).value_or(HonjinTaskState_Giveup)) {
    case HonjinTaskState_Finish: return false;
    case HonjinTaskState_Received:
      RedAlert::_().Lock(honjinid);
      incidents->TaskIngStatus(honjinid);
      break;
    case HonjinTaskState_None:
      // When the offer is taken up, the incident is locked and the interaction is left open, so
      // the resume at the end is skipped. When it is refused, the break leads to that resume.
      if (incidents->TaskGetStatus(honjinid, _SDAgent)) {
        RedAlert::_().Lock(honjinid);
        return false;
      }
      break;
    default: break;
  }
  EnterCharacterWBCallback();
  return false;
}

bool HonJinGod::TapOnDelegation(int honjinid) {
  using enum Game::HonjinTaskState;
  switch (IncidentState(honjinid).value_or(HonjinTaskState_Giveup)) {
    case HonjinTaskState_Finish: EnterCharacterWBCallback(); break;
    case HonjinTaskState_None:
      // The incident is locked only once the click was accepted; a refused one resumes the hub and
      // leaves the incident unlocked.
      if (IncidentMgr::Instance()->ClickDelegate(_SDAgent)) {
        RedAlert::_().Lock(honjinid);
      } else {
        EnterCharacterWBCallback();
      }
      break;
    default: break;
  }
  return false;
}

bool HonJinGod::TapOnEvent(const HonJinConfig* /*row*/) {
  const StoryConfig* story = PlayerResources::Instance()->NextMainStory();
  // A story at the player's own level may be played: at player level 10, a story of level 10
  // passes and one of level 11 only resumes the hub. Having no next story ends the same way.
  if (!story || story->level > PlayerResources::Instance()->PlayerLevel()) {
    EnterCharacterWBCallback();
    return false;
  }
  // The type is tested as a set of bits, with AVG first, so a story carrying both bits plays as an
  // AVG story.
  const int type = static_cast<int>(story->storyType);
  const HomePorts& ports = engine::Global<HomePorts>();
  if (type & static_cast<int>(StoryType::AVG)) {
    ports.playStoryByID(Game::StoryClass::StoryClass_Main, story->storyId, Bind(this, &HonJinGod::OnStoryFinish),
                        Bind(this, &HonJinGod::StoryCloseDelegate));
  } else if (type & static_cast<int>(StoryType::Living)) {
    ports.playLivingStory(Game::StoryClass::StoryClass_Main, story->storyId, Bind(this, &HonJinGod::OnStoryFinish),
                          Bind(this, &HonJinGod::MovieProcessCompleteDelegate));
  }
  return false;
}

// The common way back from a tap: the hub runs again, then the interaction is ended. EndRun is
// called even when the manager is gone.
void HonJinGod::EnterCharacterWBCallback() {
  if (const Handle<HonJinManager> manager = HonJinManager::_) manager->Run();
  EndRun();
}

// A story without a runner has nothing to report: only the base comes back.

void HonJinGod::OnHonJinStoryFinish(Handle<CProcess> p) {
  // The row is looked up before EnterCharacterWBCallback, while _SDAgent still stands for the
  // chibi whose story ended. If the chibi or her record has gone meanwhile, the award is skipped
  // but the story is still reported.
  const HonJinConfig* row =
      _SDAgent && _SDAgent->_HJEvent ? HonJinConfig::_()->GetData(_SDAgent->_HJEvent->HonJinID) : nullptr;
  // Only a gaiden event whose heroine is an NPC starts an award; any other incident goes straight
  // on to the report.
  if (row && row->EventType == HonjinEventType_GaidenEvent && row->HC && row->HC->Type == HeroType::NPC) {
    GaidenCenter::Instance()->StartAwardSDAgent(row->HonjinID);
  }
  if (p) engine::Global<HomePorts>().reportStory(p);
  EnterCharacterWBCallback();
}

void HonJinGod::OnStoryFinish(Handle<CProcess> p) {
  if (p) engine::Global<HomePorts>().reportStory(p);
  EnterCharacterWBCallback();
}

void HonJinGod::StoryCloseDelegate(Handle<CProcess> /*p*/) { EnterCharacterWBCallback(); }

void HonJinGod::MovieProcessCompleteDelegate(Handle<CProcess> /*p*/) { EnterCharacterWBCallback(); }

// True when any gaiden slot has a state other than 0, or an incident finished at or after the last
// time offline. With _LastOfflineTime at 1000, a finish at 1000 counts and one at 999 does not.
bool HonJinGod::IsShowWelCome() const {
  const auto& slots = GaidenCenter::Instance()->dicHonjinGaiden;
  if (std::ranges::any_of(slots, [](const auto& slot) { return slot.second->State != 0; })) return true;
  return std::ranges::any_of(RedAlert::_().listhonjinfinish,
                             [this](const auto& finished) { return finished->HonjinFinishTime >= _LastOfflineTime; });
}

// Flies one of the hub's own child effects from a screen point to currentJounel. The child is
// reused: shown for the flight and hidden afterwards, not created or destroyed. A missing camera
// or target is replaced by the world's origin; if no child has that name, the method returns
// before anything moves and flydone is not called.
void HonJinGod::FlyEffect(Vector2 screenpos, const std::string& effectname, Action<> flydone) {
  const Handle<engine::Camera> camera = CBGameUIManager::Instance()->UICamera();
  const Vector3 start = camera ? camera->ScreenToWorldPoint(Vector3(screenpos, 0)) : Vector3(0);
  const Vector3 target = currentJounel ? currentJounel->Position() : Vector3(0);
  const Handle<GameObject> effect = GetGameObject()->FindChild(effectname);
  if (!effect) return;
  // Placed before it is switched on, so it does not appear for a moment where its last flight
  // ended.
  effect->GetTransform()->SetPosition(start);
  effect->SetActive(true);
  ExtentionBase::ChangeLayersRecursively(effect->GetTransform(), "GAME_EFECT_LAYER");
  engine::Tweens::Move(effect->GetTransform(), target, 1.0f)
      ->SetEase(engine::Ease::OutCirc)
      ->SetDelay(0.1f)
      ->OnComplete([effect, flydone] {
        // The effect may have been destroyed during the flight, so its handle is checked again;
        // flydone runs either way.
        if (effect) effect->SetActive(false);
        if (flydone) flydone();
      });
}

// Goes through screen space because two cameras are involved: the hub's camera turns the world
// position into a screen point, and the other overload turns that point into a position for the UI
// camera.
void HonJinGod::FlyEffect(Handle<Transform> orgin, const std::string& effectname, Action<> flydone) {
  const Handle<HonJinManager> manager = HonJinManager::_;
  const Handle<engine::Camera> camera = manager ? manager->ControllerCamera() : nullptr;
  const Vector3 screen = orgin && camera ? camera->WorldToScreenPoint(orgin->Position()) : Vector3(0);
  FlyEffect(Vector2(screen), effectname, std::move(flydone));
}

// What the chibis ask.

bool HonJinGod::GetVisible(Handle<SDAgent> sda) const {
  bool visible = true;
  if (_hjTopology == HonJinTopology::spa) {
    // With the spa open, only spa chibis show. With it closed, spa chibis stay visible and any
    // other is hidden if the spa hosts her heroine, so the same heroine does not stand in both
    // places. A chibi without a record is asked about as heroine 0.
    if (_HonJinConfigType == HonjinEventType_Spa) {
      visible = sda->hjtFunction == HonJinTopology::spa;
    } else if (sda->hjtFunction != HonJinTopology::spa) {
      const int heroine = sda->_HJEvent ? sda->_HJEvent->HeroID : 0;
      visible = !engine::Global<HomePorts>().spa.hostsHeroine(heroine);
    }
  }
  const HonJinConfigType type = sda->_HJEvent ? sda->_HJEvent->EventType : HonjinEventType_None;
  if (type == HonjinEventType_DelegationGoods || type == HonjinEventType_DelegationMove) {
    const std::shared_ptr<HHEventCell> cell = RedAlert::_().GetHHEventCell(sda->_HJEvent->HonJinID);
    // Delegation goods and movers exist only through their live record, so without it they are
    // hidden. When the row's HID is negative, the state must also differ from 0; otherwise the
    // spa's answer stands.
    if (!cell || !cell->hjd) {
      visible = false;
    } else if (cell->hjc && cell->hjc->HID < 0) {
      visible = visible && cell->hjd->HonjinState != 0;
    }
  }
  return visible;
}

void HonJinGod::Reorder(Handle<SDAgent> sda, int order) {
  // A null or destroyed chibi is not looked up at all here, whereas UnregHonjinBB does look it up,
  // to clear its entry.
  const auto found = sda ? dicPosBB.find(sda) : dicPosBB.end();
  if (found != dicPosBB.end() && found->second) found->second->Order(order);
}

void HonJinGod::RefreshSDBubble(Handle<SDAgent> sda, const std::string& bubble) {
  const auto found = sda ? dicPosBB.find(sda) : dicPosBB.end();
  if (found != dicPosBB.end() && found->second) found->second->SetBubble(bubble);
}

// Gives a chibi its billboard and records the pair in dicPosBB, at most one for each chibi.
// Registering again only refreshes the existing board; the new click handler is not handed on.
void HonJinGod::RegHonjinBB(Handle<SDAgent> sda, Action<Handle<SDAgent>> click) {
  if (!sda) return;
  if (const auto found = dicPosBB.find(sda); found != dicPosBB.end()) {
    if (found->second) found->second->Refresh(sda, sda->GetTransform(), -1);
    return;
  }
  const Handle<GameObject> root = CBGameUIManager::Instance()->BillBoard();
  const Handle<GameObject> made = AssetBundleManager::Instance()->InstantiatePrefab(kBillBoardTemplate);
  const Handle<HonjinBillBoard> board = made ? made->GetComponent<HonjinBillBoard>() : nullptr;
  if (!board) {
    // The prefab was made but carries no HonjinBillBoard, so the instance is destroyed rather than
    // left without an entry to find it by.
    if (made) engine::Destroy(made);
    return;
  }
  made->GetTransform()->SetParent(root->GetTransform(), false);
  made->SetName(sda->ToString());
  made->GetTransform()->SetLocalScale(Vector3(1));
  board->Refresh(sda, sda->GetTransform(), -1, std::move(click));
  // UnregHonjinBB removes this same binding, so object and method must stay identical in both
  // places.
  sda->AddCompleteEvent(Bind(board, &HonjinBillBoard::SDAgentVisible));
  dicPosBB.emplace(sda, board);
}

// A billboard is named after its chibi, but two chibis may share a name: each is found through its own entry, never by
// its name under the root, which would hide or destroy the other's.

void HonJinGod::UnregHonjinBB(Handle<SDAgent> sda) {
  // A chibi destroyed before it was unregistered still takes its billboard along: left, it would stay on the screen
  // where its chibi last stood, and its entry would keep the gone chibi for the hub's life.
  const auto found = dicPosBB.find(sda);
  if (found == dicPosBB.end()) return;
  // The board can be gone before its entry, for instance when the UI root was destroyed; the entry
  // is then still erased.
  if (const Handle<HonjinBillBoard> board = found->second) {
    if (sda) sda->RemoveCompeteEvent(Bind(board, &HonjinBillBoard::SDAgentVisible));
    board->GetTransform()->SetParent(nullptr);
    engine::Destroy(board->GetGameObject());
  }
  dicPosBB.erase(found);
}

void HonJinGod::ShowHonjinBB(Handle<SDAgent> sda, bool show) {
  const auto found = dicPosBB.find(sda);
  // Hides by scaling to 0 instead of switching the object off, so the board keeps its entry and is
  // still updated by UpdateBB.
  if (found != dicPosBB.end() && found->second) found->second->GetTransform()->SetLocalScale(Vector3(show ? 1 : 0));
}

void HonJinGod::EnableBB(bool flag) {
  for (const auto& [sda, board] : dicPosBB) {
    if (board) board->Enable(flag);
  }
  // The spa keeps boards of its own outside dicPosBB, so they are switched separately, and only
  // once the spa is loaded.
  if (const SpaPlacePorts& spa = engine::Global<HomePorts>().spa; spa.isLoaded()) spa.enableBoards(flag);
}

void HonJinGod::UpdateBB() {
  for (const auto& [sda, board] : dicPosBB) {
    if (board) board->UpdateMatrix();
  }
}

// Task notifications.

int HonJinGod::PopNotify() {
  // Notifications leave in the order they were queued; -1 means the queue is empty.
  if (queneTaskN.empty()) return -1;
  const int id = queneTaskN.front();
  queneTaskN.pop_front();
  return id;
}

void HonJinGod::LoadHonjinTaskNotify() {
  CBGameUIManager::Instance()->OpenWindow("TaskNotifyPanel", false, false, nullptr, false, -1);
}

void HonJinGod::UnloadHonjinTaskNotify() {
  // The UI manager is checked here because closing may come during shutdown, after it has gone.
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) ui->CloseWindow("TaskNotifyPanel");
}

void HonJinGod::RefreshSpa(HonJinConfigType t) {
  // GetVisible reads this type to tell whether the spa is open, so it is stored before the spa's
  // boards are refreshed.
  _HonJinConfigType = t;
  _IsOpen = t == HonjinEventType_Dojo || t == HonjinEventType_Spa;
  if (const SpaPlacePorts& spa = engine::Global<HomePorts>().spa; spa.isLoaded()) spa.refreshBoards();
}

// True when neither the spa nor the dojo holds the heroine. The spa is asked first, and the dojo
// only if the spa does not hold her; the same hint is handed to both and starts out empty.
bool HonJinGod::IsEggPain(int heroid, std::string& hint) const {
  hint.clear();
  const HomePorts& home = engine::Global<HomePorts>();
  if (home.spa.holdsHeroine(heroid, hint)) return false;
  return !home.dojo.holdsHeroine(heroid, hint);
}

void HonJinGod::OnFrame() {
  // Frames that arrive before the hub is initialised are skipped, so neither the walk nor the
  // incident map is updated early.
  if (!bInit) return;
  WoW::Update();
  RedAlert::_().UpdateHHMapCell();
}

}  // namespace vorda
