// The forge: forging kinds on the left, the classes of a kind, the cost and the batch count, the rate-up choice and the
// rates of every weapon that can come out, and what a forging brought.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "ui/framework/cells/cb_list_cell.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_item.h"
#include "ui/widgets/panels/list_panel.h"
#include "ui/widgets/panels/u_list.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;
class Item;
class ItemTips;
class PropertieInfo;
class SlotInfo;
class Weapon;
class WeaponForgingConfig;

class WeaponForgingPanel : public CBBridgePanelBase {
 public:
  /// A forging kind: a forging of any class, or one star level of class forgings.
  class ActView : public GridItem<WeaponForgingConfig*, WeaponForgingPanel> {
   public:
    void OnRefresh() override;

    /// Keeps the template's text: the kind's pictures show its stars.
    BIND Handle<engine::Text> txtStar;
    BIND Handle<CBBridgeButton> btn;
    BIND_INACTIVE Handle<engine::Image> imgSelect;
    BIND Handle<GameObject> imgRed;
    BIND Handle<engine::Image> leftweaponStarIcon;
    BIND Handle<engine::Image> imgNormal;

   protected:
    void OnReady() override;
  };

  /// A class of the class forgings of the chosen kind.
  class ClassView : public GridItem<WeaponForgingConfig*, WeaponForgingPanel> {
   public:
    void OnRefresh() override;

    BIND Handle<engine::Image> ImageClass;
    BIND Handle<CBBridgeButton> btn;
    BIND_INACTIVE Handle<GameObject> imgSelectClass;

   protected:
    void OnReady() override;
  };

  /// A rate-up of a forging, open on some days of the week, or the random entry, which raises nothing.
  class ChoseProbView : public GridItem<WeaponForgingConfig*, WeaponForgingPanel> {
   public:
    void OnRefresh() override;

    BIND Handle<RectTransform> weaponClassList;
    BIND Handle<engine::Text> txtWeek;
    BIND Handle<engine::Text> up;
    BIND Handle<CBBridgeButton> btn;
    BIND_INACTIVE Handle<GameObject> selectNormalProb;
    BIND Handle<GameObject> noselect;
    BIND Handle<GameObject> Random;
    BIND Handle<GameObject> btnObj;

   protected:
    void OnReady() override;
    /// Whether it raises classes, or else single weapons.
    virtual bool RaisesClasses() const = 0;

   private:
    void ShowRaised(const WeaponForgingConfig& row, bool open);

    /// The texts' colour while the rate-up is open.
    Color openColor;
  };
  class ChoseNormalProbView : public ChoseProbView {
   protected:
    bool RaisesClasses() const override;
  };
  class ChoseSecretProbView : public ChoseProbView {
   protected:
    bool RaisesClasses() const override;
  };

  /// A weapon that can come out, and its chance in percent.
  struct ProbabilityData {
    /// The whole percent, plus one.
    int GetOrder() const;
    int CompareTo(const ProbabilityData& other) const;

    int ItemID = 0;
    float RewardWeight = 0;
  };

  class ProbabilityView : public ListView<ProbabilityData> {
   public:
    BIND Handle<engine::Text> txtProbability;
    BIND Handle<RectTransform> ItemView;
    BIND Handle<engine::Text> txtWeaponName;
    BIND Handle<GameObject> templateMember;

   protected:
    void OnData() override;
  };

  /// The weapons of one forging, or of the rate-up chosen for it, with their chances.
  class ProbGroupView : public ListView<WeaponForgingConfig*> {
   public:
    BIND Handle<engine::Text> txtProbabilityClassName;
    BIND Handle<ListPanel<ProbabilityView>> WeaponListItem;

   protected:
    void OnData() override;
  };

  using CBBridgePanelBase::CBBridgePanelBase;

  // Choosing what to forge.
  void OnStarClick(Handle<ActView> cell);
  void OnClassClick(Handle<ClassView> cell);
  void ShowEffect(const WeaponForgingConfig& row);
  void RefreshCostItem();
  void ResetBatchCount();
  void OnMinus();
  void OnPlus();
  void OnMax();
  void OnImageCost();
  void RefreshTask();

  // Forging, and what it brought.
  void OnBtnStartForging();
  void SendRPCCallback(const std::vector<int>& equipUID);
  void showitem_equip(int equipUID);
  void End();
  void ClearEffect();
  void OnConfim();
  void OnBatchOk();
  void OnGo();
  void ReFresh();
  /// The staged entrance, each step starting the next as it ends.
  void PlayAnimation();
  void PlayobjWeapIcon();
  void PlayObjwuqi();
  void PlayObjBtn();

