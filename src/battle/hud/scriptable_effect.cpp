/*
 * Gives battle effects their behaviour: a skill cut-in, two kinds of ghost trail, a camera shake,
 * a shock wave, a darkening mask and a skill banner. An effect takes its owner in
 * BigBrotherWatching and its place in InitTransform, and may then work by itself in frame steps,
 * fixed steps or routines. Since an object can be used again, the set-up calls reset what the last
 * use left behind. The ghost trails count their live copies and remove themselves only when that
 * count is back at zero.
 */
#include "battle/hud/scriptable_effect.h"

#include <algorithm>

#include "assets/pictures.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_panel.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/numeric/move_zion.h"
#include "core/events/world_event.h"
#include "core/objects/hierarchy.h"
#include "core/visuals/figures.h"
#include "design/cards/card_config.h"
#include "design/cards/skill_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/painting_config.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/effects/screen_shock_waves.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_renderer.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "platform/sound/sound_manager.h"
#include "player/card.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {
/// The special skill of the owner's card; none for a monster, or a card without one.
const SkillConfig* SpecialSkillOf(const Zaku& owner) {
  return owner.card ? SkillConfig::Instance()->GetData(owner.card->SpSkillID) : nullptr;
}

std::string SkillNamePath(const SkillConfig& skill) {
  return fmt::format(fmt::runtime(CutinEffect::skillNamePath), skill.name);
}

/// The skeleton data of the card's battle painting; none without a row.
Handle<engine::SkeletonDataAsset> BattlePainting(const Card& card) {
  // Without a running pool there is no painting either, so callers have to cope with null in both
  // cases.
  BattleSpinePool* pool = FestraEngine::RunningSpinePool();
  const PaintingConfig* painting = PaintingConfig::Instance()->GetData(card.PaintingID(), SceneType::Battle);
  return pool && painting ? pool->GetSkeletonData(painting->spineRes) : nullptr;
}

Handle<engine::Sprite> PooledSprite(const std::string& path) {
  BattleSpritePool* pool = FestraEngine::RunningSpritePool();
  return pool ? pool->GetSprite(path) : nullptr;
}
}  // namespace

void ScriptableEffect::OnDestroy() { OnDestroyAction(); }

// The cut-in.

void CutinEffect::OnCreate() { ChooseLayout(); }

void CutinEffect::ChooseLayout() {
  // A 1920 by 1080 screen gives 1.78 and takes the wide layout; 1024 by 768 gives 1.33 and takes
  // the high one. This runs once, at creation, so a reused cut-in keeps its first choice.
  const float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
  const bool high = ratio <= m_divideRatio;
  if (m_highRootObj) m_highRootObj->SetActive(high);
  if (m_wideRootObj) m_wideRootObj->SetActive(!high);
  m_curAttacher = high ? m_highNameAttacher : m_wideNameAttacher;
  m_curHero = high ? m_highSpineHero : m_wideSpineHero;
}

void CutinEffect::Prewarm(Zaku& owner) {
  const SkillConfig* skill = SpecialSkillOf(owner);
  if (!skill) return;
  // The results are dropped: the requests alone put the pools to work on the same sprite and
  // painting that the cut-in asks for later. A skill is found only through a card, so the card can
  // be read here without another test.
  PooledSprite(SkillNamePath(*skill));
  BattlePainting(*owner.card);
}

void CutinEffect::BigBrotherWatching(Zaku& owner) {
  // Written at every spawn, so a reused cut-in does not keep the flag of its last owner. An owner
  // with a negative mirror leaves here, before the voice, the event and the time effect.
  forceEnd = owner.mirror < 0;
  if (forceEnd) return;
  if (const SkillConfig* skill = SpecialSkillOf(owner); skill && m_curAttacher) {
    m_curAttacher->sprite = PooledSprite(SkillNamePath(*skill));
  }
  if (owner.card && m_curHero) {
    // A heroine without a battle painting empties the figure: a reused cut-in would otherwise show the last one's.
    const Handle<engine::SkeletonDataAsset> painting = BattlePainting(*owner.card);
    // Data, skin and animation have to be in place before Initialize, which builds the skeleton
    // from them. The face can be centred only afterwards, since its bone belongs to the new
    // skeleton.
    m_curHero->skeletonDataAsset = painting;
    m_curHero->initialSkinName = painting ? ExtentionNorra::FirstOrDefaultSkin(painting) : "";
    m_curHero->animationName = kAnimation;
    m_curHero->Initialize(true);
    CentreOnFace();
  }
  if (owner.card && owner.card->config) {
    if (const FunctionVoiceConfig* voice =
            FunctionVoiceConfig::Instance()->GetData({FunctionVoiceConfig::DISPLAY_SP, owner.card->config->CardId})) {
      SoundManager::Instance()->Recite(fmt::format("Battle{0}", owner.card->config->IntrinsicPinyinName()),
                                       voice->GetCue(), this, true);
    }
  }
  WorldEvent::Dispatcher(EventConfig::BATTLE_CUTIN_SHOW);
  // A scale of 0 for 1.2 seconds is what holds the battle still.
  FestraEngine::CreateTimeEffect(GetTimeEffectScale(), GetTimeEffectDuration());
}

