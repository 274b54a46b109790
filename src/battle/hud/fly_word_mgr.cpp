/*
 * Pools and animates the words that report damage, healing and misses over a fighter's head.
 * CastFloating turns a hit into a value, a kind and the static showImg and shield; ShowFlyWord
 * then takes a word from CreateDamage, places it and sets its text. The statics must be set before
 * that call, because CreateDamage copies them into the word. From then on the word drives itself
 * from its curves in OnFrame, and at the end of its life passes itself to Release, which parks it
 * for the next CreateDamage of the same kind.
 */
#include "battle/hud/fly_word_mgr.h"

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/numeric/tag_system.h"
#include "core/containers/flags256.h"
#include "core/visuals/rects.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/global.h"
#include "engine/object/random.h"
#include "engine/object/time.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"

namespace vorda {

namespace {
/// Where an idle word waits.
constexpr Vector2 kParked{10000, 10000};

bool Holds(const Flags256& tags, std::string_view name) {
  return Flags256::Compare(tags, FestraEngine::DigestTag(name)) >= 1;
}
}  // namespace

// One word.

void FlyWordBase::OnCreate() {
  rectTransform = RectTransform::Require(GetGameObject());
  if (!text) text = GetComponent<engine::Text>();
}

// Slots wrap: with three entries in loopPos, counts 1, 2 and 3 take indices 0, 1 and 2, and count
// 4 returns to 0. The sum is kept in startPos because FreshPosition measures every frame's
// movement from it.
void FlyWordBase::SetInitPos(int count, Vector2 targetPos) {
  // A burst counts from 1; a word outside one takes the first slot.
  const Vector2 base = loopPos.empty() ? initPos : loopPos[(std::max(count, 1) - 1) % loopPos.size()];
  startPos = base + targetPos + GetOffset();
  rectTransform->SetAnchoredPosition(startPos);
}

// The random factor runs from -0.5 to 0.5, so randomRange is the full width of the scatter: an x
// of 40 moves a word by at most 20 either way.
Vector2 FlyWordBase::GetOffset() const {
  const float u = FestraEngine::RandomRange(-0.5f, 0.5f);
  const float v = FestraEngine::RandomRange(-0.5f, 0.5f);
  return {u * randomRange.x, v * randomRange.y};
}

void FlyWordBase::ShowText(int value) {
  if (!text) return;
  // The formatter reuses its buffer, so the label is first told of a change.
  text->SetText("");
  // Zero gives an empty label, which lets a miss show its picture alone.
  text->SetText(value == 0 ? std::string() : std::string(m_stringTools->Get(value, true, true)));
}

void FlyWordBase::FreshAlpha() {
  if (text) text->SetColor(text->GetColor().WithAlpha(curveAlpha.Evaluate(percent)));
}

void FlyWordBase::FreshPosition() {
  rectTransform->SetAnchoredPosition(startPos + offsetPos * curvePosition.Evaluate(percent));
}

void FlyWordBase::FreshScale() { GetTransform()->SetLocalScale(Vector3(Scale * curveScale.Evaluate(percent))); }

void FlyWordBase::ThrowAway() {
  rectTransform->SetAnchoredPosition(kParked);
  canUpdate = false;
}

void FlyWordBase::GetBack() {
  canUpdate = true;
  pasedTime = 0;
}

void FlyWordBase::OnFrame() {
  if (!canUpdate) return;
  pasedTime += engine::Time::Delta();
  // Leaving here also guards the division below: a totalTime of 0 ends the word at once, and
  // percent stays under 1. Release clears canUpdate through ThrowAway, so an expired word hands
  // itself back once.
  if (pasedTime >= totalTime) {
    if (FlyWordMgr::HasInstance()) FlyWordMgr::Instance()->Release(this);
    return;
  }
  percent = pasedTime / totalTime;
  FreshAlpha();
  FreshPosition();
  FreshScale();
}

void FlyWordNormal::ShowText(int value) {
  // A pooled word may still hold the picture of its last use, so without showImg the image is
  // parked off screen. The label colour is chosen in that case only.
  if (showImg.empty()) {
    if (img) img->GetRectTransform()->SetAnchoredPosition(kParked);
    if (text) text->SetColor(shield ? shieldFontColor : normalFontColor);
  } else if (img) {
    BattleSpritePool* pool = FestraEngine::RunningSpritePool();
    img->SetSprite(pool ? pool->GetSprite(showImg) : nullptr);
    img->SetNativeSize();
    img->GetRectTransform()->SetAnchoredPosition(Vector2(0));
  }
  FlyWordBase::ShowText(value);
}

void FlyWordNormal::FreshAlpha() {
  if (img) img->SetColor(img->GetColor().WithAlpha(curveAlpha.Evaluate(percent)));
  FlyWordBase::FreshAlpha();
}

void FlyWordCrit::ShowText(int value) {
  const auto length = static_cast<float>(m_stringTools->Get(value, true, true).size());
  if (imgCrit) {
    // Longer numbers push the mark further left: with the default offset 90 and spacing 20, five
    // characters give 90 - 50 = 40.
    const Handle<RectTransform> mark = imgCrit->GetRectTransform();
    mark->SetAnchoredPosition({imgOffsetX - length * space * 0.5f, mark->AnchoredPosition().y});
  }
  if (text) {
    const Handle<RectTransform> label = text->GetRectTransform();
    label->SetAnchoredPosition({imgWidth * 0.5f, label->AnchoredPosition().y});
  }
  FlyWordBase::ShowText(value);
}

void FlyWordCrit::FreshAlpha() {
  if (imgCrit) imgCrit->SetColor(imgCrit->GetColor().WithAlpha(curveAlpha.Evaluate(percent)));
  FlyWordBase::FreshAlpha();
}

// The gap is measured from the previous word, not from the start of the burst, so a burst can
// outlast limitTime: calls at 10.0, 10.2 and 10.4 s return 1, 2 and 3, and one at 11.0 s returns 1
// again.
int FlyWordState::GetCount() {
  const auto now = static_cast<float>(engine::Time::RealNow());
  if (now - lastTime > limitTime) count = 0;
  lastTime = now;
  return ++count;
}

// The manager.

void FlyWordMgr::OnFirstFrame() {
  // These three serve as templates, so they stay hidden; CreateDamage activates the copies it
  // makes.
  for (const Handle<FlyWordBase> word : {normal.As<FlyWordBase>(), crit.As<FlyWordBase>(), cure.As<FlyWordBase>()}) {
    if (word) word->GetGameObject()->SetActive(false);
  }
  if (!isTest) return;
  if (cure) cure->isLoopTest = true;
  StartRoutine(TestWords());
}

engine::Routine FlyWordMgr::TestWords() {
  for (int round = 0; round < 300000; ++round) {
    StartRoutine(Burst(FlyWordType::Normal, &normalState));
    StartRoutine(Burst(FlyWordType::Crit, &critState));
    StartRoutine(Burst(FlyWordType::Cure, &critState));
    co_await engine::Seconds(2);
  }
}

// Words 0.2 s apart stay within the default 0.3 s limit of the state, so the count climbs and each
// word takes the next slot. The pause between rounds is long enough for it to start over.
engine::Routine FlyWordMgr::Burst(FlyWordType type, FlyWordState* state) {
  for (int i = 0; i < 3; ++i) {
    ShowFlyWord(engine::Random::Range(0, 10000), Vector2(0), state->GetCount(), type);
    co_await engine::Seconds(0.2f);
  }
}

void FlyWordMgr::CastFloating(Zaku& receiver, int damage, const Flags256& tags) {
  using Reserved = TagSystem::ReservedTag;
  const bool critical = Holds(tags, Reserved::CRITICAL);
  const bool miss = Holds(tags, Reserved::MISS);
  const bool shielded = Holds(tags, Reserved::SHIELD);
  showImg.clear();
  shield = false;
  int value = damage;
  FlyWordType type = FlyWordType::Normal;
  // The sign outranks the tags: -50 is a cure of 50 even when tagged critical. Zero shows only as
  // a miss, and a shielded critical hit counts as shielded, not as critical.
  if (damage < 0) {
    value = -damage;
    type = FlyWordType::Cure;
  } else if (damage == 0) {
    if (!miss) return;
    showImg = std::string(Reserved::MISS);
  } else if (shielded) {
    shield = true;
    value = -damage;
  } else if (critical) {
    type = FlyWordType::Crit;
  }
  const Handle<CameraController2D> controller = CameraController2D::Instance();
  if (!controller || !controller->GameCamera()) return;
  ShowFlyWord(value, ExtentionNorra::GetUIPosition(controller->GameCamera(), receiver.GetHeadPosition()), 0, type);
}

void FlyWordMgr::ShowFlyWord(int text, Vector2 position, int count, FlyWordType type) {
  const Handle<FlyWordBase> word = CreateDamage(type);
  if (!word) return;
  word->SetInitPos(count, position);
  word->ShowText(text);
}

std::deque<Handle<FlyWordBase>>& FlyWordMgr::PoolOf(FlyWordType type) {
  switch (type) {
    case FlyWordType::Crit: return cirtPool;
    case FlyWordType::Cure: return curePool;
    default: return normalPool;
  }
}

Handle<FlyWordBase> FlyWordMgr::CreateDamage(FlyWordType type) {
  const Handle<FlyWordBase> original = type == FlyWordType::Normal ? normal.As<FlyWordBase>()
                                       : type == FlyWordType::Crit ? crit.As<FlyWordBase>()
                                       : type == FlyWordType::Cure ? cure.As<FlyWordBase>()
                                                                   : nullptr;
  if (!original) return nullptr;
  std::deque<Handle<FlyWordBase>>& pool = PoolOf(type);
  // Idle words can be destroyed while they wait, so dead handles are dropped before the front one
  // is used.
  std::erase_if(pool, [](const Handle<FlyWordBase>& idle) { return !idle; });
  Handle<FlyWordBase> word;
  if (!pool.empty()) {
    word = pool.front();
    pool.pop_front();
    word->GetBack();
  } else {
    word = engine::Instantiate(original, rootShow);
    word->GetGameObject()->SetActive(true);
  }
  // Only normal words carry a picture and the shield flag. Both are set here because ShowFlyWord
  // calls ShowText right after, which reads them.
  if (const Handle<FlyWordNormal> plain = word.As<FlyWordNormal>()) {
    plain->showImg = GetShowImgPath(showImg);
    plain->shield = shield;
  }
  // A reused word still hangs under rootPool, where Release put it, and has the scale of its last
  // frame.
  word->GetTransform()->SetParent(rootShow, false);
  word->GetTransform()->SetLocalScale(Vector3(1));
  return word;
}

// Each full path is built once and kept. The result is a reference: to the map entry, which later
// insertions do not move, or, for an empty name, to the argument itself.
const std::string& FlyWordMgr::GetShowImgPath(const std::string& img) {
  if (img.empty()) return img;
  const auto [entry, isNew] = m_dicShowImgPath.try_emplace(img);
  if (isNew) entry->second = kImagePath + img;
  return entry->second;
}

// The pool follows from the word's class, so the caller need not know its kind. Release a word
// once per showing: there is no check for duplicates, and a word queued twice would be given out
// twice.
void FlyWordMgr::Release(Handle<FlyWordBase> flyWord) {
  if (!flyWord) return;
  if (flyWord.As<FlyWordNormal>()) {
    normalPool.push_back(flyWord);
  } else if (flyWord.As<FlyWordCrit>()) {
    cirtPool.push_back(flyWord);
  } else if (flyWord.As<FlyWordCure>()) {
    curePool.push_back(flyWord);
  }
  flyWord->ThrowAway();
  flyWord->GetTransform()->SetParent(rootPool, false);
}

void FlyWordMgr::Clear() {
  for (std::deque<Handle<FlyWordBase>>* pool : {&normalPool, &curePool, &cirtPool}) {
    for (const Handle<FlyWordBase>& word : *pool) {
      if (word) engine::Destroy(word->GetGameObject());
    }
    pool->clear();
  }
}

std::string FlyWordMgr::showImg = engine::FirstValue<showImg>();

bool FlyWordMgr::shield = engine::FirstValue<shield>(false);

// The order of the checklist decides when several tags are held: immune_magic is reported before
// invincible.
std::optional<std::string> FlyWordMgr::MarkMyWord(const Flags256& tags) {
  for (const char* tag : checklist) {
    if (Holds(tags, tag)) return std::string(tag);
  }
  return std::nullopt;
}

}  // namespace vorda