  // Rates.
  void LoadChoseNormalProData(int id);
  void LoadChoseSecretProData(int id);
  void LoadUpProbabilityWeaponForgingData(int id);
  void LoadSecretUpProbability(int id);
  void OnReplaceProp();
  void OnReplaceMystique();
  /// A tap on a cell of a chooser records its rate-up, 0 for the random entry.
  void OnSelectNormalProbClick(Handle<ChoseNormalProbView> cell);
  void OnSelectSecretProbClick(Handle<ChoseSecretProbView> cell);
  void OnNormalProbOK();
  void OnNormalProbNo();
  void OnSecretProbOK();
  void OnSecretProbNo();
  void OnCloseChosenormalProbPanel();
  void OnCloseMystiquePanel();
  void OnProbability();
  void LaodProbability();
  /// The weapons of a group of the rates and their chances, by whole percent.
  std::vector<ProbabilityData> Probabilities(const WeaponForgingConfig& row) const;
  /// Fills a group's list with its weapons and sizes it, its group and the list of groups.
  void FreshProbability(const WeaponForgingConfig& row, Handle<ListPanel<ProbabilityView>> list);
  void OnCloseProb();
  /// The share of a rate-up's weights that goes to what it raises.
  static float RaisedShare(const WeaponForgingConfig& row, bool byClass);
  /// Whether a rate-up raises a weapon: by its class, or else by itself.
  static bool Raises(const WeaponForgingConfig& variant, int weaponID, bool byClass);
  static bool IsOpenToday(const WeaponForgingConfig& row);

  // The stage: hidden together while an overlay is open.
  void HideCanves();
  void ShowCanves();
  void OnClose();

  BIND Handle<CBBridgeButton> BtnClose;
  BIND_PATH("ProbabilityDetail/dialog/btnClose") Handle<CBBridgeButton> BtnCloseProb;
  BIND Handle<CBBridgeButton> BtnStartForging;
  BIND Handle<CBBridgeButton> btnProbability;
  BIND Handle<engine::Image> ImageQualityClass;
  BIND Handle<engine::Text> txtQualityClass;
  BIND Handle<engine::Image> ImageCost;
  BIND Handle<engine::Text> txtCostNum;
  BIND Handle<engine::Image> ImageClassBigIcon;
  BIND Handle<engine::Image> bottomImageback;
  BIND Handle<engine::Image> TopImage;
  BIND_INACTIVE Handle<RectTransform> ProbabilityDetail;
  BIND Handle<RectTransform> uieffect_duanzao;
  /// The screen leaves it as the template has it.
  BIND Handle<engine::Image> scaleObj;
  BIND Handle<RectTransform> WeaponEffect;
  BIND_INACTIVE Handle<RectTransform> ObjDisplay;
  BIND Handle<CBBridgeButton> btnreplaceProp;
  BIND_INACTIVE Handle<RectTransform> chosenormalProbPanel;
  BIND Handle<RectTransform> normalProb;
  BIND Handle<RectTransform> eventlProb;
  BIND Handle<RectTransform> mystiqueProb;
  BIND Handle<RectTransform> ListNormalProbIcon;
  BIND Handle<RectTransform> busuiji;
  BIND Handle<RectTransform> mystiqueProbList;
  BIND Handle<RectTransform> busuijiMystique;
  BIND Handle<CBBridgeButton> btnreplaceMystique;
  BIND_INACTIVE Handle<RectTransform> secret_chose;
  BIND_PATH("chosenormalProbPanel/dialog/buttons/btnOk") Handle<CBBridgeButton> btnNormalProbOK;
  BIND_PATH("chosenormalProbPanel/dialog/buttons/btnNo") Handle<CBBridgeButton> btnNormalProbNo;
  BIND_PATH("secret_chose/dialog/buttons/btnOk") Handle<CBBridgeButton> btnSecretProbOK;
  BIND_PATH("secret_chose/dialog/buttons/btnNo") Handle<CBBridgeButton> btnSecretProbNo;
  BIND Handle<CBBridgeButton> BtnConfim;
  BIND Handle<CBBridgeButton> btnGO;
  BIND_INACTIVE Handle<Transform> Result;
  BIND Handle<Transform> wuqi;
  BIND Handle<RectTransform> rtfmExtraProp;
  BIND Handle<CBListCell<PropertieInfo>> propList;
  BIND Handle<RectTransform> rtfmTrait;
  BIND Handle<engine::Text> txtTraitName;
  BIND Handle<engine::Text> txtTraitLevel;
  BIND Handle<engine::Text> txtTraitDes;
  BIND Handle<RectTransform> rtfmTraitLock;
  BIND Handle<engine::Text> txtTraitNameLock;
  BIND Handle<engine::Text> txtTraitDesLock;
  BIND Handle<engine::Image> ImageWeaponIconResult;
  BIND Handle<CBListCell<SlotInfo>> gemInfo;
  BIND Handle<GameObject> gemInfoImage;
  BIND Handle<Transform> objSuccessTips;
  BIND Handle<Transform> objWeapIcon;
  BIND Handle<Transform> objwuqi;
  BIND Handle<Transform> objBtn;
  BIND Handle<engine::Image> ResultWeaponIcon;
  BIND Handle<RectTransform> rtfmNormal;
  BIND Handle<RectTransform> rtfmBatch;
  BIND Handle<CBBridgeButton> btnMinus;
  BIND Handle<CBBridgeButton> btnPlus;
  BIND Handle<CBBridgeButton> btnMax;
  BIND Handle<engine::Text> txtBatchCount;
  BIND_INACTIVE Handle<RectTransform> rtfmBatchResult;
  BIND Handle<CBBridgeButton> btnBatchOk;
  BIND Handle<CBBridgeButton> anyClickBatchOK;
  BIND Handle<UList<ItemTips>> itemList;

