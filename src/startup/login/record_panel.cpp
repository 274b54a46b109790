/*
 * Hooks the record panel up to the account client, and does so just for the two store editions,
 * whose transfer and link controls it holds.
 */
#include "startup/login/record_panel.h"

#include "platform/sdk/sdk_manager.h"
#include "startup/login/account_logic.h"

namespace vorda {

void RecordPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  const Handle<SDKManager> sdk = SDKManager::Instance();
  const SDKManager::ESDKType edition = sdk ? sdk->SdkType : SDKManager::kEdition;
  if (edition == SDKManager::ESDKType::GoogleSDK || edition == SDKManager::ESDKType::IOSIAP) {
    AccountLogic::Instance()->BindingAccount();
  }
}

}  // namespace vorda