void CutinEffect::CentreOnFace() {
  const auto skeleton = m_curHero->GetSkeleton();
  const engine::Bone* face = skeleton ? skeleton->FindBone(s_locate_bone_name) : nullptr;
  if (!face) return;
  const Handle<Transform> figure = m_curHero->GetTransform();
  const Handle<Transform> parent = figure->Parent();
  // The bone's place goes from the figure's space through the world into the parent's space, where
  // the figure's own position is measured, so the two can be subtracted. With the face at (0.3, 2)
  // in the parent and the figure at (0, -1), the figure moves to (-0.3, -3) and the face lands on
  // the origin. Depth is left alone. Without a skeleton or the bone, the figure stays where it is.
  const Vector3 world = figure->TransformPoint({face->worldX, face->worldY, 0});
  const Vector3 inParent = parent ? parent->InverseTransformPoint(world) : world;
  const Vector3 local = figure->LocalPosition();
  figure->SetLocalPosition({local.x - inParent.x, local.y - inParent.y, local.z});
}

void CutinEffect::OnPlayFinished() { WorldEvent::Dispatcher(EventConfig::BATTLE_CUTIN_HIDE); }

void CutinEffect::InitTransform(Vector3, Quaternion) {
  const Handle<Transform> transform = GetTransform();
  // The spawn point is ignored: the cut-in sits at the world's origin and keeps only its own
  // depth.
  transform->SetPosition({0, 0, transform->Position().z});
}

// Ghost trails.

namespace {
constexpr char kGhostAlpha[] = "_alpha";
constexpr char kGhostColour[] = "_color";
constexpr char kRimColour[] = "_RimColor";
constexpr char kRimPower[] = "_RimPower";
/// A particle left by a ghost goes this long after it.
constexpr float kParticleAfterlife = 2.5f;

std::vector<Handle<engine::SkeletonRenderer>> FiguresOf(const Zaku& owner) {
  return owner.GetGameObject()->GetComponentsInChildren<engine::SkeletonRenderer>();
}

/// A still copy of a figure's pose, drawn with its own copy of `look`.
Handle<engine::MeshRenderer> MakeGhost(std::string name, engine::Mesh mesh, Handle<engine::Texture> atlas,
                                       const Handle<engine::Material>& look, Vector3 position, Quaternion rotation) {
  const Handle<GameObject> ghost = GameObject::Create(std::move(name));
  ghost->GetTransform()->SetPosition(position);
  ghost->GetTransform()->SetRotation(rotation);
  const Handle<engine::MeshRenderer> renderer = ghost->AddComponent<engine::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->SetSharedMaterial(look);
  // The atlas goes on the renderer's own material, taken after the shared one is set. Ghosts with
  // different atlases or fades can therefore start from one look without changing it or each
  // other.
  renderer->OwnMaterial()->SetTexture(engine::Material::kMainTexture, atlas);
  return renderer;
}
}  // namespace

float Ghoster::ForceLength() const {
  return zaku && zaku->Physics() ? glm::length(zaku->Physics()->InstantaneousForce()) : 0;
}

void Ghoster::BigBrotherWatching(Zaku& owner) {
  zaku = &owner;
  // Remembered so that OnFixedStep can tell when the owner has gone on to another move.
  moveInfo = owner.currentMove;
}

void Ghoster::OnFirstFrame() {
  counter = spacing;
  mirrorN *= 3;
}

// The peak starts at 1 and only grows, so Ghost can divide by it without meeting zero.
void Ghoster::OnFrame() { maxSpeed = std::max(maxSpeed, ForceLength()); }

