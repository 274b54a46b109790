/*
 * Sets up the small stage of the training screen and plays a training on it. `SetCard` picks one
 * of two stages by the card's class and fills it with a figure, a backdrop, the card's chibi and
 * the training partner; `_Dis` then runs as a coroutine through attacks, bubbles, result effect
 * and voice. The card's and partner's chibis arrive through callbacks, which check that the stage
 * still exists before keeping one. `_Relation`, set when the partner arrives, chooses the
 * partner's animation and both bubbles.
 */
#include "features/dojo/exp_pool_time_line.h"

#include "assets/pictures.h"
#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/home/motion_configs.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/dojo/exp_pool.h"
#include "features/dojo/exppool_panel.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_god.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "ui/displays/hero_talk_small_panel.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The home-base figure of the melee stage; -1 for none.
constexpr int kWoodFigure = 99997;
constexpr int kNoFigure = -1;
constexpr int kVoiceSuccess = 11;
constexpr int kVoiceGreatSuccess = 12;
constexpr float kMix = 0.2f;

// Both tests rest on the order of the `CardClass` values: a class added between two bounds joins
// that group, and one outside both gets no stage.
bool IsMelee(CardClass cc) { return cc >= CardClass::Knife && cc <= CardClass::Naginata; }
bool IsRanged(CardClass cc) { return cc >= CardClass::Ranged && cc <= CardClass::Heal; }

Handle<Transform> Attach(const Handle<Transform>& stage, std::string_view name) {
  return stage ? stage->Find(name) : nullptr;
}

/// The sorting orders of the figures, against the screen's canvases once they are re-based onto the one that holds
/// the screen, just above it: the backdrop's canvas comes to 1, the marks and the frames above 11. The bubbles draw
/// over the figures, that much above the screen's canvas.
constexpr int kFigureOrder = 10;
constexpr int kCardOrder = 11;
constexpr int kBubbleOrder = 11;

void SetSortingOrder(const Handle<SpineAnimationMono>& chibi, int order) {
  if (const Handle<engine::Renderer> renderer = chibi->GetGameObject()->GetComponent<engine::Renderer>()) {
    renderer->sortingOrder = order;
  }
}

/// Moves the screen's canvases onto the one that holds the screen, while the screen is open.
void RebaseScreen(const Handle<GameObject>& screen) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (ui->GetPanel("ExppoolPanel")) ui->ResetUILayer(screen, 1, true);
}

/// Puts a chibi made for the screen at its place on the stage, idling.
void PlaceChibi(const Handle<SpineAnimationMono>& chibi, const Handle<Transform>& at) {
  ExtentionNorra::SetLayer(chibi->GetGameObject(), engine::Layers::kUi);
  SetSortingOrder(chibi, kFigureOrder);
  chibi->GetTransform()->SetParent(at, false);
  // Local zero means the attach point only once the parent is set, so the order of these calls
  // matters.
  chibi->GetTransform()->SetLocalPosition({0, 0, 0});
  ExtentionNorra::SetAsParentLayer(chibi->GetGameObject());
  chibi->Play("idle", true, 1, kMix);
}

}  // namespace

void ExpPoolTimeLine::Ready() {
  // `_Dis` switches one of the two on and leaves it on, so both are hidden here before another
  // run.
  if (_bigScuceees) _bigScuceees->GetGameObject()->SetActive(false);
  if (_Scuceees) _Scuceees->GetGameObject()->SetActive(false);
}

Handle<Transform> ExpPoolTimeLine::StageOf(CardClass cc) const {
  if (IsMelee(cc)) return _wood_parent;
  if (IsRanged(cc)) return _arrow_parent;
  return nullptr;
}

void ExpPoolTimeLine::SetCard(std::shared_ptr<Card> c) {
  _C = std::move(c);
  if (!_C) return;
  // Set before `SetTrain` below, which finds the partner's stage by `_cc`.
  _cc = _C->config->Class;
  const Handle<Transform> stage = StageOf(_cc);
  if (!stage) return;
  const int figure = IsMelee(_cc) ? kWoodFigure : kNoFigure;
  ShowEqup(figure, stage);
  ShowBg(figure);
  ShowHero(_C, stage);
  // The item is unchanged, but the partner has to be made again because the new card may stand on
  // the other stage.
  SetTrain(_TC);
}

void ExpPoolTimeLine::ResetCard() {
  _cc = CardClass::Knife;
  ShowEqup(kNoFigure, _arrow_parent);
  ShowBg(kNoFigure);
  ShowHero(nullptr, _arrow_parent);
  SetTrain(nullptr);
}

