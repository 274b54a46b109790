// The heroines' talents, gathered by kind.
#pragma once

#include <tsl/ordered_map.h>

#include <vector>

#include "engine/scene/routine.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class HeroConfig;
struct CBEvent;

/// The heroines whose trees hold talents, in a block for each kind of talent, each with how many of her talent nodes
/// she has studied; and the two talents of the one selected, with the way to her tree.
class LifeSkillPanel : public CBBridgePanelBase {
 public:
  void Fresh();
  void AddHeroList(const std::vector<const HeroConfig*>& heroes);
  void FreshLifeSkillTips(int heroId);
  void FreshSkillLifeData();
  void RefreshHeroDate(const CBEvent& e);
  void FreshSelect();

  const HeroConfig* CurrentConfig() const { return _CurrentConfig; }
  const std::vector<std::vector<const HeroConfig*>>& Groups() const { return _PartList; }
  Handle<GameObject> ItemOf(const HeroConfig* hero) const;

  BIND Handle<RectTransform> Content;
  BIND_INACTIVE Handle<Transform> listTemplate;
  BIND_INACTIVE Handle<Transform> itemTemplate;
  BIND Handle<engine::ScrollView> svSkills;
  BIND Handle<GameObject> arrow;
  BIND Handle<engine::Text> txtHeroName;
  BIND Handle<engine::Text> txtLifeSkillName1;
  BIND Handle<engine::Text> txtLifeSkillDes1;
  BIND Handle<engine::Text> txtLifeSkillName2;
  BIND Handle<engine::Text> txtLifeSkillDes2;
  BIND Handle<CBBridgeButton> btnGotoTree;
  BIND Handle<GameObject> imgNotGet;
  BIND Handle<CBBridgeButton> btnBack;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  /// Fits the talents' descriptions to their lines once they have been laid out.
  static Routine FreshTextInfo(Handle<LifeSkillPanel> self);
  void Select(const HeroConfig* hero, Handle<GameObject> item);
  void ShowStudied(const HeroConfig& hero, Handle<GameObject> item);
  void LayOut(const std::vector<Handle<RectTransform>>& blocks);
  void ClearTips();

  std::vector<const HeroConfig*> list;
  std::vector<std::vector<const HeroConfig*>> _PartList;
  tsl::ordered_map<const HeroConfig*, Handle<GameObject>> _SkillItemDic;
  Handle<GameObject> _CurrenSelect;
  const HeroConfig* _CurrentConfig = nullptr;
};

}  // namespace vorda
