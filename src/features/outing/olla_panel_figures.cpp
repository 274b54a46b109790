// The heroine and the innkeeper: seated at the tea table of the stage choice, and standing on the zone choice.
#include "core/objects/hierarchy.h"
#include "design/cards/card_config.h"
#include "design/heroes/hero_config.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/routine.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/outing/detail/chibis.h"
#include "features/outing/detail/parts.h"
#include "features/outing/olla_panel.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_shadow.h"
#include "home/chibi/sd_stage_agent.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using namespace outing;

// Creates, places and destroys the figures of two screens, each held in a field of its own. Both
// screens go through Seat, which parents, scales, poses and orders a figure; the table then
// enlarges it, while the zone choice adds a shadow through Stand. A heroine's object carries her
// name, and that name decides whether a repeated call keeps her or replaces her. Replacing her at
// the table also resets the bubble and the SDBack placeholder, so unloading comes before creation.
constexpr char kHostess[] = "art/sd-card/hostess";
constexpr char kSit[] = "B_sit01";
constexpr char kHeadTop[] = "headtop";
constexpr float kMix = 0.2f;
/// A figure is sized in world units, and the UI counts 100 of its pixels to a unit.
constexpr float kUiScale = 100;
constexpr float kTableScale = 1.2f;

/// Its order above the canvas that it stands in, which it follows.
void SetOrder(Handle<GameObject> figure, int order) {
  // Whatever order the renderers held is dropped first, so only the order passed to
  // ResetEffectLayer remains to tell figures apart.
  for (const auto& renderer : figure->GetComponentsInChildren<engine::Renderer>(true)) renderer->sortingOrder = 0;
  CBGameUIManager::Instance()->ResetEffectLayer(figure, order, true);
}

/// Hangs the figure under the anchor, in the UI, playing its pose.
void Seat(Handle<SpineAnimationMono> figure, Handle<Transform> anchor, const char* pose, int order) {
  // The scale set below replaces any earlier one, so a caller that wants another size or a
  // mirrored figure must change it after this call.
  ExtentionNorra::SetLayer(figure->GetGameObject(), engine::Layers::kUi);
  figure->GetTransform()->SetParent(anchor, false);
  figure->GetTransform()->SetLocalPosition({0, 0, 0});
  figure->GetTransform()->SetLocalScale({kUiScale, kUiScale, kUiScale});
  figure->Play(pose, true, 1, kMix);
  SetOrder(figure->GetGameObject(), order);
}

/// Stands the figure on the zone choice, with its shadow just below it.
void Stand(Handle<SpineAnimationMono> figure, Handle<Transform> spot, int order) {
  Seat(figure, spot, kIdle, order);
  // The shadow goes one order below its figure: the heroine at 43 has hers at 42, and the
  // innkeeper at 44 has hers at 43.
  OllaPanel::CreateShadowForSD(figure->GetGameObject(), order - 1,
                               std::string(engine::Layers::Name(engine::Layers::kUi)));
  if (const Handle<Transform> shadow = figure->GetTransform()->Find("Root_Shadow")) {
    SetOrder(shadow->GetGameObject(), order - 1);
  }
}

// Takes the handle by reference so that the panel's own field is cleared along with the object; an
// empty handle is accepted.
void Unload(Handle<SpineAnimationMono>& figure) {
  if (figure) Destroy(figure->GetGameObject());
  figure = nullptr;
}

}  // namespace

void OllaPanel::ShowHostess() {
  // A screen shown again keeps the innkeeper that it seated.
  if (_SDOllaAgentHostess) return;
  const Handle<Transform> seat = Child(tearoot, "attachhostess");
  if (!seat) return;
  const Handle<SpineAnimationMono> figure = UtilGame::CreateAnimationMono(kHostess, nullptr, true, true);
  if (!figure) return;
  Seat(figure, seat, kSit, 2);
  // Seat has just set the scale to 100, so this makes it 120.
  figure->GetTransform()->SetLocalScale(figure->GetTransform()->LocalScale() * kTableScale);
  _SDOllaAgentHostess = GiveAgent(figure->GetGameObject(), kSit);
}

