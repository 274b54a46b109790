/*
 * Plays short-lived pop-ups over the battle from pools of reusable views. A request picks a
 * template and an effect by name, takes a sleeping view or makes one, sets its look, starts it and
 * puts it on the living list. The frame step ages the living views; one whose time is up reports
 * back through a callback, is parked out of sight and queued, and returns to its pool after the
 * loop. Templates and effects are indexed by pointers into their own vectors, so a change to such
 * a vector calls for a rebuilt index.
 */
#include "battle/hud/battle_hud_controller.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "battle/stage/stage_cfg.h"
#include "engine/object/time.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"

namespace vorda {

namespace {
/// The canvas that draws a text part, whose order is the part's.
Handle<engine::Canvas> CanvasOf(const engine::Text& text) { return engine::Canvas::Above(text.GetGameObject()); }

// Looks at the part's own active flag, so a part switched off in the template counts as absent,
// just like one that was not assigned.
bool IsValidPart(const Handle<engine::Component>& part) { return part && part->GetGameObject()->IsActiveSelf(); }

/// An outline takes its colour in whole steps of a byte.
void SetOutline(engine::Text& text, engine::Color color) {
  text.SetOutline(engine::Color32(color).ToColor(), text.OutlineWidth());
}
}  // namespace

HUDEffectDB HUDEffectDB::GetDefaultDB() {
  HUDEffectDB db;
  const AnimationCurve flat = AnimationCurve::EaseInOut(0, 0, 1, 1);
  db.PosCurve = db.ScaleCurve = db.NumberAlphaCurve = db.TypeAlphaCurve = db.SprAlphaCurve = flat;
  return db;
}

const HUDEffectDB* BattleHUDEffectDB::GetHUDEffect(const std::string& effectName) const {
  const auto found = m_dicHUDEffects.find(effectName);
  return found == m_dicHUDEffects.end() ? nullptr : found->second;
}

void BattleHUDEffectDB::OnAfterDeserialize() {
  // try_emplace keeps existing keys, so without this a second run would hold on to pointers from
  // the earlier load.
  m_dicHUDEffects.clear();
  for (const HUDEffectDB& db : m_hudEffectsDBs) {
    // The loop variable is a reference, so the stored address is that of the record inside
    // m_hudEffectsDBs, not of a passing copy.
    if (!db.EffectName.empty()) m_dicHUDEffects.try_emplace(db.EffectName, &db);
  }
}

// One pop-up.

void BattleHUDView::OnCreate() { SetUp(); }

// Runs once, from OnCreate or from whichever method needs it first, so a view can be used before
// its OnCreate. The validity of the parts is fixed here: switching a part on or off later does not
// change which parts are driven.
void BattleHUDView::SetUp() {
  if (m_isSetUp) return;
  m_isSetUp = true;
  m_transformCache = GetTransform();
  m_numberTextValid = IsValidPart(NumberText);
  m_typeTextValid = IsValidPart(TypeText);
  m_sprRenderValid = IsValidPart(SprRender);
}

const std::string& BattleHUDView::HUDName() {
  if (m_hudName.empty()) m_hudName = GetGameObject()->Name();
  return m_hudName;
}

Handle<engine::Transform> BattleHUDView::TransformCache() {
  SetUp();
  return m_transformCache;
}

void BattleHUDView::SetVisable(bool bVisable) {
  SetUp();
  // Hiding moves the view and leaves it active. SHOW_POS is a passing value, since Play then sets
  // the real start position.
  m_transformCache->SetPosition(bVisable ? SHOW_POS : HIDE_POS);
}

void BattleHUDView::ReplaceSprite(Handle<engine::Sprite> spr) {
  SetUp();
  // A null sprite leaves the renderer showing what it had.
  if (m_sprRenderValid && spr) SprRender->sprite = spr;
}

void BattleHUDView::SetSortingOrder(int order) {
  SetUp();
  m_baseNumberTextOrder = order + StageCfg::GlobalHUD + NumberTextOrderOffset;
  m_baseTypeTextOrder = order + StageCfg::GlobalHUD + TypeTextOrderOffset;
  m_baseSprRenderOrder = order + StageCfg::GlobalHUD + SprRenderOrderOffset;
  ApplyOrder(m_baseNumberTextOrder, m_baseTypeTextOrder, m_baseSprRenderOrder);
}

// Adds to the stored bases and not to the current orders, so repeated calls do not pile up: with a
// base of 50, a call with 2 and then one with 1 ends at 51.
void BattleHUDView::AddSortingOrder(int order) {
  SetUp();
  ApplyOrder(m_baseNumberTextOrder + order, m_baseTypeTextOrder + order, m_baseSprRenderOrder + order);
}

void BattleHUDView::ApplyOrder(int numberOrder, int typeOrder, int sprOrder) {
  if (m_numberTextValid) CanvasOf(*NumberText)->SetSortingOrder(numberOrder);
  if (m_typeTextValid) CanvasOf(*TypeText)->SetSortingOrder(typeOrder);
  if (m_sprRenderValid) SprRender->sortingOrder = sprOrder;
}

// Stores the colours without touching the texts; ResetState and FadeText apply them, so this comes
// before Play.
void BattleHUDView::SetColor(engine::Color numColor, engine::Color typeColor) {
  m_numberColor = numColor;
  m_typeColor = typeColor;
}

// The effect must not be null, and it is kept by pointer, so it has to outlive the play.
// ResetState reads both the effect and the start position, which is why they are stored first.
void BattleHUDView::Play(Vector3 beginPos, const HUDEffectDB* effect, std::string_view strNumber,
                         std::string_view strType) {
  SetUp();
  m_hudEffect = effect;
  m_beginPos = beginPos;
  ResetState();
  if (m_numberTextValid) NumberText->SetText(std::string(strNumber));
  if (m_typeTextValid) TypeText->SetText(std::string(strType));
}

void BattleHUDView::ResetState() {
  m_timeElapsed = 0;
  m_transformCache->SetPosition(m_beginPos);
  m_transformCache->SetLocalScale(m_hudEffect->BeginScale);
  m_endPos = m_beginPos + m_hudEffect->OffsetPos;
  if (m_numberTextValid) NumberText->SetColor(m_numberColor.WithAlpha(m_hudEffect->NumberBeginAlpha));
  if (m_typeTextValid) TypeText->SetColor(m_typeColor.WithAlpha(m_hudEffect->TypeBeginAlpha));
  if (m_sprRenderValid) SprRender->color.a = m_hudEffect->SprBeginAlpha;
}

void BattleHUDView::OnUpdate(float dt) {
  if (!m_hudEffect) return;
  const HUDEffectDB& effect = *m_hudEffect;
  m_timeElapsed += dt;
  // Checked before the division below: with a Duration of 0 the pop-up ends here on its first
  // step.
  if (m_timeElapsed >= effect.Duration) {
    PlayFinish();
    // The view is parked by now; going on would move it back over the battle.
    return;
  }
  const float t = std::clamp(m_timeElapsed / effect.Duration, 0.0f, 1.0f);
  const Vector2 window = effect.OverlayValidRange;
  const bool overlaid = window.x <= m_timeElapsed && m_timeElapsed <= window.y;
  // A window of no width is either wholly before or wholly blended, never a division by zero.
  const float width = window.y - window.x;
  const float k = width > 0 ? std::clamp(m_timeElapsed / width, 0.0f, 1.0f) : 1.0f;
  // The curve's value scales the whole way: from y 2 to y 3, a value of 0.5 gives 2.5. It is not
  // clamped, so a curve that rises above 1 overshoots the end.
  m_transformCache->SetPosition(m_beginPos + (m_endPos - m_beginPos) * effect.PosCurve.Evaluate(t));
  m_transformCache->SetLocalScale(effect.BeginScale +
                                  (effect.EndScale - effect.BeginScale) * effect.ScaleCurve.Evaluate(t));
  // A null pointer tells FadeText that the age lies outside the window. The sprite takes no
  // overlay and follows its alpha curve throughout.
  const float* overlay = overlaid ? &k : nullptr;
  if (m_numberTextValid) {
    FadeText(*NumberText, m_numberColor, m_numberOutlineColor, effect.NumberBeginAlpha, effect.NumberEndAlpha,
             effect.NumberAlphaCurve, t, overlay);
  }
  if (m_typeTextValid) {
    FadeText(*TypeText, m_typeColor, m_typeOutlineColor, effect.TypeBeginAlpha, effect.TypeEndAlpha,
             effect.TypeAlphaCurve, t, overlay);
  }
  if (m_sprRenderValid) {
    SprRender->color.a =
        effect.SprBeginAlpha + (effect.SprEndAlpha - effect.SprBeginAlpha) * effect.SprAlphaCurve.Evaluate(t);
  }
}

void BattleHUDView::FadeText(engine::Text& text, engine::Color color, engine::Color outline, float beginAlpha,
                             float endAlpha, const AnimationCurve& curve, float t, const float* overlay) const {
  const engine::Color over = m_hudEffect->OverlayColor;
  if (overlay) {
    // A factor of 0 gives the overlay colour and 1 the text's own. With an overlay channel of 1,
    // an own channel of 0.2 and a factor of 0.25, the result is 1 - 0.8 * 0.25 = 0.8. The alpha
    // curve plays no part here.
    text.SetColor(over + (color - over) * *overlay);
    SetOutline(text, over + (outline - over) * *overlay);
    return;
  }
  text.SetColor(color.WithAlpha(beginAlpha + (endAlpha - beginAlpha) * curve.Evaluate(t)));
  // Also brings the outline back to its own colour once the window has passed.
  SetOutline(text, outline);
}

void BattleHUDView::PlayFinish() {
  // Cleared before the callback, so IsPlaying is already false when the controller hears of it.
  Clean();
  m_onHUDViewPlayFinished(this);
}

void BattleHUDView::Clean() {
  m_timeElapsed = 0;
  m_hudEffect = nullptr;
}

// The controller.

Handle<BattleHUDController> BattleHUDController::Create(Handle<engine::GameObject> parent, bool bPreload) {
  const Handle<engine::GameObject> hud =
      AssetBundleManager::Instance()->InstantiatePrefab(kTemplatePath, parent->GetTransform());
  const Handle<engine::Transform> transform = hud->GetTransform();
  transform->SetLocalPosition(Vector3(0));
  transform->SetLocalRotation(Quaternion(1, 0, 0, 0));
  transform->SetLocalScale(Vector3(1));
  const Handle<BattleHUDController> controller = hud->GetComponent<BattleHUDController>();
  // Preloading needs the parent transform and the finish callback that OnCreate sets, so OnCreate
  // must have run by now.
  if (bPreload) controller->PreloadHUDViews();
  return controller;
}

void BattleHUDController::OnAfterDeserialize() {
  m_dicTemplateHUD.clear();
  for (const HUDTemplate& hudTemplate : m_listTemplates)
    m_dicTemplateHUD.try_emplace(hudTemplate.TemplateName, &hudTemplate);
}

void BattleHUDController::OnCreate() {
  m_transformCache = GetTransform();
  m_onHUDViewFinishedCallback = Bind(this, &BattleHUDController::OnHUDViewFinished);
  OnAfterDeserialize();
  for (const HUDTemplate& hudTemplate : m_listTemplates) {
    // The template views serve as models to copy and are not played themselves, so they are parked
    // too.
    if (hudTemplate.HUDView) hudTemplate.HUDView->SetVisable(false);
  }
}

void BattleHUDController::PreloadHUDViews() {
  for (const HUDTemplate& hudTemplate : m_listTemplates) {
    // A template without a view, or with a count of 0 or less, makes none. Each call adds the full
    // count again; it does not top the pool up.
    for (int i = 0; hudTemplate.HUDView && i < hudTemplate.PreloadCount; ++i) {
      const Handle<BattleHUDView> view = MakeHUDView(hudTemplate);
      GetSleepHUDViewList(view->HUDName()).push_back(view);
    }
  }
}

Handle<BattleHUDView> BattleHUDController::MakeHUDView(const HUDTemplate& hudTemplate) {
  const Handle<BattleHUDView> view = engine::Instantiate(hudTemplate.HUDView, m_transformCache);
  // GetHUDView searches under the template view's name, so the copy must carry that name to be
  // found again. Templates whose views share a name share a pool.
  view->SetHUDName(hudTemplate.HUDView->HUDName());
  view->GetTransform()->SetRotation(Quaternion(1, 0, 0, 0));
  view->GetTransform()->SetLocalScale(Vector3(1));
  view->SetFinishCallback(m_onHUDViewFinishedCallback);
  view->SetVisable(false);
  return view;
}

const BattleHUDController::HUDTemplate* BattleHUDController::GetHUDTemplate(const std::string& name) const {
  const auto found = m_dicTemplateHUD.find(name);
  return found == m_dicTemplateHUD.end() ? nullptr : found->second;
}

const HUDEffectDB* BattleHUDController::GetHUDEffect(const std::string& effectName) const {
  if (!m_db) return nullptr;
  // The default effect is looked up like the others, so it has to be among the records.
  return m_db->GetHUDEffect(effectName.empty() ? HUDEffectDB::DEFAULT_NAME : effectName);
}

std::vector<Handle<BattleHUDView>>& BattleHUDController::GetSleepHUDViewList(const std::string& name) {
  // Creates an empty list for a new name, so callers can push to it directly.
  return m_dicSleepHUDViews[name];
}

Handle<BattleHUDView> BattleHUDController::GetHUDView(const HUDTemplate& hudTemplate) {
  std::vector<Handle<BattleHUDView>>& sleeping = GetSleepHUDViewList(hudTemplate.HUDView->HUDName());
  Handle<BattleHUDView> view;
  // Skips handles whose view is gone: if the last entry is dead and the one before it alive, the
  // first is dropped and the second returned.
  while (!view && !sleeping.empty()) {
    view = sleeping.back();
    sleeping.pop_back();
  }
  if (!view) view = MakeHUDView(hudTemplate);
  view->SetVisable(true);
  return view;
}

void BattleHUDController::Play(std::string_view strNumber, std::string_view strType, const std::string& typeName,
                               Vector3 beginPos, Handle<engine::Sprite> spr, bool needOffset) {
  const HUDTemplate* hudTemplate = GetHUDTemplate(typeName);
  if (!hudTemplate || !hudTemplate->HUDView) return;
  const HUDEffectDB* effect = GetHUDEffect(hudTemplate->HUDEffectName);
  // Both lookups come before a view is taken, so a failed request leaves the pool as it was.
  if (!effect) return;
  const Handle<BattleHUDView> view = GetHUDView(*hudTemplate);
  view->ReplaceSprite(spr);
  view->SetSortingOrder(hudTemplate->SortingOrder);
  view->SetColor(hudTemplate->NumberColor, hudTemplate->TypeColor);
  view->Play(needOffset ? beginPos + effect->BirthOffsetPos : beginPos, effect, strNumber, strType);
  m_livingHUDViews.push_back(view);
  // Needs the bases from SetSortingOrder and the new view at the end of the list.
  RefreshHUDViewOrder();
}

void BattleHUDController::OnHUDViewFinished(Handle<BattleHUDView> view) {
  view->SetVisable(false);
  // Runs inside OnFrame's loop over the living views, where erasing would invalidate the
  // iteration, so the view is merely queued. A view queued twice would enter its pool twice and
  // could be handed to two plays at once.
  if (std::ranges::find(m_preRecycleHUDViews, view) == m_preRecycleHUDViews.end()) m_preRecycleHUDViews.push_back(view);
}

void BattleHUDController::RefreshHUDViewOrder() {
  // Three views with a base of 100 get 100, 101 and 102. A view that finishes leaves a gap until
  // the next Play numbers them afresh.
  for (int i = 0; i < LivingCount(); ++i) m_livingHUDViews[i]->AddSortingOrder(i);
}

void BattleHUDController::OnFrame() {
  if (m_livingHUDViews.empty()) return;
  const float dt = engine::Time::Delta();
  for (const Handle<BattleHUDView>& view : m_livingHUDViews) {
    if (view) view->OnUpdate(dt);
  }
  for (const Handle<BattleHUDView>& view : m_preRecycleHUDViews) {
    // Taken off the living list as it joins the pool, so a sleeping view is no longer stepped.
    std::erase(m_livingHUDViews, view);
    GetSleepHUDViewList(view->HUDName()).push_back(view);
  }
  m_preRecycleHUDViews.clear();
  // Drops views destroyed from outside, which the loop above passed over.
  std::erase_if(m_livingHUDViews, [](const Handle<BattleHUDView>& view) { return !view; });
}

}  // namespace vorda
