// The numbers that pop up over the fighters: damage, heals, shield hits, critical hits and misses.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/object/action.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace vorda {

/// How one kind of pop-up moves, grows and fades over its life. Every progress runs from 0 to 1 along its curve.
struct HUDEffectDB {
  static constexpr char DEFAULT_NAME[] = "default";

  /// Every curve the straight line from (0, 0) to (1, 1), flat at both ends.
  static HUDEffectDB GetDefaultDB();

  bool IsShow = true;
  /// Blended over the texts while the pop-up's age lies in the window.
  engine::Color OverlayColor{0, 0, 0, 0};
  /// Seconds since the start.
  Vector2 OverlayValidRange{0, 0};
  std::string EffectName = DEFAULT_NAME;
  float Duration = 1;
  Vector3 BirthOffsetPos{0};
  /// The end position less the start.
  Vector3 OffsetPos{0};
  AnimationCurve PosCurve;
  Vector3 BeginScale{1};
  Vector3 EndScale{1};
  AnimationCurve ScaleCurve;
  float NumberBeginAlpha = 1;
  float NumberEndAlpha = 1;
  AnimationCurve NumberAlphaCurve;
  float TypeBeginAlpha = 1;
  float TypeEndAlpha = 1;
  AnimationCurve TypeAlphaCurve;
  float SprBeginAlpha = 1;
  float SprEndAlpha = 1;
  AnimationCurve SprAlphaCurve;
};

/// The pop-up effects by name.
class BattleHUDEffectDB : public engine::Component {
 public:
  const std::vector<HUDEffectDB>& HUDEffectDBs() const { return m_hudEffectsDBs; }
  /// None for an unknown name.
  const HUDEffectDB* GetHUDEffect(const std::string& effectName) const;
  /// The record has nothing to write back before it is saved.
  virtual void OnBeforeSerialize() {}
  /// The first record of a name wins; a record without a name is left out.
  virtual void OnAfterDeserialize();
  /// The engine's name for the hook of a component whose fields are complete.
  void OnAfterLoad() override { OnAfterDeserialize(); }

 private:
  SERIALIZED std::vector<HUDEffectDB> m_hudEffectsDBs;
  std::map<std::string, const HUDEffectDB*> m_dicHUDEffects;
};

/// One pop-up: a number, a word and a sprite, each optional. An idle one stays active, parked far above the battle.
class BattleHUDView : public engine::Component {
 public:
  static constexpr Vector3 HIDE_POS{0, 10000, 0};
  static constexpr Vector3 SHOW_POS{1, 1, 1};

  /// The name of its pool: the object's name unless set.
  const std::string& HUDName();
  void SetHUDName(std::string name) { m_hudName = std::move(name); }
  /// Its own node, taken once.
  Handle<engine::Transform> TransformCache();

  void SetVisable(bool bVisable);
  void ReplaceSprite(Handle<engine::Sprite> spr);
  /// Each part draws at `order` above the HUD's band, plus its own offset.
  void SetSortingOrder(int order);
  /// Each part at its base order plus `order`.
  void AddSortingOrder(int order);
  void SetColor(engine::Color numColor, engine::Color typeColor);
  void Play(Vector3 beginPos, const HUDEffectDB* effect, std::string_view strNumber, std::string_view strType);
  void OnUpdate(float dt);
  void PlayFinish();
  void Clean();
  void SetFinishCallback(Action<Handle<BattleHUDView>> onCallback) { m_onHUDViewPlayFinished = std::move(onCallback); }
  bool IsPlaying() const { return m_hudEffect != nullptr; }

  Handle<engine::Text> NumberText;
  Handle<engine::Text> TypeText;
  Handle<engine::SpriteRenderer> SprRender;
  int NumberTextOrderOffset = 0;
  int TypeTextOrderOffset = 0;
  int SprRenderOrderOffset = 0;

 protected:
  void OnCreate() override;

 private:
  void SetUp();
  void ResetState();
  /// The text's colour and outline: blended from the overlay inside its window, else along the alpha curve.
  void FadeText(engine::Text& text, engine::Color color, engine::Color outline, float beginAlpha, float endAlpha,
                const AnimationCurve& curve, float t, const float* overlay) const;
  void ApplyOrder(int numberOrder, int typeOrder, int sprOrder);