void Ghoster::OnFixedStep() {
  if (!zaku) return;
  if (zaku->currentMove != moveInfo) {
    // After the move no new ghosts appear, but the effect stays until the last routine is done:
    // the running ones still read its fields and remove their own copies.
    if (mirrorCounter == 0) engine::Destroy(GetGameObject());
    return;
  }
  const Vector3 force = zaku->Physics() ? zaku->Physics()->InstantaneousForce() : Vector3(0);
  // This is the squared length, so a force shorter than 0.00001 counts as standing still. The
  // counter is refilled then, and a new start has to cover the whole spacing again.
  if (glm::dot(force, force) < 1e-10f) {
    counter = spacing;
    return;
  }
  // Force times step length serves as the distance covered. With a spacing of 0.02 and 0.012
  // covered per step, the counter goes to 0.008 and then to -0.004, so the second step leaves a
  // ghost. The overshoot is dropped, and one step leaves at most one ghost per figure.
  counter -= engine::Time::kFixedDelta * glm::length(force);
  if (counter >= 0) return;
  counter = spacing;
  for (const Handle<engine::SkeletonRenderer>& figure : FiguresOf(*zaku)) StartRoutine(Ghost(figure));
}

engine::Routine Ghoster::Ghost(Handle<engine::SkeletonRenderer> figure) {
  // Leaving before the increment keeps the count balanced, since the matching decrement is at the
  // end of the routine.
  if (mirrorCounter >= mirrorN && !eternity) co_return;
  ++mirrorCounter;
  const Handle<Transform> owner = zaku->GetTransform();
  const Quaternion facing = zaku->Physics() ? zaku->Physics()->GetTransform()->Rotation() : owner->Rotation();
  const Handle<engine::MeshRenderer> ghost =
      MakeGhost("O_o", figure->BakeMesh(), figure->Atlas(), ghostMtl, owner->Position(), facing);
  Handle<GameObject> particle;
  if (optionalParticle) {
    const Handle<Transform> authored = optionalParticle->Root()->GetTransform();
    // Only the height authored in the template is kept, added to the owner's position; its
    // sideways and depth offsets are not used.
    particle = engine::Instantiate(optionalParticle->Root(),
                                   owner->Position() + Vector3(0, authored->LocalPosition().y, 0), facing);
    if (const Handle<engine::ParticleSystem> system = particle->GetComponent<engine::ParticleSystem>()) system->Play();
  }
  const Handle<engine::Material> look = ghost->OwnMaterial();
  look->SetFloat(kGhostAlpha, 0);
  if (eternity) {
    // An eternal ghost shows at half strength for one frame, then follows the same ramp and life
    // span as the others. What the flag lifts is the limit on how many live at once.
    look->SetFloat(kGhostAlpha, 0.5f);
    co_await engine::NextFrame();
  }
  // Slow ghosts are fainter.
  const float speedFilter = std::max(0.0f, 1 - speedFactor * (1 - ForceLength() / maxSpeed));
  for (float life = 0; life <= lifeSpan && ghost; life += rRate) {
    // A ghost of no life span shows the end of its ramp for its one step: its place on the ramp would be 0 / 0, no
    // number.
    const engine::Color ramp = colorRamp.Evaluate(lifeSpan > 0 ? life / lifeSpan : 1);
    // The filter is fixed when the ghost is made. With a speedFactor of 1, a force of 2 and a peak
    // of 4 it is 0.5, so a ramp alpha of 0.8 is drawn as 0.4.
    look->SetFloat(kGhostAlpha, speedFilter * ramp.a);
    if (!applyAlphaOnly) look->SetColor(kGhostColour, ramp);
    co_await engine::Seconds(rRate);
  }
  if (ghost) engine::Destroy(ghost->GetGameObject());
  --mirrorCounter;
  if (particle) engine::Destroy(particle, kParticleAfterlife);
}

void GhostFollow::BigBrotherWatching(Zaku& owner) {
  isEnd = false;
  zaku = &owner;
  move = owner.currentMove;
  // The figures are gathered once per spawn, so one may be gone by the time a ghost is due;
  // OnFixedStep tests each before it bakes.
  skinnedMeshes = FiguresOf(owner);
}

void GhostFollow::OnFirstFrame() {
  tick = 0;
  ghostCount = 0;
}

bool GhostFollow::CheckRecycle() {
  // Asking has a side effect: from now on OnFixedStep makes no more ghosts and only waits to
  // destroy the object. Do not call this just to look.
  isEnd = true;
  return false;
}

void GhostFollow::DestroyWhenNoGhost() {
  if (ghostCount < 1) engine::Destroy(GetGameObject());
}

