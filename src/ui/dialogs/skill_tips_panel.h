/*
 * Shows one skill through four parallel sets of widgets, one for each group of kinds. Show opens
 * the panel and passes the skill to Fresh, which gathers each set into a Layout and picks one.
 * Fill then writes the chosen set without knowing its kind, and ShowTypes adds the texts that only
 * two of the groups use.
 */
#pragma once

#include "design/cards/skill_config.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/list_panel.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class Card;
class CBBridgeButton;

/// What one skill of a card does, in the layout of its kind.
class SkillTipsPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;
  /// One tag of a skill.
  class TagItem : public ListView<TagData> {
   public:
    BIND Handle<engine::Text> txtTag;
    BIND Handle<engine::Image> imgTag;

   protected:
    void OnRefresh() override;
  };

  /// `card` may be absent, for a skill of the design data alone.
  static void Show(int skillId, const Card* card, int cardRarity);
  // For a skill without a card, cardRarity must be set beforehand, as nothing here then changes
  // it.
  void Fresh(int skillId, const Card* card);

  BIND Handle<CBBridgeButton> btnBlank;
  // Once Fresh has found a known kind, exactly one of these four views is active.
  BIND Handle<GameObject> SquareSkill;
  BIND Handle<GameObject> SpSkill;
  BIND Handle<GameObject> PassiveSkill;
  BIND Handle<GameObject> SihunSkill;
  BIND Handle<engine::Image> imgSquareSkillIcon;
  BIND Handle<engine::Text> txtSquareSkillName;
  BIND Handle<engine::Text> txtSquareSkillDesc;
  BIND Handle<engine::Image> imgSpSkillIcon;
  BIND Handle<engine::Text> txtSpSkillName;
  BIND Handle<engine::Text> txtSpSkillDesc;
  BIND Handle<engine::Image> imgPassiveSkillIcon;
  BIND Handle<engine::Text> txtPassiveSkillName;
  BIND Handle<engine::Text> txtPassiveSkillDesc;
  BIND Handle<engine::Image> imgSihunSkillIcon;
  BIND Handle<engine::Text> txtSihunSkillName;
  BIND Handle<engine::Text> txtSihunSkillDesc;
  BIND Handle<ListPanel<TagItem>> SquareSrvTag;
  BIND Handle<ListPanel<TagItem>> SpSrvTag;
  BIND Handle<ListPanel<TagItem>> PassiveSrvTag;
  BIND Handle<ListPanel<TagItem>> SihunSrvTag;
  // Written only for Square and Sihun skills; the other kinds leave these three as they were.
  BIND Handle<engine::Text> txtDisposeType;
  BIND Handle<engine::Text> txtAttackType;
  BIND Handle<engine::Image> imgAttackType;

  // Feeds the level rows' GetDes, for the description and the break note alike.
  int cardRarity = 1;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  struct Layout {
    Handle<GameObject> view;
    Handle<engine::Image> icon;
    Handle<engine::Text> name;
    Handle<engine::Text> desc;
    Handle<ListPanel<TagItem>> tags;
  };

  // `level` chooses the description's row only when `sihun` is set; otherwise it matters just to
  // the break note.
  void Fill(const Layout& layout, const SkillConfig& skill, int level, bool withBreak, bool sihun);
  void ShowTypes(const SkillConfig& skill);
  // Gives the text back unchanged when the skill has no break or the break level has no row.
  std::string WithBreakNote(std::string text, const SkillConfig& skill, int level) const;
};

}  // namespace vorda
