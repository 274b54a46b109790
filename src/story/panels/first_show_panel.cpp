/*
 * Shows a heroine's card and reports once when it is gone. Show fills the card from the series and
 * hero config, then fades it in; OnFadedIn holds it for a while and either closes it or hands over
 * to WaitForTap. Both ways end in OnFirstShowClick, which hides the card, drops its pictures and
 * runs the delegate that Show stored in _firstShowClose.
 */
#include "story/panels/first_show_panel.h"

#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "engine/tween/tween.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "platform/sound/sound_manager.h"
#include "ui/widgets/pointer/listeners.h"

namespace vorda {
namespace {

constexpr float kFadeInSeconds = 1;
/// How long the card stays before it closes itself or may be tapped away.
constexpr float kHoldSeconds = 3;
/// The painting sits left of the card's middle, where the name and description leave room.
constexpr Vector2 kPaintingOffset{0.5f, 0};
constexpr int kPaintingCamera = 1;

// Gives null when the child is missing, so that each caller can leave out one piece of the card
// and still show the rest.
template <class T>
Handle<T> Part(Handle<Transform> root, std::string_view path) {
  const Handle<Transform> found = root->Find(path);
  return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void FirstShowPanel::Show(int cardSID, Action<> closeDelegate, bool isAuto) {
  const CardSeriesDesign* series = CardSeriesDesign::_()->GetData(cardSID, SkinType::Normal);
  // A missing series row also ends up as a null hero, so the single test below covers both
  // lookups.
  const HeroConfig* hero = series ? series->HeroConf() : nullptr;
  // Without a card to show, the story's action still hears that the card is gone; it would wait for ever otherwise.
  if (!hero) {
    if (closeDelegate) closeDelegate();
    return;
  }
  SoundManager::Instance()->PlaySFX("Story", "sto_character_login");
  GetGameObject()->SetActive(true);
  // Kept in a member because the close comes seconds later, from the timer or from a tap, and both
  // paths pick it up there.
  _firstShowClose = std::move(closeDelegate);
  const Handle<Transform> root = GetTransform();
  if (const auto card = Part<engine::RawImage>(root, "cardImage")) {
    card->SetTexture(PaintingMgr::ShowUIPainting(series->PaintingID, SceneType::Normal, false, kPaintingOffset, "", "",
                                                 kPaintingCamera)
                         .As<engine::Texture>());
    // Has to follow SetTexture, since the size is taken from the texture just set.
    card->SetNativeSize();
  }
  if (const auto name = Part<engine::Image>(root, "name")) {
    UtilGame::ShowImage(name, hero->ArtNameImage);
    name->SetNativeSize();
  }
  if (const auto cv = Part<engine::Text>(root, "cv/cvName")) cv->SetText(ExtentionNorra::ToI18n(hero->CVName));
  if (const Handle<Transform> info = root->Find("info")) FillHeroDesc(info, hero->Desc);
  const auto group = GetComponent<engine::CanvasGroup>();
  // The last fade left the alpha at 1, so a second showing has to start again from 0.
  group->alpha = 0;
  // The delay starts only when the fade is complete: 1 second of fade and 3 of hold put the
  // earliest close about 4 seconds after Show.
  engine::Tweens::Fade(group, 1, kFadeInSeconds)->SetEase(engine::Ease::Linear)->OnComplete(Bind(this, [this, isAuto] {
    OnFadedIn(isAuto);
  }));
}

void FirstShowPanel::OnFadedIn(bool isAuto) {
  // Taken when the card opened: turning auto play on or off meanwhile changes nothing.
  CoroutineMgr::Instance()->DelayInvoke(Bind(this, [this, isAuto] { isAuto ? OnFirstShowClick() : WaitForTap(); }),
                                        kHoldSeconds);
}

void FirstShowPanel::WaitForTap() {
  // Set only after the hold, so an earlier tap does not close the card. In auto play this is not
  // reached.
  UIEventListener::Get(GetGameObject())->onClick =
      Bind(this, [this](Handle<GameObject>, const UiPointerEvent&) { OnFirstShowClick(); });
}

void FirstShowPanel::FillHeroDesc(Handle<Transform> infoTrans, const std::string& heroDesc) {
  if (const auto title = Part<engine::Text>(infoTrans, "infoTxt_title")) {
    title->SetText(ExtentionNorra::ToI18n("story_hero_info"));
  }
  const Handle<Transform> group = infoTrans->Find("txtGroup");
  const auto text = group ? group->GetComponentInChildren<engine::Text>() : nullptr;
  if (text) text->SetText(heroDesc);
}

void FirstShowPanel::OnFirstShowClick() {
  const Handle<Transform> root = GetTransform();
  // Without this the tap handler would still be set at the next showing and could close that card
  // during its fade.
  if (const auto listener = GetComponent<UIEventListener>()) listener->onClick = nullptr;
  GetGameObject()->SetActive(false);
  // The object is only deactivated, so its images would otherwise keep hold of the last heroine's
  // pictures.
  if (const auto card = Part<engine::RawImage>(root, "cardImage")) card->SetTexture(nullptr);
  for (const char* image : {"cardImageBlack", "name"}) {
    if (const auto sprite = Part<engine::Image>(root, image)) sprite->SetSprite(nullptr);
  }
  // The member is emptied before the call, so a delegate that shows another card can store a new
  // one, and a second close finds nothing to run.
  if (const Action<> close = std::exchange(_firstShowClose, nullptr)) close();
}

}  // namespace vorda
