/*
 * Runs one team's bar of skill blocks. Kinds drawn from the shuffle box wait in _createSequence
 * until StepEntry gives each a hidden cell, which joins the end of _actionList and travels to its
 * slot. Neighbours of equal kind form runs, and using a cell spends its whole run, passes an input
 * to the hero and changes the hero's mp. The emptied cells return to _hidedList and the others
 * close up. Init must come before DoUpdate, and OnStageEnd stops the stepping.
 */
#include "battle/stage/minecraft.h"

#include <algorithm>

#include "battle/actors/control_feeder.h"
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/hud/battle_panel.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/block_events.h"
#include "battle/record/checkpoint_events.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/skill_action_template.h"
#include "battle/stage/voxel.h"
#include "battle/tutorial/chiron.h"
#include "battle/tutorial/event_names.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "player/card.h"

namespace vorda {
namespace {

/// Runs are at most this long.
constexpr int kMaxCombo = 3;
/// Only the first three heroes of a team have blocks.
constexpr int kMaxBlockHeroes = 3;

// A missing hero or unit gives -1, so the recorded team keeps an entry for every place.
int UnitSeq(const Handle<Zaku>& hero) { return hero && hero->unit() ? hero->unit()->InstanceId() : -1; }

// An SP block ignores the combo; other runs of one to three give D1 to D3.
SkillInput TranslateSkill(SkillCatagory category, int combo) {
  if (category == SkillCatagory::SP) return SkillInput::SP;
  switch (combo) {
    case 1: return SkillInput::D1;
    case 2: return SkillInput::D2;
    case 3: return SkillInput::D3;
    default: return SkillInput::None;
  }
}

std::shared_ptr<MersenneTwister> BattleGenerator() {
  const Handle<FestraCoreEnv> env = FestraCoreEnv::Current();
  return env ? env->core->BattleMersenneTwister : nullptr;
}

}  // namespace

Minecraft::Minecraft() = default;
Minecraft::~Minecraft() = default;

void Minecraft::Init(const SkillBlockMovingCurveOptions& options, const std::vector<Handle<Zaku>>& heroList,
                     int captain, int /*seed*/, Handle<BattlePanel> bpui) {
  _heroList = heroList;
  // A panel makes this the left side, with as many slots as the panel has cells; without one it is
  // the right side, with a fixed number.
  if (bpui) {
    ff = FestraCoreContext::FF::Left;
    BindCells(bpui);
  } else {
    ff = FestraCoreContext::FF::Right;
    CreateCells(kSlotsWithoutPanel);
  }
  for (const engine::Owned<Voxel>& cell : actions) {
    cell->AddCastEvent(Bind(this, &Minecraft::OnCast));
    // The slot's place is noted before the cell ever moves. Later moves aim at these values by
    // index, whichever cell then holds the slot.
    _actionPos.push_back(cell->Position);
    _hidedList.push_back(cell);
    cell->Unload();
  }
  _moveModel = options;
  _createDelay = options.GenerateDeltatime;
  for (const engine::Owned<VoxelLink>& join : link) join->Unload();
  _createSequence.clear();
  CreateSkillItems(captain);

  // The box is sized by _skillItems, so the kinds must exist first: GenerateFromBag uses the
  // number it draws as an index into them.
  shuffleBox.emplace(static_cast<int>(_skillItems.size()), BlockBox::kBlocksPerKind, BattleGenerator());
  std::vector<int> team;
  for (const Handle<Zaku>& hero : _heroList) team.push_back(UnitSeq(hero));
  RecordCoreEvent(CoreEventRegisterMinecraft::CreateEvent(ff, team, captain));

  updateSkillCombo();
  updateActionPosition();
  if (!_skillItems.empty() && CanGenerate()) {
    // These blocks only wait; StepEntry lets them in one at a time.
    for (int i = 0; i < options.InitActionNum; ++i) GenerateFromBag();
  }
  Herald::AddListener(Herald::LorkeEventType::OnHeroDie, Bind(this, &Minecraft::onHeroDie));
  Herald::AddListener(Herald::LorkeEventType::OnStageFinish, Bind(this, &Minecraft::OnStageEnd));
  isRunning = true;
  Chiron::Raise(EventNames::GAME_STARTED);
}

void Minecraft::BindCells(Handle<BattlePanel> bpui) {
  const auto& cells = *bpui->actions;
  const auto& links = *bpui->link;
  const int slots = cells.Count();
  CreateCells(slots);
  // With no slots, the index of the last cell below would be -1.
  if (slots == 0) return;
  uiStartEntry = cells.At(0)->Position();
  uiEndEntry = cells.At(slots - 1)->Position();
  const Vector2 start = uiStartEntry;
  const Vector2 end = uiEndEntry;
  for (int i = 0; i < slots; ++i) {
    actions[i]->LoadWithUI(cells.At(i));
    // Maps 0 to the first cell and 1 to the last. Values above 1 lie on the same line beyond it:
    // 1.25 is a quarter of the span further, where an entering cell starts on a bar of five slots.
    actions[i]->UIPosMapping = [start, end](float t) { return start + (end - start) * t; };
  }
  for (int i = 0; i < std::ssize(link) && i < links.Count(); ++i) link[i]->LoadWithUI(links.At(i));
}

void Minecraft::CreateCells(int slots) {
  for (int i = 0; i < slots; ++i) {
    engine::Owned<Voxel> cell = engine::MakeOwned<Voxel>(this);
    // A bar of one slot has no width to divide: its slot stands at 0, where i / (slots - 1) is not a number.
    cell->Position = slots > 1 ? static_cast<float>(i) / static_cast<float>(slots - 1) : 0.0f;
    actions.push_back(std::move(cell));
    // A link joins slot i to slot i + 1, so five slots have four links.
    if (i < slots - 1) link.push_back(engine::MakeOwned<VoxelLink>());
  }
}

void Minecraft::CreateSkillItems(int captain) {
  _skillItems.clear();
  const int heroes = std::min(kMaxBlockHeroes, static_cast<int>(_heroList.size()));
  _heroSpCount.assign(heroes, 0);
  std::shared_ptr<SkillActionTemplate> captainKind;
  for (int h = 0; h < heroes; ++h) {
    auto kind = std::make_shared<SkillActionTemplate>();
    const Handle<Zaku>& hero = _heroList[h];
    if (hero && hero->card && hero->card->config) kind->Icon = hero->card->config->cardSkill.icon;
    kind->PositionInTeam = h;
    // Added even for a null hero, so that the entry's index equals the hero's place in the team.
    _skillItems.push_back(kind);
    if (hero && hero->unit()) {
      hero->unit()->mp.OnMpChanged.Add(Bind(this, [this, h](Fix64& value, Fix64 old) { OnMpChanged(h, value, old); }));
    }
    if (h == captain) captainKind = kind;
  }
  // The captain's kind stands twice, and so has four of the bag's entries.
  if (captainKind) _skillItems.push_back(captainKind);
}

bool Minecraft::CanGenerate() const { return shouldGenBlocks && Chiron::AllowsTimedBlocks(); }

void Minecraft::GenerateFromBag() {
  RecordCoreEvent(CoreEventGenBlock::CreateEventGen(ff));
  const int entry = shuffleBox->Get();
  // Blocks go in at the front and are taken from the back, so the one that has waited longest
  // enters first.
  _createSequence.push_front(_skillItems[entry]);
}

bool Minecraft::AllSlotsShown() const { return static_cast<int>(_actionList.size()) >= SlotCount(); }

bool Minecraft::IsFull() const {
  // Of five slots, three shown and two waiting is not yet full, so one more may wait; five shown
  // is full by itself.
  return static_cast<int>(_createSequence.size() + _actionList.size()) > SlotCount() || AllSlotsShown();
}

int Minecraft::CurrentBlockCount() const {
  return static_cast<int>(std::ranges::count_if(_actionList, [](const Handle<Voxel>& cell) { return cell->Valid(); }));
}

// Travel comes before the runs are rebuilt, so they are judged by where the cells stand after this
// step.
void Minecraft::DoUpdate(float deltaTime) {
  if (!isRunning) return;
  StepGeneration(deltaTime);
  StepEntry(deltaTime);
  StepTravel(deltaTime);
  _castDelay -= deltaTime;
  updateSkillCombo();
}

void Minecraft::StepGeneration(float dt) {
  if (!CanGenerate() || _skillItems.empty()) return;
  // The time goes on while the bar is full, so a block follows at once when room is made.
  _totalTime += dt;
  if (_totalTime < _createDelay || IsFull()) return;
  // The time beyond the delay is dropped: 1.7 against a delay of 1.5 starts again at 0, not at
  // 0.2.
  _totalTime = 0;
  GenerateFromBag();
}

void Minecraft::StepEntry(float dt) {
  _createTime += dt;
  if (_createTime < _minCreateTime || AllSlotsShown()) return;
  // The wait starts again even when no block is waiting, so one queued just afterwards may have to
  // wait up to _minCreateTime.
  _createTime = 0;
  if (_createSequence.empty() || _hidedList.empty()) return;
  const Handle<Voxel> cell = _hidedList.back();
  _hidedList.pop_back();
  _actionList.push_back(cell);
  cell->SetIndex(static_cast<int>(_actionList.size()) - 1);
  // One slot width right of the last slot; a bar of one slot, which has no width, lets it enter at 1, where the width
  // 1 / (slots - 1) would send it from infinitely far.
  const int slots = SlotCount();
  cell->Position = slots > 1 ? 1 + 1.0f / static_cast<float>(slots - 1) : 1.0f;
  // The index has to be set by now, since it picks the slot the cell travels to.
  pushToMove(*cell, _actionPos[cell->Index()]);
  cell->Load(_createSequence.back());
  _createSequence.pop_back();
}

void Minecraft::StepTravel(float dt) {
  for (std::size_t i = 0; i < _moveList.size();) {
    const Handle<Voxel> cell = _moveList[i];
    if (cell->IsArrived()) {
      // Erasing brings the next cell to i, so i advances only past a cell that stays.
      _moveList.erase(_moveList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    cell->Update(dt, _moveModel);
    ++i;
  }
}

// Rebuilds all runs from scratch, left to right. With every cell arrived and linkable, the kinds A
// A A A B give runs of 3, 1 and 1: the second cell gets combo 3 and combo index 1, and links 0 and
// 1 are loaded.
void Minecraft::updateSkillCombo() {
  for (const engine::Owned<VoxelLink>& join : link) join->Unload();
  const int shown = static_cast<int>(_actionList.size());
  for (int i = 0; i < shown;) {
    const Handle<Voxel> head = _actionList[i];
    int n = 1;
    if (head->IsLinkable()) {
      while (i + n < shown && n < kMaxCombo) {
        const Voxel& next = *_actionList[i + n];
        if (!next.IsArrived() || !next.IsLinkable() || !(*next.skillData == *head->skillData)) break;
        ++n;
      }
    }
    for (int k = 0; k < n; ++k) {
      _actionList[i + k]->SetCurrentCombo(n);
      _actionList[i + k]->SetCurrentComboIndex(k);
    }
    for (int k = 0; k + 1 < n; ++k) {
      if (i + k < static_cast<int>(link.size())) link[i + k]->Load(_actionList[i + n - 1]->skillData);
    }
    i += n;
  }
}

// Takes the empty cells off the bar first, then renumbers the rest: if cells 1 and 2 of five are
// empty, 3 and 4 become 1 and 2 and start to move there.
void Minecraft::updateActionPosition() {
  for (std::size_t p = 0; p < _actionList.size(); ++p) {
    // A loop rather than a test, because erasing brings the next cell to p and that one may be
    // empty too.
    while (p < _actionList.size() && !_actionList[p]->skillData) {
      const Handle<Voxel> empty = _actionList[p];
      _hidedList.push_back(empty);
      _actionList.erase(_actionList.begin() + static_cast<std::ptrdiff_t>(p));
      empty->SetIndex(-1);
      empty->SetCurrentCombo(0);
    }
  }
  for (std::size_t p = 0; p < _actionList.size(); ++p) {
    Voxel& cell = *_actionList[p];
    // A cell that keeps its slot is not moved again, and so does not renew the cast delay.
    if (cell.Index() == static_cast<int>(p)) continue;
    cell.SetIndex(static_cast<int>(p));
    pushToMove(cell, _actionPos[p]);
  }
}

void Minecraft::pushToMove(Voxel& cell, float target) {
  // Every move that starts holds back all blocks for SkillCD, since UseRun refuses while
  // _castDelay is above zero.
  _castDelay = _moveModel.SkillCD;
  cell.StartMove(target);
  _moveList.push_back(&cell);
}

void Minecraft::OnCast(Handle<Voxel> cell) {
  if (cell) UseRun(*cell);
}

// Takes a place on the bar, not a slot of the panel: places without a cell, or with one that is
// not valid, are ignored.
void Minecraft::PlaySkill(int index) {
  if (index < 0 || index >= static_cast<int>(_actionList.size())) return;
  const Handle<Voxel> cell = _actionList[index];
  if (cell->Valid()) UseRun(*cell);
}

void Minecraft::UseRun(Voxel& cell) {
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (_castDelay > 0 || !cell.skillData || !cell.IsAppliable() || (engine && !engine->blockApplyEnabled)) return;
  // The cells empty as the run goes, so the kind is kept.
  const std::shared_ptr<SkillActionTemplate> kind = cell.skillData;
  const int h = kind->PositionInTeam;
  const int combo = cell.CurrentCombo();
  // Any cell of a run spends all of it: index 3 with combo index 1 starts at 2, and a combo of 3
  // then covers cells 2 to 4.
  const int start = cell.Index() - cell.CurrentComboIndex();
  const bool special = kind->Catagory == SkillCatagory::SP;
  // Lowered before RequestSkill changes the mp, because OnMpChanged queues no new SP block while
  // the count is above zero.
  if (special) --_heroSpCount[h];
  // An SP block is recorded with a combo of 0.
  RecordCoreEvent(CoreEventUseBlock::CreateEvent(ff, UnitSeq(_heroList[h]), special ? 0 : combo, start));
  for (int k = 0; k < combo; ++k) {
    if (start + k < static_cast<int>(_actionList.size())) _actionList[start + k]->DoActionEffect(combo, h);
  }
  for (int k = 0; k + 1 < combo; ++k) {
    if (start + k < static_cast<int>(link.size())) link[start + k]->Unload();
  }
  RequestSkill(h, *kind, combo);
  updateActionPosition();
}

void Minecraft::RequestSkill(int heroIndex, const SkillActionTemplate& kind, int combo) {
  Chiron::RaiseApply(heroIndex, kind.Catagory == SkillCatagory::SP, combo);
  const SkillInput input = TranslateSkill(kind.Catagory, combo);
  const Handle<Zaku> caster = _heroList[heroIndex];
  // The run is already spent and the tutorial told by now. A caster who is dead or has EnableSkill
  // off gets no input, and nobody is notified or gains mp.
  if (!caster || caster->isDead || !caster->EnableSkill) return;
  caster->ControlFeeder()->SetCurrentFrameInput(input);
  for (const Handle<Zaku>& hero : _heroList) {
    if (!hero || hero->isDead) continue;
    if (hero != caster) {
      hero->BroadCastTeamateD(caster, input);
      // Only the caster goes on to the statistics and the mp below.
      continue;
    }
    hero->BroadCastSelfD(input);
    hero->AddCombosStatstic(combo, input);
    GainMp(*hero, combo, input == SkillInput::SP);
  }
}

void Minecraft::GainMp(Zaku& hero, int combo, bool special) {
  Unit& unit = *hero.unit();
  const Fix64 current = unit.LookupWithContext(ZionContext::Empty, "mp");
  if (special) {
    RecordCoreEvent(CoreEventValidateMpCost::CreateEvent(unit.InstanceId(), Fix64(FestraCoreContext::SP_COST)));
    Zion::SetZionValue(ZionContext::Empty, unit, "mp", ExpressionValue(current - Fix64(FestraCoreContext::SP_COST)));
    return;
  }
  // A hero without a special skill gains nothing.
  if (!hero.card || hero.card->SpSkillID == 0) return;
  // The gain grows with the run: at a setting of 10 per block, a run of three adds 30.
  const Fix64 gain(combo * FestraEngine::ConfigOrDefaults().spGenerationPerBlock);
  Zion::SetZionValue(ZionContext::Empty, unit, "mp", ExpressionValue(current + gain));
}

void Minecraft::OnMpChanged(int heroIndex, Fix64& value, Fix64 /*old*/) {
  // The value is a reference, so zeroing it reaches the code that raised the event.
  if (!Chiron::AllowsSp()) value = Fix64(0);
  if (value >= Fix64(FestraCoreContext::SP_COST) && !HasSpSkillInAction(heroIndex)) CreateSPSkillAction(heroIndex);
}

bool Minecraft::HasSpSkillInAction(int heroIndex) const {
  return heroIndex >= 0 && heroIndex < static_cast<int>(_heroSpCount.size()) && _heroSpCount[heroIndex] > 0;
}

// False when the hero already has an SP block or the index is out of range. True also covers a
// hero without a skill to use, for whom nothing is queued.
bool Minecraft::CreateSPSkillAction(int heroIndex) {
  if (HasSpSkillInAction(heroIndex)) return false;
  if (heroIndex < 0 || heroIndex >= static_cast<int>(_heroSpCount.size())) return false;
  const Handle<Zaku>& hero = _heroList[heroIndex];
  const SkillConfig* skill = hero && hero->card ? SkillConfig::_()->GetData(hero->card->SpSkillID) : nullptr;
  if (!skill) return true;
  RecordCoreEvent(CoreEventGenBlock::CreateEventGenSpecSp(ff, UnitSeq(hero)));
  auto kind = std::make_shared<SkillActionTemplate>();
  kind->Icon = skill->icon;
  kind->Catagory = SkillCatagory::SP;
  kind->PositionInTeam = heroIndex;
  _createSequence.push_front(kind);
  ++_heroSpCount[heroIndex];
  return true;
}

// The index is one into _skillItems, where the captain's kind stands twice, and not a place in the
// team. Null when the bar is full or the index is out of range.
std::shared_ptr<SkillActionTemplate> Minecraft::CreateBlock(int index) {
  if (IsFull() || index < 0 || index >= static_cast<int>(_skillItems.size())) return nullptr;
  const std::shared_ptr<SkillActionTemplate> kind = _skillItems[index];
  RecordCoreEvent(CoreEventGenBlock::CreateEventGenSpec(ff, UnitSeq(_heroList[kind->PositionInTeam])));
  _createSequence.push_front(kind);
  return kind;
}

// Unlike CreateBlock this neither checks for a full bar nor records an event; the item just waits
// for a free slot.
void Minecraft::CreateSkillAction(std::shared_ptr<SkillActionTemplate> item) { _createSequence.push_front(item); }

// The heroes' SP counts stay: a hero whose SP block is cleared gets no other.
void Minecraft::ClearActionBar() {
  // Only the cells are emptied: blocks in _createSequence stay and enter the cleared bar
  // afterwards.
  for (const engine::Owned<Voxel>& cell : actions) cell->Unload();
  for (const engine::Owned<VoxelLink>& join : link) join->Unload();
  _moveList.clear();
  updateActionPosition();
}

void Minecraft::PlayFirstPlayable() {
  const int count = CurrentBlockCount();
  for (int i = 0; i < count && i < static_cast<int>(_actionList.size()); ++i) {
    if (!_actionList[i]->IsAppliable()) continue;
    // Only the leftmost appliable cell is tried. If UseRun refuses it, for instance during the
    // cast delay, no other cell is played instead.
    PlaySkill(i);
    return;
  }
}

void Minecraft::onHeroDie(StageContext ctx) {
  for (const Handle<Voxel>& cell : _actionList) {
    if (!cell->skillData || cell->GetOwner() != ctx.owner) continue;
    cell->skillData->IsDead = true;
    cell->UpdateState();
  }
  // The cells share these kinds by pointer, so the mark also reaches blocks from the bag that are
  // still waiting and those drawn later.
  for (const std::shared_ptr<SkillActionTemplate>& kind : _skillItems) {
    if (_heroList[kind->PositionInTeam] == ctx.owner) kind->IsDead = true;
  }
}

void Minecraft::OnStageEnd(StageContext) {
  // DoUpdate does nothing from here on, so waiting blocks no longer enter and moving cells stop
  // where they are.
  isRunning = false;
  Herald::RemoveListener(Herald::LorkeEventType::OnHeroDie, Bind(this, &Minecraft::onHeroDie));
  Herald::RemoveListener(Herald::LorkeEventType::OnStageFinish, Bind(this, &Minecraft::OnStageEnd));
}

}  // namespace vorda