void ExpPoolTimeLine::ShowEqup(int honjinid, Handle<Transform> root) {
  // The old figure goes first in every case, so calling with `kNoFigure` clears the place.
  if (_sdStory) engine::Destroy(_sdStory->GetGameObject());
  _sdStory = nullptr;
  if (honjinid == kNoFigure) return;
  std::string reason;
  _sdStory = HonJinGod::Instance()->LoadShinjuku(honjinid, HonJinTopology::dojo, reason);
  if (!_sdStory) return;
  _sdStory->GetTransform()->SetParent(Attach(root, "attachmood"), false);
  _sdStory->GetTransform()->SetLocalPosition({0, 0, 0});
  ExtentionNorra::SetAsParentLayer(_sdStory->GetGameObject());
  _sdStory->Birth();
  _sdStory->SetSortingOrder(kFigureOrder);
  RebaseScreen(GetGameObject());
}

void ExpPoolTimeLine::ShowBg(int id) {
  // `BgRes` holds day and night pictures in pairs, the melee pair first: melee by day is 0, and
  // any other stage at night is 2 + 1 = 3.
  const int index = (id == kWoodFigure ? 0 : 2) + (PlayerResources::Instance()->isNight() ? 1 : 0);
  UtilGame::ShowImage(_attach_bg, std::string(BgRes[index]));
}

void ExpPoolTimeLine::ShowHero(std::shared_ptr<Card> c, Handle<Transform> root) {
  if (_sdCard) engine::Destroy(_sdCard->GetGameObject());
  _sdCard = nullptr;
  if (!c) return;
  const Handle<ExpPoolTimeLine> self = this;
  UtilGame::CreateSD(*c->config, [self, root](Handle<SpineAnimationMono> chibi) {
    if (!chibi) return;
    // The screen may have closed while the chibi was being made. Nothing would hold it then, so it
    // is destroyed at once.
    if (!self || !root) return engine::Destroy(chibi->GetGameObject());
    // A later choice has come first: only the newest figure stays.
    if (self->_sdCard) engine::Destroy(self->_sdCard->GetGameObject());
    self->_sdCard = chibi;
    PlaceChibi(chibi, Attach(root, "attachcard"));
    // Overrides the order `PlaceChibi` gave, 10, with 11, so the card stands in front of the other
    // figures.
    SetSortingOrder(chibi, kCardOrder);
    RebaseScreen(self->GetGameObject());
  });
}

void ExpPoolTimeLine::SetTrain(const TrainConfig* row) {
  // Kept even when no stage is found, so that a later `SetCard` can bring the partner in.
  _TC = row;
  if (!row) return SetTrain(nullptr, nullptr);
  if (const Handle<Transform> stage = StageOf(_cc)) SetTrain(row, stage);
}

void ExpPoolTimeLine::SetTrain(const TrainConfig* row, Handle<Transform> root) {
  if (_sdTrainCard) engine::Destroy(_sdTrainCard->GetGameObject());
  _sdTrainCard = nullptr;
  const CardConfig* partner = row ? CardConfig::_()->GetData(row->herocard) : nullptr;
  if (!partner) return;
  const Handle<ExpPoolTimeLine> self = this;
  UtilGame::CreateSD(*partner, [self, root](Handle<SpineAnimationMono> chibi) {
    if (!chibi) return;
    if (!self || !root) return engine::Destroy(chibi->GetGameObject());
    if (self->_sdTrainCard) engine::Destroy(self->_sdTrainCard->GetGameObject());
    self->_sdTrainCard = chibi;
    // He stands at a hundred times the scale of his place.
    const Handle<Transform> at = Attach(root, "attachequip");
    PlaceChibi(chibi, at);
    if (at) chibi->GetTransform()->SetLocalScale(at->LocalScale() * 100.0f);
    // The relation is worked out now rather than at the request, since the chosen card may have
    // changed in between; the animation below, which replaces the idle, is picked by it.
    self->RefreshRelation();
    chibi->Play(std::string(relationcarddo[static_cast<int>(self->_Relation)]), true, 1, kMix);
  });
}

void ExpPoolTimeLine::RefreshRelation() {
  // Reads the card from `ExpPool`, not from `_C`. Without an item or a card the relation is
  // Normal.
  const std::shared_ptr<Card> card = ExpPool::Instance()->_C;
  _Relation = _TC && card ? _TC->GetRelation(card->config->HeroId) : Relation::Normal;
}

