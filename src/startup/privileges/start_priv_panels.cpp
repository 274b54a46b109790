/*
 * Sets up three panels when they become ready: each close button calls Back, and two panels also
 * fill their labels with texts looked up by key through ToI18n. Each OnReady runs the base class's
 * version before touching its own controls. Control then passes to the click handlers bound here.
 */
#include "startup/privileges/start_priv_panels.h"

#include "design/framework/locale/to_i18n.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {

void StartPrivPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, [this] { Back(); }));
  txtPrivTitle->SetText(ToI18n("talvo_show"));
  txtGoldAdd->SetText(ToI18n("talvo_start_gold_add"));
  txtStartPath->SetText(ToI18n("talvo_start_path"));
  txtTips->SetText(ToI18n("talvo_tips"));
}

void ZRStartPrivPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, [this] { Back(); }));
}

void ZrVipPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnClose->AddClickEvent(Bind(this, [this] { Back(); }));
  btnOpenVIP->AddClickEvent(Bind(this, &ZrVipPanel::OnBtnOpenVipClick));
  btnOpenSVIP->AddClickEvent(Bind(this, &ZrVipPanel::OnBtnOpenSVipClick));
  txtZrVipShow->SetText(ToI18n("zr_vip_show"));
  txtZrSvipShow->SetText(ToI18n("zr_vip_show"));
  txtZrVipExpAdd->SetText(ToI18n("zr_vip_hero_exp_add"));
  txtZrSvipExpAdd->SetText(ToI18n("zr_svip_hero_exp_add"));
}

// Both membership buttons end in the same call without an argument, so OpenZrVipURL cannot tell
// which was pressed.
void ZrVipPanel::OnBtnOpenVipClick() { OpenZrVipURL(); }

void ZrVipPanel::OnBtnOpenSVipClick() { OpenZrVipURL(); }

void ZrVipPanel::OpenZrVipURL() {}

}  // namespace vorda