void OllaPanel::ShowSD(const CardConfig* card) {
  const HeroConfig* hero = card ? card->HeroConf() : nullptr;
  // The heroine's default card decides her looks, and the given card serves only when there is
  // none.
  const CardConfig* look = hero && hero->DefaultCard() ? hero->DefaultCard() : card;
  // The same heroine stays seated, so her pose and her speech are not restarted.
  if (_SDOllaAgent && look && _SDOllaAgent->GetGameObject()->Name() == look->HeroName()) return;
  // From here on the seat is empty until a figure is made. A null card, a missing seat or a failed
  // creation therefore leaves SDBack showing and the bubble hidden.
  UnloadShowSD();
  if (!look) return;
  const Handle<Transform> seat = Child(tearoot, "attachcard");
  const Handle<SpineAnimationMono> figure = seat ? UtilGame::CreateSD(*look, nullptr) : nullptr;
  if (!figure) return;
  Seat(figure, seat, kSit, 3);
  // She faces the innkeeper.
  const Vector3 scale = figure->GetTransform()->LocalScale();
  // Mirroring is a negative x scale: from 100 on each axis this gives -120, 120, 120.
  figure->GetTransform()->SetLocalScale({-scale.x * kTableScale, scale.y * kTableScale, scale.z * kTableScale});
  SDBack->SetActive(false);
  // The name must be set before lines arrive, since SetBubble and the check at the top of this
  // method both compare it.
  figure->GetGameObject()->SetName(look->HeroName());
  _SDOllaAgent = GiveAgent(figure->GetGameObject(), kSit);
  updatebubble(true);
}

Routine OllaPanel::fixpos() {
  // Waits for the end of the frame so that the head bone is read after the frame's updates.
  co_await engine::EndOfFrame();
  const Handle<SpineAnimationMono> figure = _SDOllaAgent ? _SDOllaAgent->GetComponent<SpineAnimationMono>() : nullptr;
  const std::shared_ptr<engine::Skeleton> skeleton = figure ? figure->skeleton() : nullptr;
  const engine::Bone* head = skeleton ? skeleton->FindBone(kHeadTop) : nullptr;
  const Handle<Transform> seat = Child(tearoot, "attachcard");
  const Handle<RectTransform> info = Child(stageinfo, "Heroinfo").As<RectTransform>();
  if (!head || !seat || !info) co_return;
  const Vector3 at = seat->LocalPosition();
  // The bone's height is in world units and is brought to UI pixels. With the seat at y -200, the
  // bone at 1.5 and an info box 80 high, y becomes -200 + 150 + 40 = -10.
  info->SetLocalPosition({at.x, at.y + head->worldY * kUiScale + info->Size().y / 2, at.z});
}

void OllaPanel::CreateShadowForSD(Handle<GameObject> parent, int order, const std::string& layer) {
  const Handle<SDShadow> shadow =
      SDShadow::CreateShadow(parent->GetTransform(), parent->GetComponent<engine::SkeletonAnimation>());
  shadow->SetSortingOrder(order);
  shadow->SetLayer(layer);
}

void OllaPanel::UnloadShowSD() {
  if (_SDOllaAgent) Destroy(_SDOllaAgent->GetGameObject());
  // Cleared at once, so SetBubble and updatebubble return early until another heroine is seated.
  _SDOllaAgent = nullptr;
  SDBack->SetActive(true);
  bubble->SetActive(false);
}

void OllaPanel::XDFSD() {
  XDFSD_hero();
  XDFSD_Hostess();
}

void OllaPanel::XDFSD_hero() {
  const CardConfig* look = _selectHero ? _selectHero->DefaultCard() : nullptr;
  // Only a figure of the same name is kept. Any other case, including no chosen heroine, unloads
  // the old one first.
  if (look && _sdCardHeroBg && _sdCardHeroBg->GetGameObject()->Name() == look->HeroName()) return;
  UnloadXSFSD_Hero();
  const Handle<Transform> spot = Child(xuandifang, "bgsd/hero");
  // The figure is created inside the condition, so nothing is made when the look or the spot is
  // missing.
  if (!look || !spot || !(_sdCardHeroBg = UtilGame::CreateSD(*look, nullptr))) return;
  Stand(_sdCardHeroBg, spot, 43);
  _sdCardHeroBg->GetGameObject()->SetName(look->HeroName());
}

void OllaPanel::XDFSD_Hostess() {
  // The innkeeper stands here only while a heroine is chosen. Once made she is kept, since she
  // looks the same beside each heroine.
  if (!_selectHero) return UnloadXSFSD_Hostess();
  if (_sdCardHostessBg) return;
  const Handle<Transform> spot = Child(xuandifang, "bgsd/hostess");
  if (!spot) return;
  _sdCardHostessBg = UtilGame::CreateAnimationMono(kHostess, nullptr, true, true);
  if (_sdCardHostessBg) Stand(_sdCardHostessBg, spot, 44);
}

void OllaPanel::UnloadXSFSD_Hero() { Unload(_sdCardHeroBg); }

void OllaPanel::UnloadXSFSD_Hostess() { Unload(_sdCardHostessBg); }

void OllaPanel::UnloadFigures() {
  // The innkeeper at the tea table, _SDOllaAgentHostess, is not among the figures removed here.
  UnloadShowSD();
  UnloadXSFSD_Hero();
  UnloadXSFSD_Hostess();
}

}  // namespace vorda
