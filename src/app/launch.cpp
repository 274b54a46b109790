/*
 * Fills the global ports through which lower layers call windows, effects and services above them,
 * then loads the first scene. The ports are objects with callable fields, and many of the
 * callbacks look their singleton up when called, so those objects need not exist at launch. The
 * ports are filled before the scene is loaded, so that its code finds them in place.
 */
#include "app/launch.h"

#include "app/wiring.h"
#include "assets/ports.h"
#include "core/deployment/login_info.h"
#include "core/ports.h"
#include "design/interface/panel_configs.h"
#include "engine/io/memory.h"
#include "engine/io/preferences.h"
#include "engine/object/global.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "features/guide/guide_manager.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "platform/native/desktop_native.h"
#include "platform/sdk/sdk_manager.h"
#include "platform/services/stat_log_manager.h"
#include "platform/services/upload_mgr.h"
#include "platform/web/web_view.h"
#include "player/activities/activity_helper.h"
#include "startup/update/asset_bundle_exception_tips.h"
#include "startup/update/pl_update_assistant.h"
#include "ui/badges/red_point_helper.h"
#include "ui/displays/effect_loading.h"
#include "ui/displays/goods/pool_actions.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/ports.h"
#include "ui/widgets/effects/ui_masks.h"

namespace vorda {

namespace {

void WireBundleErrors() {
  AssetPorts& bundles = engine::Global<AssetPorts>();
  bundles.showBundleError = [](const std::string& bundleName) {
    const Handle<AssetBundleExceptionTips> tips = AssetBundleExceptionTips::Instance();
    // The inner callback keeps its own copy of the bundle name, because the player confirms long
    // after this call has returned. The repair then goes on to the login.
    tips->SetAssetBundleTips(tips->GetLangueByKey("AssetBundleDwonLoadException"), tips->GetLangueByKey("confim"),
                             [bundleName] { AssetBundleExceptionTips::RepairAndBackLogin(bundleName); }, {});
  };
  bundles.isEmptyApk = &PlUpdateAssistant::IsEmptyApk;
  // Reads the flag at the time of the question, so a change after launch is seen.
  bundles.isHotUpdate = [] { return LoginInfo::Instance().isHotUpdate; };
  // Without a tips object the answer is false, and HasInstance is asked first so that Instance is
  // not called for nothing.
  bundles.isPackagedCopyStale = [](const std::string& bundleName) {
    return AssetBundleExceptionTips::HasInstance() &&
           AssetBundleExceptionTips::Instance()->m_apkAndServerDiffHash.contains(bundleName);
  };
}

void WireEffects() {
  engine::Global<TouchFeedbackPort>().playEffect = [](const std::string& effectName, float lifeTime,
                                                      Vector3 screenPoint) {
    UtilGame::PlayEffectAtScreenPoint(effectName, lifeTime, screenPoint);
  };
  UiFrameworkPorts& ui = engine::Global<UiFrameworkPorts>();
  // When the pool gives no effect, the result is empty and onComplete is not called; a caller must
  // not wait for it in that case.
  ui.playEffect = [](const std::string& effectName, float lifeTime, Handle<GameObject> container,
                     Action<> onComplete) -> PlayedEffect {
    const auto played =
        CBEffectPool::Instance()->PlayEffectWithContainer(effectName, lifeTime, container, false, false, false, false);
    if (!played) return {};
    // An empty callback is not registered, since calling it would throw. The wrapper drops the
    // instance that the event passes.
    if (onComplete) played->AddCompleteEvent([onComplete](const std::shared_ptr<CBEffectInstance>&) { onComplete(); });
    return {played->EffectId(), played->Effect()};
  };
  // Takes the ID that playEffect returned in its result.
  ui.stopEffect = [](std::uint64_t effectId) { CBEffectPool::Instance()->StopEffect(effectId); };
  ui.installPoolActions = &InstallPoolActions;
}

/// The telemetry goes where the chosen deployment says.
void WireDeployment() {
  const LoginInfo& login = LoginInfo::Instance();
  // The address, key and platform are read here, once, so the deployment must have been chosen
  // before LaunchGame. The version is a function instead and is read anew whenever it is asked
  // for.
  UploadMgr::CurrentDeployment() = {.upLoadURL = login.UpLoadURL(),
                                    .signKey = login.SignKey(),
                                    .platformID = login.serverConfig.platformID,
                                    .version = [] { return LoginInfo::Instance().Version(); }};
}

}  // namespace

// Expects the login information to be settled already, because WireDeployment reads it during this
// call.
void LaunchGame() {
  engine::Memory::MapLargeBlocksApart();
  engine::Memory::ReturnFreeMemoryFromTimeToTime();
  DesktopNative::Install();
  WireDeployment();
  WireBundleErrors();
  // Joins an event that other code raises when preferences cannot be saved, so the player is told
  // that files are not kept.
  engine::Preferences::SaveFailed().Add([] { AssetBundleExceptionTips::TellFilesNotKept(nullptr); });
  WireEffects();
  WireLayers();
  UiFrameworkPorts& ui = engine::Global<UiFrameworkPorts>();
  ui.notchSize = [] { return DeviceConfig::Instance()->GetNotchSize(); };
  // Gives null while the home or its camera does not exist, for instance away from the home, so
  // callers must test the result.
  ui.homeCameraRig = []() -> Handle<GameObject> {
    const Handle<HonJinManager> home = HonJinManager::_;
    return home && home->_HonJinCamera ? home->_HonJinCamera->GetGameObject() : nullptr;
  };
  // Does nothing while there is no home object; the request is not kept for later.
  ui.updateBillBoards = [] {
    if (HonJinGod::HasInstance()) HonJinGod::Instance()->UpdateBB();
  };
  ui.openFunctionStart = &StatLogManager::OpenFunction_Start;
  ui.openFunctionEnd = &StatLogManager::OpenFunction_End;
  ui.checkActivityShow = [](const std::string& panelName) { ActivityHelper::CheckActivityShow(panelName); };
  ui.checkRedPoint = [](const std::string& panelName) { RedPointHelper::_().checkRedPoint(panelName); };
  // A new top panel is passed to the guide by name, so a guide step can wait for that panel to
  // open.
  ui.onNewTopPanel = [](const std::string& panelName) {
    GuideManager::RaiseTrigger(GuideEnums::TriggerType::NewPanel, panelName);
  };
  ui.attachWebView = [](Handle<GameObject> root) -> Handle<Component> { return WebView::AttachNative(root); };
  // Looks for the component before adding it, so attaching twice to the same camera leaves one
  // manager. The camera itself must not be null.
  ui.attachSdkManager = [](Handle<GameObject> uiCamera) {
    if (!uiCamera->GetComponent<SDKManager>()) uiCamera->AddComponent<SDKManager>();
  };
  // Goes through the masks of the children too and renews their materials; reapplyClip below
  // touches just the mask on the object itself.
  ui.refreshClipMasks = [](Handle<GameObject> object) {
    for (const Handle<UIClipMask> mask : object->GetComponentsInChildren<UIClipMask>()) mask->SetMat();
  };
  // An object without a mask is left alone, so callers need not check for one.
  ui.reapplyClip = [](Handle<GameObject> object) {
    if (const Handle<UIClipMask> mask = object->GetComponent<UIClipMask>()) mask->SetClip(object->GetTransform());
  };
  // The first scene, which ships inside the application; the splash goes on to the start-up scene.
  engine::Scenes::Load("Splash", engine::SceneMode::Single);
}

}  // namespace vorda
