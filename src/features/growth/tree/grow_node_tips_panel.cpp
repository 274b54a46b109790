/*
 * Switches the shared controls of a node's tips between studied, studiable and out of reach, and
 * lays out the cost counters. A derived tips panel supplies the node's data and calls ShowStudied
 * for a studied node, or ShowNodeName and then ShowReach for another. OnReady has to run first,
 * since it fills the two tables from which the costs are drawn.
 */
#include "features/growth/tree/grow_node_tips_panel.h"

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/util/collections.h"
#include "core/util/values.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/records/constants.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr int kLayout = 1700;
constexpr Color kGreyLabel{0.5f, 0.5f, 0.5f, 1};
constexpr Color kShort{1, 0, 0, 1};
/// The colour of a cost that is covered.
constexpr char kCostMet[] = "2A2726FF";

}  // namespace

int GrowNodeTipsPanel::GetLayout() const { return kLayout; }

bool GrowNodeTipsPanel::IgnoreLayerCount() const { return true; }

void GrowNodeTipsPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  using namespace Game::GOODS_ID;
  iconDic = {{GOODS_ID_HUANG, huang},
             {GOODS_ID_QI, qi},
             {GOODS_ID_XING, xing},
             {GOODS_ID_HE, he},
             {GOODS_ID_ZHILING, zhiling}};
  // Entry n - 1 holds the places for n costs, so the order of these four matters. The spans point
  // at static arrays and own nothing.
  pos = {posOne, posTwo, posThree, posFour};
}

void GrowNodeTipsPanel::ShowStudied() {
  btnStudy->SetVisible(false);
  locked->SetActive(false);
  xiaohao->SetActive(false);
  unlocked->SetText(ToI18n("GR_Locked"));
}

void GrowNodeTipsPanel::ShowNodeName(const std::string& name) {
  unlocked->GetGameObject()->SetActive(false);
  txtSpName->SetText(name);
}

void GrowNodeTipsPanel::ShowReach(bool studied, bool canStudy, const std::vector<int>& ids,
                                  const std::vector<int>& counts, float costY) {
  locked->SetActive(!studied && !canStudy);
  xiaohao->SetActive(canStudy);
  // The study is offered whether or not the costs are covered: the server decides.
  btnStudy->SetVisible(canStudy);
  if (canStudy) ShowCosts(ids, counts, costY);
}

void GrowNodeTipsPanel::ShowCosts(const std::vector<int>& ids, const std::vector<int>& counts, float costY) {
  // The counters are reused from node to node, so those of the last node are hidden before the new
  // costs are shown.
  for (const auto& [item, counter] : iconDic) counter->GetGameObject()->SetActive(false);
  // More costs than four have no places, and other items than the five growth resources no counters.
  const int n = std::ssize(counts);
  // The number of costs comes from `counts`, not from `ids`. With none, or more than four, all
  // counters stay hidden.
  if (n < 1 || n > std::ssize(pos)) return;
  for (int i = 0; i < n; ++i) {
    const auto found = iconDic.find(ExtentionBase::GetAt(ids, i));
    if (found == iconDic.end()) continue;
    const Handle<engine::Text> counter = found->second;
    const int owned = PlayerResources::Instance()->GetItemCount(found->first);
    counter->SetText(Format("{0}/{1}", owned, counts[i]));
    // With two costs the row is pos[1], so the counters stand at x -45 and 60. A skipped item
    // still keeps its place: the others do not move up.
    counter->GetGameObject()->GetComponent<RectTransform>()->SetAnchoredPosition({pos[n - 1][i], costY});
    counter->GetGameObject()->SetActive(true);
    // Exactly enough counts as covered: 5 owned of 5 is not red, 4 of 5 is.
    counter->SetColor(owned < counts[i] ? kShort : UtilGame::FormatColor(kCostMet));
  }
}

void GrowNodeTipsPanel::ShowIcon(const std::string& path) {
  UtilGame::ShowImage(imgSpIcon, path);
  // Sized after the sprite is set, as the size follows from the sprite.
  imgSpIcon->SetNativeSize();
}

void GrowNodeTipsPanel::SetStudyButton(bool b) {
  btnStudy->GetButton()->SetInteractable(b);
  if (const Handle<engine::Text> label = btnStudy->Source()->GetComponentInChildren<engine::Text>()) {
    label->SetColor(b ? Color::kWhite : kGreyLabel);
  }
}

void GrowNodeTipsPanel::StudyClickCallBack() {}

}  // namespace vorda
