#include "features/portrait/authoring/painting_editor.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/authoring/draw_rectangle.h"
#include "features/portrait/skeleton/spine_animation_mono.h"

namespace vorda {

void PaintingEditor::Reset() { renderList = GetGameObject()->GetComponentsInChildren<DrawRectangle>(true); }

void PaintingEditor::OnFirstFrame() {
  // The outlines are gathered where the component is added to an authoring scene, and nothing here does that: an
  // editor whose object lists none gathers them as it first runs, or it would never draw one.
  if (renderList.empty()) Reset();
  BuildFigure();
  // The outlines draw over the figure.
  for (const auto& outline : renderList) {
    if (outline && outline->line) outline->line->sortingOrder = 2;
  }
}

void PaintingEditor::BuildFigure() {
  if (!data) return;
  const auto figure = GameObject::Create(data->Name(), GetTransform());
  const auto skeleton = figure->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataAsset = data;
  const auto& skins = data->GetSkeletonData()->Skins();
  // The second skin is the first outfit, after the default one.
  skeleton->initialSkinName = skins.size() > 1 ? skins[1].Name() : skins.front().Name();
  skeleton->Initialize(true);
  spineAnimation = figure->AddComponent<SpineAnimationMono>();
  figure->SetLayer(GetGameObject()->Layer());
  spineAnimation->PlayIdle();
  skeleton->sortingOrder = 1;
}

void PaintingEditor::OnFrame() {
  if (spineAnimation) {
    Vector3 at = spineAnimation->GetTransform()->Position();
    at.y = bodyArea.y;
    spineAnimation->GetTransform()->SetPosition(at);
  }
  const engine::Rect* areas[] = {&bodyArea, &specialArea, &dragArea, &feedArea, &headArea};
  for (std::size_t i = 0; i < std::size(areas) && i < renderList.size(); ++i) {
    if (renderList[i]) renderList[i]->Fresh(*areas[i]);
  }
}

}  // namespace vorda