void GhostFollow::OnFixedStep() {
  if (isEnd) return DestroyWhenNoGhost();
  if (!zaku) return;
  if (AutoStopAfterMove && zaku->currentMove != move) return DestroyWhenNoGhost();
  tick -= engine::Time::kFixedDelta;
  // While the owner stands still the tick stays at or below zero, so the first step with movement
  // leaves a ghost at once. The tick is then set anew, not added to, so a long rest brings no
  // burst.
  if (tick > 0) return;
  if (OnlyMoveCreatGhost) {
    const Vector3 force = zaku->Physics() ? zaku->Physics()->InstantaneousForce() : Vector3(0);
    if (glm::dot(force, force) == 0) return;
  }
  tick = interval;
  const Handle<Transform> owner = zaku->GetTransform();
  for (const Handle<engine::SkeletonRenderer>& figure : skinnedMeshes) {
    // Pose and place are taken now, though the copy appears only after Delay; that is why it shows
    // where the owner was.
    if (figure) StartRoutine(Ghost(figure->BakeMesh(), figure->Atlas(), owner->Position(), owner->Rotation()));
  }
}

engine::Routine GhostFollow::Ghost(engine::Mesh mesh, Handle<engine::Texture> atlas, Vector3 position,
                                   Quaternion rotation) {
  co_await engine::Seconds(Delay);
  const Handle<engine::MeshRenderer> ghost = MakeGhost("GhostFollow", std::move(mesh), atlas, mt, position, rotation);
  const Handle<engine::Material> look = ghost->OwnMaterial();
  look->SetColor(engine::Material::kColor, ColorFrom);
  look->SetColor(kRimColour, RimColor);
  look->SetFloat(kRimPower, RimPower);
  ++ghostCount;
  for (float t = duration; t > 0 && ghost; t -= engine::Time::kFixedDelta) {
    // The share runs from 1 down towards 0. With a duration of 0.45 and 0.225 left it is 0.5, so
    // the default alpha is halfway from 0.5 to 0, at 0.25. A duration of 0 skips the loop, and
    // with it the division.
    const float k = std::clamp(t / duration, 0.0f, 1.0f);
    look->SetColor(engine::Material::kColor, ColorFrom * k + ColorTo * (1 - k));
    look->SetColor(kRimColour, RimColor * k);
    co_await engine::FixedStep();
  }
  if (ghost) engine::Destroy(ghost->GetGameObject());
  --ghostCount;
}

// The camera shake.

void PerlinShakerEffect::BigBrotherWatching(Zaku& zaku) {
  owner = &zaku;
  if (!owner->currentMove) return;
  // The tags are gathered in a local copy, so the union with the move's tags does not alter the
  // owner's own.
  Flags256 context = owner->casterTags;
  if (const auto move = owner->currentMove->GetMoveZion()) context.Union(move->moveTags);
  FestraEngine::QueryHitShakeEffects(context, &FestraEngine::PlayShake);
}

// The shock wave.

void ShockWaveEffect::InitTransform(Vector3 position, Quaternion) {
  pos = position;
  const Handle<CameraController2D> controller = CameraController2D::Instance();
  const Handle<engine::Camera> camera = controller ? controller->GameCamera() : nullptr;
  if (!camera) return;
  Handle<engine::ScreenShockWaves> waves = camera->GetComponent<engine::ScreenShockWaves>();
  if (!waves) waves = camera->GetGameObject()->AddComponent<engine::ScreenShockWaves>();
  engine::ScreenShockWaves::Wave wave;
  // The centre is worked out once, in viewport coordinates, so the ring stays at that place on the
  // screen even if the camera or the owner moves.
  const Vector3 viewport = camera->WorldToViewportPoint(pos);
  wave.center = {viewport.x, viewport.y};
  wave.speed = radius;
  wave.maxRadius = speed;
  wave.amplitude = amplitude;
  wave.size = 0.2f;
  waves->StartWave(wave);
}

// The mask.

void MaskFadeout::OnCreate() {
  // Brings the 0 to 255 setting to the 0 to 1 range of a colour: 200 becomes about 0.78.
  m_fInitAlpha = InitAlpha / 255;
  m_sprRender = GetComponent<engine::SpriteRenderer>();
}

void MaskFadeout::Play() {
  m_timeElapsed = 0;
  // A finished fade leaves the sprite at zero alpha, so each new play has to restore it.
  if (m_sprRender) m_sprRender->color.a = m_fInitAlpha;
  m_isPlaying = true;
}

