/*
 * Plays a crossroad as a chain of callbacks, where each step starts the next when its animation,
 * timer or typing ends. `Play` stores the data and fills the rows, `AfterOpening` takes the base
 * weights, `PlayCondition` walks the rows and shifts the weights, `PlayDecide` compares the odds
 * with the road taken, and `OnContinue` slides to it and ends in `Finish`. The steps share the
 * weights and `percent`, where low values favour the left road and high ones the right. A step
 * that drops its callback stops the whole chain.
 */
#include "features/exploration/play_tokoyo_cross.h"

#include "core/text/format.h"
#include "core/time/util_time.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "engine/anim/animator.h"
#include "engine/render/render_texture.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/slider.h"
#include "features/portrait/painting/painting_mgr.h"
#include "platform/sound/sound_manager.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animator_event.h"
#include "ui/widgets/holders/holders.h"
#include "ui/widgets/text/text_mesh_writer_tool.h"

namespace vorda {
namespace {

constexpr int kLayout = 1000;
constexpr int kPortraitLayer = 1;
constexpr float kStepPause = 0.1f;
constexpr float kUnmetPause = 0.5f;
constexpr float kChanceSeconds = 0.5f;
constexpr float kSlideSeconds = 1;
constexpr float kLineStay = 0.5f;
/// Where the portrait leaves to, by the road taken.
constexpr float kLeftExit = -667;
constexpr float kRightExit = 2000;

}  // namespace

void ConditionView::OnReady() {
  imgMeet->SetFillAmount(0);
  imgUnmeet->SetFillAmount(0);
  parentPanel = GetParent<PlayTokoyoCross>();
}

// The row keeps the pointer, not a copy, so the condition must stay in place while the row is in
// use. `PlayCondition` reads it later to replay the row.
void ConditionView::SetData(const TokoyoCrossCondition* condition) {
  data = condition;
  Source()->SetActive(condition != nullptr);
  if (!condition) return;
  if (parentPanel) imgTag->SetSprite(parentPanel->sprSmall->Item(condition->tag));
  // A condition without a config gets the hidden text too, even at a crossroad passed before.
  const bool named = parentPanel && parentPanel->crossData && parentPanel->crossData->isPassed;
  txtConDes->SetText(named && condition->config ? condition->config->Des()
                                                : ExtentionNorra::ToI18n("TokoyoConditionInvisible"));
}

int PlayTokoyoCross::GetLayout() const { return kLayout; }

void PlayTokoyoCross::OnReady() {
  SetIsSubPanel(true);
  btnIKnow->AddClickEvent(Bind(this, &PlayTokoyoCross::Close));
}

float PlayTokoyoCross::ScaledPercent(int leftWeight, int rightWeight) {
  const int total = leftWeight + rightWeight;
  // Two roads that weigh nothing are an even chance.
  if (total == 0) return 0.5f;
  // Weights of 30 and 10 give a share of 0.25 and a result of 0.325; 0 and 10 give 1 and 0.85.
  // Equal weights give exactly 0.5, which `BadgeOf` and `RefreshProb` test for.
  const float share = static_cast<float>(rightWeight) / static_cast<float>(total);
  return (share - 0.5f) * 0.7f + 0.5f;
}

int PlayTokoyoCross::BadgeOf(float percent) {
  if (percent == 0.5f) return 0;
  // 0.325 gets badge 1 and 0.85 badge 2. The bounds themselves, 0.25 and 0.75, already count as
  // far.
  return percent > 0.25f && percent < 0.75f ? 1 : 2;
}

void PlayTokoyoCross::Show(std::shared_ptr<TokoyoCrossData> config, Action<> callback) {
  const Handle<PlayTokoyoCross> panel =
      CBGameUIManager::Instance()->OpenWindow("PlayTokoyoCross").As<PlayTokoyoCross>();
  if (panel) panel->Play(std::move(config), std::move(callback));
}

void PlayTokoyoCross::Play(std::shared_ptr<TokoyoCrossData> config, Action<> onClosed) {
  const bool daily = bool(CBGameUIManager::Instance()->GetPanel("PlayTokoyoPanel"));
  imgDaily->SetActive(daily);
  imgOperation->SetActive(!daily);
  callback = std::move(onClosed);
  // Stored before the rows are filled, as each row reads it through `parentPanel` to decide
  // whether to name its condition.
  crossData = std::move(config);
  const auto tagOf = [](const TokoyoCrossGroupConfig* group) { return group ? group->tag : 0; };
  imgLeftName->SetSprite(sprBig->Item(tagOf(crossData->leftGroup)));
  imgRightName->SetSprite(sprBig->Item(tagOf(crossData->rightGroup)));
  const std::vector<TokoyoCrossCondition>& conditions = crossData->conditionList();
  for (int i = 0; i < gridCon->Count(); ++i) {
    // Rows past the last condition get null, which hides them and later marks the end of the
    // replay.
    gridCon->Item(i)->SetData(i < std::ssize(conditions) ? &conditions[i] : nullptr);
  }
  aniEventRight->Play("open", Bind(this, &PlayTokoyoCross::AfterOpening), 0);
}

void PlayTokoyoCross::AfterOpening() {
  if (!callback) {
    btnIKnow->Source()->SetActive(true);
    return;
  }
  // Taken anew for each replay, since met conditions add to these members. A road without a group
  // starts at 0.
  leftWeight = crossData->leftGroup ? crossData->leftGroup->baseWeight : 0;
  rightWeight = crossData->rightGroup ? crossData->rightGroup->baseWeight : 0;
  ScaleProbPercent();
  RefreshProb();
  sldProb->SetValueWithoutNotify(percent);
  aniEventProb->GetGameObject()->SetActive(true);
  aniEventProb->Play("show", Bind(this, [this] { PlayCondition(0, Bind(this, &PlayTokoyoCross::PlayDecide)); }), 0);
}

void PlayTokoyoCross::ScaleProbPercent() { percent = ScaledPercent(leftWeight, rightWeight); }

void PlayTokoyoCross::RefreshProb() {
  // The favoured road's tag picks the text. An even chance, or a favoured road without a group,
  // uses tag 0 and so the key CrossWayProb_0.
  const int tag = percent < 0.5f   ? (crossData->leftGroup ? crossData->leftGroup->tag : 0)
                  : percent > 0.5f ? (crossData->rightGroup ? crossData->rightGroup->tag : 0)
                                   : 0;
  txtProb->SetText(ExtentionNorra::ToI18n(Format("CrossWayProb_{0}", tag)));
  imgProb->SetSprite(sprProb->Item(BadgeOf(percent)));
}

// Handles one row and passes itself on as the next step with `index + 1`. The first row without
// data, or the end of the grid, runs `then` instead.
void PlayTokoyoCross::PlayCondition(int index, Action<> then) {
  const Handle<ConditionView> row = index < gridCon->Count() ? gridCon->Item(index) : nullptr;
  if (!row || !row->data) return then();
  const TokoyoCrossCondition& condition = *row->data;
  const Action<> next = Bind(this, [this, index, then] { PlayCondition(index + 1, then); });
  if (!condition.isMeet) {
    // An unmet condition leaves the weights alone; the row only shows its mark for half a second.
    row->imgUnmeet->GetGameObject()->SetActive(true);
    UtilGame::DOTimer(kUnmetPause, next);
    return;
  }
  row->imgMeet->GetGameObject()->SetActive(true);
  (condition.isLeft ? leftWeight : rightWeight) += condition.weight;
  // `percent` must be up to date before `PlayProbChange`, which moves the slider towards it. At 30
  // against 10, a met right condition of 20 makes it 30 against 30 and takes the chance from 0.325
  // to 0.5.
  ScaleProbPercent();
  const TokoyoHeroConfig* heroine = condition.heroID != 0 ? TokoyoHeroConfig::_()->GetData(condition.heroID) : nullptr;
  if (!heroine) {
    UtilGame::DOTimer(kStepPause, Bind(this, [this, next] { PlayProbChange(next); }));
    return;
  }
  ShowHeroine(*heroine);
  // The slider moves while she talks and gets no follow-up, because the end of her line already
  // leads to the next row. Passing `next` here as well would start that row twice.
  PlayProbChange(nullptr);
  Speak(*heroine, false, Bind(this, [this, next] {
    aniEventLeft->RePlay("fadeOut", 0, Bind(this, [this, next] {
                           aniEventLeft->GetGameObject()->SetActive(false);
                           UtilGame::DOTimer(kStepPause, next);
                         }));
  }));
}

void PlayTokoyoCross::ShowHeroine(const TokoyoHeroConfig& heroine) {
  const HeroConfig* hero = heroine.Hero();
  txtDlgName->SetText(hero ? hero->HeroName : "");
  const int painting = hero && hero->seriesConfig ? hero->seriesConfig->PaintingID : 0;
  rimgPainting->SetTexture(
      PaintingMgr::ShowUIPainting(painting, SceneType::Battle, false, Vector2(0), "", "", kPortraitLayer));
  txtDlgContent->SetText("");
}

/// Her line: the dialog box fades in, she says it, and it is typed out.
void PlayTokoyoCross::Speak(const TokoyoHeroConfig& heroine, bool deciding, Action<> then) {
  const DialogConfig* line = deciding ? heroine.DecideDialog() : heroine.ConditionDialog();
  const HeroConfig* hero = heroine.Hero();
  const std::string voice = hero && hero->DefaultCard() ? hero->DefaultCard()->IntrinsicPinyinName() : "";
  aniEventLeft->GetGameObject()->SetActive(true);
  aniEventLeft->RePlay("fadeIn", 0, Bind(this, [this, line, voice, then] {
                         if (line) SoundManager::Instance()->Recite(voice, line->soundID, this, true);
                         txtDlgWriter->Stop(true);
                         // Without a line the writer is still started, on an empty text, since its
                         // callback is what carries the chain on.
                         txtDlgContent->SetText(line ? line->Text() : "");
                         txtDlgWriter->Play(
                             line ? line->Text() : "", [then](bool) { then(); }, kLineStay);
                       }));
}

void PlayTokoyoCross::PlayProbChange(Action<> then) {
  // The text and badge wait until the slider has arrived, so they do not run ahead of it.
  engine::Tweens::Value(sldProb, percent, kChanceSeconds)->OnComplete(Bind(this, [this, then] {
    RefreshProb();
    imgProbFade->RePlay("fade", 0, then);
  }));
}

void PlayTokoyoCross::PlayDecide() {
  // Correct means that the road taken is not the less likely one: at 0.325 left is correct and
  // right is not, while at exactly 0.5 either is. This has to be settled before `SlideToRoad`
  // overwrites `percent`.
  isCorrect = crossData->isSelectLeft ? percent <= 0.5f : percent >= 0.5f;
  const TokoyoHeroConfig* heroine = crossData->decideHero();
  if (heroine) ShowHeroine(*heroine);
  aniEventDecide->GetGameObject()->SetActive(true);
  aniEventDecide->Play("decide",
                       Bind(this,
                            [this, heroine] {
                              aniEventDecide->GetGameObject()->SetActive(false);
                              // The heroine speaks only when the choice went against the odds;
                              // otherwise the chain goes straight on.
                              if (isCorrect || !heroine) return OnContinue();
                              Speak(*heroine, true, Bind(this, &PlayTokoyoCross::OnContinue));
                            }),
                       0);
}

void PlayTokoyoCross::SlideToRoad(Action<> then) {
  // Goes past the scaled range of 0.15 to 0.85 on purpose of the ending: the slider runs to the
  // very end of the road taken.
  percent = crossData->isSelectLeft ? 0.0f : 1.0f;
  (crossData->isSelectLeft ? aniEventLeftName : aniEventRightName)->RePlay("taken", 0);
  engine::Tweens::Value(sldProb, percent, kSlideSeconds)->OnComplete(then);
}

void PlayTokoyoCross::OnContinue() {
  // A road that the odds favoured, or an even one, needs only the slide. Against the odds, the
  // dialog turns first, and after the slide the portrait leaves on the side of the road taken.
  if (isCorrect) return SlideToRoad(Bind(this, &PlayTokoyoCross::Finish));
  aniEventDialog->RePlay("turn", 0, Bind(this, [this] {
                           SlideToRoad(Bind(this, [this] {
                             // An animator left running could write over the position that the
                             // tween sets.
                             aniEventLeft->animator()->SetEnabled(false);
                             const float exit = crossData->isSelectLeft ? kLeftExit : kRightExit;
                             engine::Tweens::AnchoredMoveX(rimgPainting->GetRectTransform(), exit, kSlideSeconds)
                                 ->OnComplete(Bind(this, &PlayTokoyoCross::Finish));
                           }));
                         }));
}

void PlayTokoyoCross::Finish() {
  // Taken out and cleared before it runs: the callback may show the next crossroad in this same
  // panel and store a new callback, which a later clearing would wipe out.
  const Action<> then = std::move(callback);
  callback = nullptr;
  Close();
  if (then) then();
}

}  // namespace vorda
