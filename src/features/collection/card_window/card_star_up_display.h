// The reveal of a completed big star, after a star-up or an inheritance.
#pragma once

#include <memory>

#include "design/cards/skill_config.h"
#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/grid_list_panel.h"

namespace engine {
class Animator;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CardStarUpDisplay;
class CardStarUpgradeConfig;
class CBBridgeButton;
class StarsLevel;
class TextMeshWriterTool;

/// The heroine's painting fades in from her silhouette, a new skin takes its place when the step unlocks one, she says
/// her line, the new star lights up with the level cap before and after and the skills it brings, and the favor cap, a
/// head icon and the spa each wait for a tap. The next tap after that closes it.
class CardStarUpDisplay : public CBBridgePanelBase {
 public:
  /// A skill that the step unlocked.
  class SkillInfo : public GridItem<UnlockSkillInfo, CardStarUpDisplay> {
   public:
    BIND Handle<CBBridgeButton> skillIcon;
    BIND Handle<GameObject> bg01;
    BIND Handle<GameObject> bg02;

    void OnRefresh() override;

   protected:
    void OnReady() override;

   private:
    void OnTap();
  };

  static constexpr char kPanelName[] = "CardStarUpDisplay";
  static constexpr char effectSDRes[] = "Effect/Prefabe/uieffect_nenglijuxing";
  static constexpr char effectSDRes2[] = "Effect/Prefabe/uieffect_nenglijuexing_deng";
  static constexpr char effectSakuraRes[] = "Effect/Prefabe/honjin_yinhua001";
  static constexpr char effectStarRes[] = "Effect/Prefabe/uieffect_jingjietupo";
  static constexpr char effectSkillRes[] = "Effect/Prefabe/uieffect_juanzhuo";

  /// Fills the reveal for `card`, which went from step count `oldStar` to `nextStar`, and starts it. An inheritance
  /// shows no stars before.
  void ShowCardStarUp(std::shared_ptr<Card> card, int nextStar, int oldStar, int newIcon, bool newSpa, int addFavor,
                      bool isInherit);
  /// The reveal's steps, one after another.
  static Routine Play(Handle<CardStarUpDisplay> self);
  /// A tap does one thing: ends the line, closes a tip, or closes the reveal.
  void OnBtnBlankClick();

  bool Finished() const { return finish; }
  bool WaitsForTap() const { return waitClick; }
  bool ShowsDialog() const { return isShowDialog; }
  int NewSkin() const { return hasNewSkin; }

  BIND Handle<GameObject> starUp;
  BIND Handle<engine::RawImage> imgArtist;
  BIND Handle<engine::Text> txtName;
  BIND Handle<TextMeshWriterTool> txtDialog;
  BIND Handle<StarsLevel> starsLevel;
  BIND Handle<engine::Text> txtLevelMaxPre;
  BIND Handle<engine::Text> txtLevelMaxPost;
  BIND Handle<engine::Text> txtFavorLevelMaxPre;
  BIND Handle<engine::Text> txtFavorLevelMaxPost;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnShare;
  BIND Handle<Transform> effectSD;
  BIND Handle<Transform> effectSD1;
  BIND Handle<Transform> effectSD3;
  BIND Handle<Transform> effectSakura;
  BIND Handle<Transform> effectStar;
  BIND Handle<Transform> effectPos2;
  BIND Handle<GridListPanel<SkillInfo>> skillList;
  BIND Handle<GameObject> skill;
  BIND Handle<GameObject> prop;
  BIND Handle<GameObject> starInfo;
  BIND Handle<engine::Image> title;
  BIND_INACTIVE Handle<RectTransform> unlock01;
  BIND_INACTIVE Handle<RectTransform> unlock02;
  BIND Handle<RectTransform> pos0;
  BIND Handle<RectTransform> pos1;
  BIND Handle<RectTransform> pos2;
  BIND_INACTIVE Handle<engine::Animator> unlockact;
  BIND Handle<engine::Image> unlockPos1;
  BIND Handle<engine::Image> userhead;
  BIND Handle<engine::Text> tips1;
  BIND Handle<engine::Text> tips2;
  BIND_INACTIVE Handle<GameObject> bg_continue;
  BIND_INACTIVE Handle<RectTransform> favorInfoAni;
  BIND_INACTIVE Handle<RectTransform> unlockTipAni;
  BIND Handle<engine::Text> unlockTip;
  BIND Handle<engine::Text> skillTxt;

 protected:
  void OnReady() override;
  void onActive() override;
  void OnDispose() override;

 private:
  void ShowPainting(int paintingID);
  void ShowChibi();
  /// The petals that fall as her line ends.
  void ShowPetals();
  /// Pops the tip up, with its glow, and waits for a tap.
  void PopTip(const std::string& picture, const std::string& line1, const std::string& line2);
  /// Waits for the tap on the tip, then lets it go.
  static Routine CloseTip(Handle<CardStarUpDisplay> self);
  /// Slides a badge from `pos0` to where it ends.
  void MoveBadge(Handle<RectTransform> badge, Vector2 to);

  std::shared_ptr<Card> card;
  int nextStarLevel = 0;
  int oldStarLev = 0;
  const CardStarUpgradeConfig* startUpgrade = nullptr;
  int newIcon = -1;
  bool newSpa = false;
  int hasNewSkin = -1;
  int addFavor = 0;
  bool isShowDialog = true;
  bool isDialogFinish = false;
  bool waitClick = false;
  bool finish = false;
  Handle<Component> behaviour;
  /// The reveal's own, on the panel's root.
  Handle<engine::Animator> animator;
};

}  // namespace vorda
