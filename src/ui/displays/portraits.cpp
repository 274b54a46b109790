/*
 * Builds skeleton portraits and places them in a UI area so that the top of the head lies at a
 * chosen fraction of its height. `SetCharater` measures the head on a temporary skeleton, builds
 * the visible graphic, places it and removes the temporary one. Both `Create` functions prepare
 * their component through `SetUp` and run their callback before they return, which lets
 * `SetCharater` capture locals by reference and return the portrait. They differ in when they
 * initialize: the graphic before its callback, the animation after it. The last two functions
 * translate between skin types and the scene types that painting rows are kept under.
 */
#include "ui/displays/portraits.h"

#include "assets/asset_bundle_info.h"
#include "assets/asset_bundle_manager.h"
#include "core/objects/hierarchy.h"
#include "core/text/format.h"
#include "core/visuals/figures.h"
#include "design/cards/card_enums.h"
#include "design/cards/card_series_design.h"
#include "design/cards/skin_config.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/painting_config.h"
#include "engine/render/screen.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"

namespace vorda::UtilGame {
namespace {

/// Skeleton units to UI units.
constexpr float kUnitsPerSkeletonUnit = 100;
// A skeleton without this bone counts as having its head at the origin, so the origin is what gets
// placed at the target height.
constexpr char kMeasuredBone[] = "headtop";
// Used for the measuring skeleton and as the portrait's first animation. The portrait keeps it
// when the skeleton lacks the animation that was asked for.
constexpr char kMeasuringAnimation[] = "idle";

/// Loads the skeleton onto the component, with its owner holding the bundle, and picks the skin and the start.
template <class T>
void SetUp(Handle<T> component, const std::string& spineRes, const std::string& skinName, const std::string& aniName) {
  const Handle<GameObject> object = component->GetGameObject();
  const auto data = AssetBundleManager::Instance()->LoadAsset<engine::SkeletonDataAsset>(object, spineRes);
  if (!data) throw std::logic_error("There is no skeleton at " + spineRes);
  object->SetName(data->Name());
  component->skeletonDataAsset = data;
  const auto skeleton = data->GetSkeletonData();
  // An empty or unknown skin name falls back to the default skin, and an unknown animation leaves
  // the component's own value. These are start values, so `Initialize` has to run after this
  // function.
  component->initialSkinName =
      !skinName.empty() && skeleton->FindSkin(skinName) ? skinName : ExtentionNorra::FirstOrDefaultSkin(data);
  if (skeleton->FindAnimation(aniName)) component->animationName = aniName;
}

/// The placement figures written over a portrait while the home base's debug flag is set; none otherwise.
Handle<engine::Text> CreateDebugText(Handle<Transform> content, Vector2 size) {
  // Null also tells the placement code to write no figures.
  if (!PlayerResources::Instance()->IsHonjinDebug()) return nullptr;
  const Handle<GameObject> object = GameObject::Create<RectTransform>("dbgText", content);
  object->GetTransform()->SetLocalScale(Vector3(0.01f));
  RectTransform::Require(object)->SetSize(Vector2(static_cast<float>(engine::Screen::Width()), 500));
  // In the engine's one built-in font.
  const Handle<engine::Text> text = object->AddComponent<engine::Text>();
  text->SetFontSize(20);
  text->SetColor(Color(1, 0, 0, 1));
  // Only the area's name and size are known at this point; the placement appends the rest.
  text->SetText(Format("视口:{0} 宽: {1}, 高: {2} \n", content->GetGameObject()->Name(), size.x, size.y));
  return text;
}

// Used when the caller names no animation. A scene type without a default leaves the portrait on
// the animation picked at set-up.
std::string DefaultAnimation(SceneType st) {
  switch (st) {
    case SceneType::Normal:
    case SceneType::SPA: return "base_01";
    case SceneType::Battle: return "idle";
    default: return "";
  }
}

}  // namespace

void CreatePaintingSkeletonData(Action<Handle<engine::SkeletonGraphic>> callback, const std::string& spineRes,
                                const std::string& skinName, const std::string& aniName) {
  const Handle<GameObject> object = GameObject::Create<RectTransform>("painting");
  const Handle<engine::SkeletonGraphic> graphic = object->AddComponent<engine::SkeletonGraphic>();
  SetUp(graphic, spineRes, skinName, aniName);
  // The skeleton's atlas is a bare texture that brings no material of its own: the graphic keeps the default one
  // until its caller sets another, as the portrait placement does.
  graphic->Initialize(true);
  // The graphic is already initialized here, so a callback that changes its animation must
  // initialize it again, as `SetCharater` does.
  if (callback) callback(graphic);
  AssetBundleInfo::ResetShader(object);
}

void CreateSkeletonAnimation(Action<Handle<engine::SkeletonAnimation>> callback, const std::string& spineRes,
                             const std::string& skinName, const std::string& aniName) {
  const Handle<GameObject> object = GameObject::Create("skeleton");
  const Handle<engine::SkeletonAnimation> animation = object->AddComponent<engine::SkeletonAnimation>();
  SetUp(animation, spineRes, skinName, aniName);
  // The component has no skeleton yet, so a callback that wants to read one must call `Initialize`
  // itself.
  if (callback) callback(animation);
  animation->Initialize(true);
  AssetBundleInfo::ResetShader(object);
}

Handle<GameObject> SetCharater(Handle<Transform> Content, int paintingID, float _Scale, float _sr,
                               const std::string& aniname, SceneType st,
                               Action<Handle<engine::SkeletonGraphic>> callback, const std::string& skinName) {
  if (!Content) return nullptr;
  // Clearing comes first, so an id without a row still removes the old portrait, and the debug
  // text made below is not swept away with it.
  ExtentionNorra::ClearChildForEditor(Content);
  const Handle<RectTransform> rect = Content->GetComponent<RectTransform>();
  if (!rect) return nullptr;
  const Handle<engine::Text> dbgText = CreateDebugText(Content, rect->Size());
  const PaintingConfig* row = PaintingConfig::_()->GetData(paintingID, st);
  if (!row) return nullptr;

  Handle<GameObject> portrait;
  // Runs within the calls below, before `SetCharater` returns, and fills in `portrait`. `headtop`
  // is in skeleton units.
  const auto place = [&](Handle<engine::SkeletonGraphic> spine, Vector2 headtop) {
    portrait = spine->GetGameObject();
    ExtentionNorra::SetParent(Handle<Component>(spine->GetTransform()), Handle<Component>(Content));
    ExtentionNorra::SetAsParentLayer(portrait);
    spine->SetMaterial(PlayerResources::Instance()->SpineGraMat());
    spine->loop = true;
    const std::string animation = aniname.empty() ? DefaultAnimation(st) : aniname;
    spine->GetTransform()->SetLocalScale(Vector3(_Scale));
    const float height = rect->Size().y;
    // Heights count from the middle of the area, so half the height is taken off, and then the
    // scaled height of the head. With height 1000, `_sr` 0.8, a head at 5 units and scale 1, y is
    // 800 - 500 - 500 = -200. The head then lies at -200 + 500 = 300, which is 800 above the
    // bottom edge.
    spine->GetTransform()->SetLocalPosition(
        Vector3(0, height * _sr - height / 2 - kUnitsPerSkeletonUnit * headtop.y * _Scale, 0));
    if (spine->skeletonDataAsset->GetSkeletonData()->FindAnimation(animation)) spine->animationName = animation;
    // The graphic was already initialized with the measuring animation, so it is forced to start
    // over with the new one.
    spine->Initialize(true);
    if (dbgText) {
      const float y = spine->GetTransform()->LocalPosition().y;
      dbgText->SetText(
          dbgText->GetText() +
          Format("立绘:{0} 资源路径{1} 宽: {2}, 高: {3} 皮肤: {4} 动画 {5}\n", Content->GetGameObject()->Name(),
                 row->spineRes, headtop.x, headtop.y, "", animation) +
          Format("位置比例目标  {0} (屏幕像素: {1}), 缩放目标: {2}, 立绘最终高度: {3} \n", _sr, _sr * height, _Scale,
                 headtop.y * kUnitsPerSkeletonUnit * _Scale) +
          Format("头顶最终位置: {0}, (屏幕像素 {1}， 最终位置比例 {2})", y, height * _sr, height * _sr / height));
    }
    // Called last, so the caller gets a portrait that is already parented, placed and running its
    // animation, and its own changes are not overwritten.
    if (callback) callback(spine);
  };
  // The bone is read from a hidden skeleton in its set-up pose, since no animation has posed it yet.
  CreateSkeletonAnimation(
      [&](Handle<engine::SkeletonAnimation> spine1) {
        Vector2 headtop(0);
        // `CreateSkeletonAnimation` initializes only after this callback, and without this line
        // there would be no skeleton to measure.
        spine1->Initialize(false);
        if (const auto skeleton = spine1->GetSkeleton()) {
          // Bones hold local poses, and their world positions are right only once this has worked
          // them out.
          skeleton->UpdateWorldTransform();
          if (const engine::Bone* bone = skeleton->FindBone(kMeasuredBone)) headtop = bone->WorldPosition();
        }
        // Keeps the temporary skeleton out of sight for as long as it exists.
        spine1->GetTransform()->SetLocalScale(Vector3(0));
        CreatePaintingSkeletonData([&](Handle<engine::SkeletonGraphic> spine) { place(spine, headtop); }, row->spineRes,
                                   skinName, kMeasuringAnimation);
        // `CreateSkeletonAnimation` goes on using this object after the callback, so its removal
        // must take effect later than this call.
        engine::Destroy(spine1->GetGameObject());
      },
      row->spineRes, skinName, kMeasuringAnimation);
  return portrait;
}

SceneType ToPaintingType(SkinType skinType) { return skinType == SkinType::Spa ? SceneType::SPA : SceneType::Normal; }

// `ToPaintingType` folds every type but Spa into Normal, so it cannot simply be reversed. The
// search goes from the painting's first favourite-food dialog to its hero, and then through that
// hero's skins to the one that uses this painting. A break anywhere in that chain gives Normal.
SkinType ToSkinType(int paintingID, SceneType sceneType) {
  const PaintingConfig* row = PaintingConfig::_()->GetData(paintingID, sceneType);
  if (!row || row->FavorFoodDialogs.empty()) return SkinType::Normal;
  for (const int skinID :
       SkinConfig::_()->GetHeroSkins(row->FavorFoodDialogs.front()->HeroID).value_or(std::vector<int>{})) {
    const SkinConfig* skin = SkinConfig::_()->GetData(skinID);
    const CardSeriesDesign* series = skin ? skin->SeriesConf : nullptr;
    // Painting rows are looked up by id and scene type together, so the id alone would not settle
    // which skin is meant.
    if (series && series->PaintingID == paintingID && ToPaintingType(series->skinType) == sceneType) {
      return series->skinType;
    }
  }
  return SkinType::Normal;
}

}  // namespace vorda::UtilGame