  SERIALIZED std::string m_hudName;
  Handle<engine::Transform> m_transformCache;
  float m_timeElapsed = 0;
  const HUDEffectDB* m_hudEffect = nullptr;
  Vector3 m_beginPos{0};
  Vector3 m_endPos{0};
  bool m_isSetUp = false;
  bool m_numberTextValid = false;
  bool m_typeTextValid = false;
  bool m_sprRenderValid = false;
  engine::Color m_numberOutlineColor = engine::Color::kBlack;
  engine::Color m_typeOutlineColor = engine::Color::kBlack;
  engine::Color m_numberColor = engine::Color::kWhite;
  engine::Color m_typeColor = engine::Color::kWhite;
  int m_baseNumberTextOrder = 0;
  int m_baseTypeTextOrder = 0;
  int m_baseSprRenderOrder = 0;
  Action<Handle<BattleHUDView>> m_onHUDViewPlayFinished;
};

/// Owns the pop-up templates and a pool of pop-ups for each, and steps the pop-ups that play.
class BattleHUDController : public engine::Component {
 public:
  static constexpr char kTemplatePath[] = "BattleRes/BattleHUD";

  /// One kind of pop-up.
  struct HUDTemplate {
    std::string TemplateName;
    Handle<BattleHUDView> HUDView;
    std::string HUDEffectName = HUDEffectDB::DEFAULT_NAME;
    int SortingOrder = 0;
    engine::Color NumberColor = engine::Color::kWhite;
    engine::Color TypeColor = engine::Color::kWhite;
    /// Pop-ups made ahead of use.
    int PreloadCount = 0;
  };

  /// The controller of a new copy of the HUD's template under `parent`.
  static Handle<BattleHUDController> Create(Handle<engine::GameObject> parent, bool bPreload);

  Handle<BattleHUDEffectDB> DB() const { return m_db; }
  const std::vector<HUDTemplate>& ListTemplates() const { return m_listTemplates; }

  void PreloadHUDViews();
  /// Nothing for an unknown kind, or a kind whose effect is unknown. Empty texts show nothing.
  void Play(std::string_view strNumber, std::string_view strType, const std::string& typeName, Vector3 beginPos,
            Handle<engine::Sprite> spr, bool needOffset);
  const HUDTemplate* GetHUDTemplate(const std::string& name) const;
  /// An empty name stands for the default effect.
  const HUDEffectDB* GetHUDEffect(const std::string& effectName) const;
  std::vector<Handle<BattleHUDView>>& GetSleepHUDViewList(const std::string& name);
  Handle<BattleHUDView> GetHUDView(const HUDTemplate& hudTemplate);
  void OnHUDViewFinished(Handle<BattleHUDView> view);
  /// The newest pop-up draws over the older ones.
  void RefreshHUDViewOrder();
  /// The controller has nothing to write back before it is saved.
  virtual void OnBeforeSerialize() {}
  /// The first template of a name wins.
  virtual void OnAfterDeserialize();
  int LivingCount() const { return static_cast<int>(m_livingHUDViews.size()); }
  /// The pop-up that started last, of those that play.
  Handle<BattleHUDView> NewestView() const { return m_livingHUDViews.empty() ? nullptr : m_livingHUDViews.back(); }

 protected:
  /// The engine's name for the hook of a component whose fields are complete.
  void OnAfterLoad() override { OnAfterDeserialize(); }
  void OnCreate() override;
  void OnFrame() override;

 private:
  Handle<BattleHUDView> MakeHUDView(const HUDTemplate& hudTemplate);

  SERIALIZED Handle<BattleHUDEffectDB> m_db;
  SERIALIZED std::vector<HUDTemplate> m_listTemplates;
  std::map<std::string, const HUDTemplate*> m_dicTemplateHUD;
  std::vector<Handle<BattleHUDView>> m_livingHUDViews;
  std::map<std::string, std::vector<Handle<BattleHUDView>>> m_dicSleepHUDViews;
  /// Finished during this frame's pass; each once.
  std::vector<Handle<BattleHUDView>> m_preRecycleHUDViews;
  Handle<engine::Transform> m_transformCache;
  /// What every pop-up calls as it finishes.
  Action<Handle<BattleHUDView>> m_onHUDViewFinishedCallback;
};

}  // namespace vorda