void MaskFadeout::OnFrame() {
  if (!m_isPlaying) return;
  m_timeElapsed += engine::Time::Delta();
  if (m_timeElapsed < DelayPlayTime) return;
  // A fade of no length is over at once; the share would be 0 / 0.
  const float share = FadeoutTime > 0 ? std::clamp((m_timeElapsed - DelayPlayTime) / FadeoutTime, 0.0f, 1.0f) : 1.0f;
  // With the default times, 0.85 seconds in is halfway through the fade, and the alpha is half its
  // start. The alpha is written before the flag is cleared below, so the closing frame still draws
  // the end of the fade.
  if (m_sprRender) m_sprRender->color.a = m_fInitAlpha * (1 - share);
  if (m_timeElapsed >= DelayPlayTime + FadeoutTime) m_isPlaying = false;
}

void Festra::Effect::Mask::OnCreate() { m_maskFadeout = GetComponent<MaskFadeout>(); }

void Festra::Effect::Mask::InitTransform(Vector3, Quaternion) {
  GetTransform()->SetPosition(FestraEngine::CameraLookAt()->GetTransform()->Position());
}

void Festra::Effect::Mask::BigBrotherWatching(Zaku& zaku) {
  owner = &zaku;
  // Read before the owner is raised; afterwards it would be the raised order, and CheckRecycle
  // would have nothing to go back to.
  originOrder = zaku.CurrentOrderInLayer();
  zaku.ModifyRenderSort(kRaisedOrder);
  zaku._CellRuntimeProperty.ReSorting(kRaisedOrder);
  if (m_maskFadeout) m_maskFadeout->Play();
}

void Festra::Effect::Mask::OnPlayFinished() {
  if (m_maskFadeout) m_maskFadeout->Stop();
}

bool Festra::Effect::Mask::CheckRecycle() {
  if (owner) {
    // The question also undoes the raise, for the owner and its runtime property alike, so the
    // effect has to be asked when it ends.
    owner->ModifyRenderSort(originOrder);
    owner->_CellRuntimeProperty.ReSorting(originOrder);
  }
  return true;
}

// The skill's banner.

void SkillInfoEffect::OnCreate() { InitSomeTransforms(); }

void SkillInfoEffect::InitSomeTransforms() {
  // Set-up calls come here again and again. Until the panel is found each one tries anew; once
  // attached, the banner is not moved again.
  if (m_init) return;
  const Handle<BattlePanel> panel = CBGameUIManager::Instance()->GetPanel("BattlePanel").As<BattlePanel>();
  if (!panel) return;
  const Handle<Transform> container = panel->Source()->GetTransform()->Find("LTContainer");
  GetTransform()->SetParent(container.As<RectTransform>(), false);
  GetTransform()->SetLocalScale(Vector3(1));
  ExtentionNorra::SetLayer(GetGameObject(), engine::Layers::kUi);
  m_init = true;
}

void SkillInfoEffect::BigBrotherWatching(Zaku& owner) {
  InitSomeTransforms();
  if (owner.mirror < 0) {
    if (const Handle<engine::CanvasGroup> group = GetComponent<engine::CanvasGroup>()) group->alpha = 0;
    GetGameObject()->SetActive(false);
    return;
  }
  const Handle<Transform> icon = GetTransform()->Find("Image/skillInfo_icon");
  if (icon && owner.card) UtilGame::ShowImage(icon->GetComponent<engine::Image>(), owner.card->IconHead());
}

void SkillInfoEffect::InitWithParameter(const std::vector<std::string>& parameters) {
  InitSomeTransforms();
  // Both parameters are needed. "1" and "7" look up "skilleffecttype_1" and "skilleffectname_7";
  // with fewer than two, both labels are emptied, so a reused banner does not show the last skill.
  const bool named = parameters.size() >= 2;
  const auto setText = [this](std::string_view child, std::string text) {
    const Handle<Transform> label = GetTransform()->Find(child);
    if (const Handle<engine::Text> found = label ? label->GetComponent<engine::Text>() : nullptr) {
      found->SetText(std::move(text));
    }
  };
  setText("skillInfo_type", named ? ToI18n(fmt::format(fmt::runtime(typeCNKey), parameters[0])) : "");
  setText("skillInfo_name", named ? ToI18n(fmt::format(fmt::runtime(nameCNKey), parameters[1])) : "");
}

// The spawn point is ignored, as the banner's place comes from the panel; this is one more chance
// to attach it.
void SkillInfoEffect::InitTransform(Vector3, Quaternion) { InitSomeTransforms(); }

// Stack counts.

void StackableWithText::SetStack(int n) {
  // The base keeps the count, so GetStack is right even when no label is set.
  StackableEffect::SetStack(n);
  if (stackText) stackText->SetText(std::to_string(n));
}

}  // namespace vorda