void ExpPoolTimeLine::effectbone(int motionstag, std::shared_ptr<engine::Skeleton> skeleton, Handle<Transform> root) {
  const engine::Bone* head = skeleton ? skeleton->FindBone("headtop") : nullptr;
  if (!head) return;
  const MotionConfig* row = MotionConfig::_()->GetData(motionstag);
  if (!row || !root) return;
  // The bone's position counts from the chibi, so the root's position is added at the end. A head
  // at (10, 200) with no offset puts the bubble at (10, 250) from the root.
  const Vector3 position = Vector3(head->worldX, head->worldY * 1.25f, 0) + row->offset;
  const std::shared_ptr<CBEffectInstance> effect = CBEffectPool::Instance()->PlayEffect(row->res, 2.0f, true, false);
  if (!effect || !effect->Effect()) return;
  // The pool's own cameras look at a corner of the world far from the screen, where the bubble would be seen by none:
  // it is drawn with the figures, in front of them.
  const Handle<Transform> bubble = effect->Effect()->GetTransform();
  bubble->SetParent(root->Parent(), true);
  ExtentionNorra::SetAsParentLayer(effect->Effect());
  CBGameUIManager::Instance()->ResetEffectLayer(effect->Effect(), kBubbleOrder, true);
  bubble->SetPosition(position + root->Position());
}

engine::Routine ExpPoolTimeLine::_Dis(Handle<ExpPoolTimeLine> self, Handle<ExppoolPanel> panel) {
  // The screen or stage can be destroyed during a wait, so both handles are tested again before
  // anything is touched after it.
  if (!self || !panel) co_return;
  const Handle<ExpPool> pool = ExpPool::Instance();
  const auto text = [&](std::string_view path) {
    return panel->charator->Find(path)->GetGameObject()->GetComponent<engine::Text>();
  };
  const Handle<engine::Text> button = text("Gotrain/Text");
  button->SetText(ToI18n("Exppool_Ing"));
  // A copy, so that `ExpPool::Dispose` during a wait cannot take the result away.
  const std::optional<Game::TrainCardResult> result = pool->_TrainCardResult;
  if (result && pool->_C) {
    const double need = static_cast<double>(pool->GetLevelNeedExp(*pool->_C, result->OldLevel));
    // The bar holds its fill to 0 to 1: experience over a need of 0 fills it.
    panel->charator->Find("levelbg/processcur")
        ->GetGameObject()
        ->GetComponent<engine::Image>()
        ->SetFillAmount(static_cast<float>(result->OldExp / need));
  }
  text("levelbg/levelend")->SetText(text("levelbg/levelcur")->GetText());
  text("levelbg/levelend")->GetGameObject()->SetActive(false);
  // Held for the whole run, so a partner chosen meanwhile does not change the bubbles' kind.
  const Relation relation = self->_Relation;
  for (int attack = 0; attack < 2 && self->_sdCard; ++attack) {
    self->_sdCard->Play("attack_01", false, 1, kMix);
    // Ends with the animation, and also when the figure is gone, since `IsPlaying` cannot be asked
    // of it then.
    co_await engine::Until([self] { return !self || !self->_sdCard || !self->_sdCard->IsPlaying("attack_01"); });
    if (!self || !panel) co_return;
  }
  if (self->_sdTrainCard) {
    self->effectbone(relationtrainqp[static_cast<int>(relation)], self->_sdTrainCard->skeleton(),
                     self->_sdTrainCard->GetTransform());
    // The partner's bubble comes first and the card's half a second later.
    co_await engine::Seconds(0.5f);
    if (!self || !panel) co_return;
    if (self->_sdCard) {
      self->effectbone(relationtcardqp[static_cast<int>(relation)], self->_sdCard->skeleton(),
                       self->_sdCard->GetTransform());
    }
    co_await engine::Seconds(1.5f);
    if (!self || !panel) co_return;
  }
  // Without a result the ordinary success is played.
  const bool great = result && result->Result;
  (great ? self->_bigScuceees : self->_Scuceees)->GetGameObject()->SetActive(true);
  const int voice = great ? kVoiceGreatSuccess : kVoiceSuccess;
  // Cards without a voice row for this outcome stay silent.
  if (pool->_C && FunctionVoiceConfig::_()->GetData({voice, pool->_C->config->CardId})) {
    HeroTalkSmallPanel::PlayFunctionVoice(voice, pool->_C->config->CardId, panel->talk->GetGameObject(),
                                          Vector2(0.5f, 0.5f), Vector2(-555, -73));
  }
  co_await engine::Seconds(0.1f);
  co_await engine::Seconds(1.2f);
  if (!self || !panel) co_return;
  panel->DisDOne();
  co_await engine::Seconds(0.5f);
  if (!self || !panel) co_return;
  // Hidden since the start of the run, the level text returns only now, half a second after
  // `DisDOne`.
  text("levelbg/levelend")->GetGameObject()->SetActive(true);
  button->SetText(ToI18n("Exppool_Start"));
}

}  // namespace vorda
