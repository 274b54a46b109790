// Damage numbers drawn on the UI rather than in the world: words that rise over a fighter's head, scale and fade, and
// stack a little apart when several come in a burst. Scripts show them; the manager's test mode shows them by itself.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/singleton/singleton_ui.h"
#include "core/text/string_tools.h"
#include "engine/anim/animation_curve.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

struct Flags256;
class Zaku;

/// One word: its text, where it starts and how it moves over its life.
class FlyWordBase : public engine::Component {
 public:
  virtual void SetInitPos(int count, Vector2 targetPos);
  virtual void ShowText(int value);
  virtual void FreshAlpha();
  virtual void FreshPosition();
  virtual void FreshScale();
  /// Parks the word far outside the screen, and back.
  void ThrowAway();
  void GetBack();
  /// A random scatter within `randomRange`.
  Vector2 GetOffset() const;
  bool IsShowing() const { return canUpdate; }

  AnimationCurve curveScale;
  AnimationCurve curvePosition;
  AnimationCurve curveAlpha;
  Handle<engine::Text> text;
  float totalTime = 1;
  Vector2 initPos{0};
  Vector2 offsetPos{0, 80};
  Vector2 randomRange{0};
  float Scale = 1;
  std::vector<Vector2> loopPos;
  TRANSIENT bool isLoopTest = false;

 protected:
  void OnCreate() override;
  void OnFrame() override;

  Handle<RectTransform> rectTransform;
  Pooled<StringTools> m_stringTools = StringToolsPool::Get();
  float pasedTime = 0;
  float percent = 0;
  Vector2 startPos{0};
  bool canUpdate = true;
};

class FlyWordNormal : public FlyWordBase {
 public:
  void ShowText(int value) override;
  void FreshAlpha() override;

  TRANSIENT std::string showImg;
  Handle<engine::Image> img;
  TRANSIENT bool shield = false;
  engine::Color normalFontColor = engine::Color::kWhite;
  engine::Color shieldFontColor = engine::Color::kWhite;
};

class FlyWordCrit : public FlyWordBase {
 public:
  void ShowText(int value) override;
  void FreshAlpha() override;

  Handle<engine::Image> imgCrit;
  float imgWidth = 0;
  float imgOffsetX = 90;
  /// The width of a character.
  float space = 20;
};

class FlyWordCure : public FlyWordBase {};

/// Counts the words of a burst: those that come within `limitTime` of each other.
class FlyWordState {
 public:
  FlyWordState() = default;
  /// The limit stays 0.3 s whatever is given.
  explicit FlyWordState(float /*limitTime*/) {}

  int GetCount();

  float lastTime = 0;
  float limitTime = 0.3f;
  int count = -1;
};

class FlyWordMgr : public SingletonUI<FlyWordMgr> {
 public:
  enum class FlyWordType { Normal, Crit, Cure };
  static constexpr char kImagePath[] = "UIMain/Txt/flyword/";
  static constexpr const char* checklist[] = {"immune_magic", "immune_physic", "invincible"};

  void CastFloating(Zaku& receiver, int damage, const Flags256& tags);
  void ShowFlyWord(int text, Vector2 position, int count, FlyWordType type);
  /// A word of that kind, from the idle ones first; none for an unknown kind.
  Handle<FlyWordBase> CreateDamage(FlyWordType type);
  const std::string& GetShowImgPath(const std::string& img);
  void Release(Handle<FlyWordBase> flyWord);
  /// Destroys the idle words; those that show are left alone.
  void Clear();
  /// The first tag of the checklist that `tags` holds, if any.
  static std::optional<std::string> MarkMyWord(const Flags256& tags);
  /// What the next normal word shows: an image by its name, empty for none, and whether the hit was shielded.
  static std::string showImg;
  static bool shield;

  bool isTest = false;
  Handle<Transform> rootShow;
  Handle<Transform> rootPool;
  Handle<FlyWordNormal> normal;
  Handle<FlyWordCrit> crit;
  Handle<FlyWordCure> cure;

 protected:
  void OnFirstFrame() override;

 private:
  std::deque<Handle<FlyWordBase>>& PoolOf(FlyWordType type);
  engine::Routine TestWords();
  engine::Routine Burst(FlyWordType type, FlyWordState* state);

  std::deque<Handle<FlyWordBase>> normalPool;
  std::deque<Handle<FlyWordBase>> cirtPool;
  std::deque<Handle<FlyWordBase>> curePool;
  std::map<std::string, std::string> m_dicShowImgPath;
  FlyWordState normalState;
  FlyWordState critState;
};

}  // namespace vorda