  // The staged entrance of the single result.
  Vector3 startPostionObjSuccessTips{0, 0, 0};
  Vector3 startPostionObjWeapIcon{0, 0, 0};
  Vector3 startPostionObjwuqi{500, 0, 0};
  Vector3 endPostionObjSuccessTips{0, 0, 0};
  Vector3 endPostionObjWeapIcon{0, 0, 0};
  Vector3 endPostionObjwuqi{0, 0, 0};
  Vector3 endPostionObjBtn{0, 0, 0};
  float movePostionTime = 0.3f;
  float stayTime = 0.5f;
  // Heights of a class cell and of a task cell, which the lists take from their templates instead.
  static constexpr float classHeight = 240.0f;
  static constexpr float taskHeight = 240.0f;

  int m_equipUID = 0;
  std::shared_ptr<Weapon> m_selectWeapon;
  WeaponForgingConfig* m_ClassData = nullptr;
  /// Nothing fills it: the cost is read from the chosen row.
  std::shared_ptr<Item> m_imageCostItem;
  /// The id that the last choice in a chooser recorded.
  int m_DataID = -1;
  /// A rate-up that is closed today is drawn in the grey ones: its days, and the names of what it raises. RRGGBBAA.
  std::string colorBright = "FFE78AFF";
  std::string colorGray = "E5E3DCFF";
  std::string colorGrayWeaponName = "908F8CFF";
  /// The effects of the forge at work, which end with its reveal.
  std::vector<Handle<GameObject>> llEffect;
  RoutineHandle _StepCoroutine;
  BIND Handle<GridFormPanel<ActView>> GridWeaponStar;
  BIND Handle<GridFormPanel<ClassView>> GridWeaponClass;
  std::vector<WeaponForgingConfig*> m_listClassData;
  /// The rate-up chosen for the forging, or none for the random entry.
  WeaponForgingConfig* m_UpProbabilityWeaponForgingData = nullptr;
  int batchCount = 1;
  static constexpr int MaxCount = 10;
  BIND Handle<ListPanel<ProbGroupView>> listClass;
  /// The heights of the groups of the rates, summed as they fill.
  int listClassDataHeight = 0;
  BIND_PATH("chosenormalProbPanel/dialog/grid") Handle<GridFormPanel<ChoseNormalProbView>> GridChoseNormalProb;
  BIND_PATH("secret_chose/dialog/grid") Handle<GridFormPanel<ChoseSecretProbView>> GridChoseSecretProb;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;

 private:
  static Routine ShowResult(Handle<WeaponForgingPanel> self);
  void ShowRateIndicator(const WeaponForgingConfig& row);
  /// The rate-ups of a forging and the random entry, with the one to choose and the one to remember.
  std::vector<WeaponForgingConfig*> LoadChoser(int id, int& index, int& remembered) const;
  void ApplyChoice(int id, Handle<RectTransform> randomMark, Handle<RectTransform> raisedList, bool byClass);
  void ShowRaisedWeapons(const WeaponForgingConfig& variant);
  void ShowRaisedClasses(const WeaponForgingConfig& variant);
  void MoveIn(Handle<Transform> part, Vector3 start, Vector3 end, bool grow, Action<> then);

  /// The chooser's entry for no rate-up.
  std::shared_ptr<WeaponForgingConfig> randomEntry;
};

}  // namespace vorda
