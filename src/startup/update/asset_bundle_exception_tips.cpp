/*
 * Tells the player about failed updates and broken bundles, leads back to the start, and works out
 * which bundles have to be fetched. A caller shows a message with SetAssetBundleTips, which stores
 * the two actions that OnClickOK and OnClickCancel later take out and run. The repair path removes
 * the damaged file or sets the manifest aside, then ends in BackLogin. CreateDiff does the
 * planning from two manifests and, without a streaming manifest, the files on disk;
 * CompareApkVsServer narrows its result to what is not downloaded yet.
 */
#include "startup/update/asset_bundle_exception_tips.h"

#include <algorithm>

#include "assets/ab_manifest_data.h"
#include "assets/asset_bundle_path_resolver.h"
#include "core/ports.h"
#include "core/scene/util_scene.h"
#include "core/text/text.h"
#include "engine/bundle/resources.h"
#include "engine/bundle/text_asset.h"
#include "engine/io/file.h"
#include "engine/io/json.h"
#include "engine/scene/frame.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/session/player_net_work.h"
#include "startup/login/i_will_be_back.h"
#include "startup/update/dwonload_ab_config.h"
#include "startup/update/pl_update_assistant.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

/// The painting takes no touch while the dialog is up.
constexpr int kAllTouchAreasClosed = 0;

/// Whether the player has been told that the game cannot write its files.
struct FilesNotKept {
  bool told = false;
};

/// Whether the bundle's downloaded file is there, and no longer than the manifest gives it, in whole kilobytes: a
/// longer one is damaged, and is fetched again rather than read.
bool IsDownloaded(const std::string& bundleName, const ABManifestData& manifest) {
  const std::string path = AssetBundlePathResolver().GetCachedAssets(bundleName);
  if (!engine::File::Exists(path)) return false;
  const int64_t kilobytes = manifest.GetAssetBundleSize(bundleName);
  try {
    // The extra kilobyte leaves room for rounding: a manifest size of 10 accepts up to 11 * 1024 =
    // 11264 bytes. A size of zero or less sets no limit.
    return kilobytes <= 0 || engine::File::Size(path) <= (kilobytes + 1) * 1024;
  } catch (const engine::IoError&) {
    return false;
  }
}

std::vector<std::string> NamedBundles(const ABManifestData& manifest) {
  std::vector<std::string> names = manifest.GetAllAssetBundles();
  std::erase_if(names, [](const std::string& name) { return name.empty(); });
  return names;
}

}  // namespace

void AssetBundleExceptionTips::OnAwake() {
  GetGameObject()->MakePersistent();
  Hide();
  // Has to run before the captions are set below, since GetLangueByKey answers with an empty
  // string for a key not yet read.
  ReadLanguageTable();
  if (btnCancel) btnCancel->onClick.Add(Bind(this, &AssetBundleExceptionTips::OnClickCancel));
  if (btnOK) btnOK->onClick.Add(Bind(this, &AssetBundleExceptionTips::OnClickOK));
  if (txtOk) txtOk->SetText(GetLangueByKey("confim"));
  if (txtCancel) txtCancel->SetText(GetLangueByKey("cancel"));
}

void AssetBundleExceptionTips::ReadLanguageTable() {
  const Handle<engine::TextAsset> table = engine::Resources::Load<engine::TextAsset>(kLanguagePath);
  if (!table) return;
  const std::optional<engine::Data> texts = engine::Json::TryParse(table->Text());
  if (!texts || !texts->IsMap()) return;
  for (const auto& [key, text] : texts->AsMap()) {
    if (text.IsString()) langueDic.try_emplace(key, text.AsString());
  }
}

bool AssetBundleExceptionTips::IsShown() const { return view && view->IsActiveSelf(); }

void AssetBundleExceptionTips::Show() {
  if (view) view->SetActive(true);
}

void AssetBundleExceptionTips::Hide() {
  if (view) view->SetActive(false);
}

std::string AssetBundleExceptionTips::GetLangueByKey(const std::string& key) const {
  const auto found = langueDic.find(key);
  return found == langueDic.end() ? "" : found->second;
}

void AssetBundleExceptionTips::SetAssetBundleTips(const std::string& strDecomposeDialog2, const std::string& strTxtOk,
                                                  Action<> callback, Action<> cancel_Callback) {
  if (_txt_DecomposeDialog2) _txt_DecomposeDialog2->SetText(strDecomposeDialog2);
  if (txtOk) txtOk->SetText(strTxtOk);
  // A showing without an OK action keeps the one still held.
  if (callback) m_CallBack = std::move(callback);
  m_Cancel_CallBack = std::move(cancel_Callback);
  Show();
  if (engine::Global<BundlePort>().inited())
    engine::Global<UiFrameworkPorts>().setPaintingTouchArea(kAllTouchAreasClosed);
}

void AssetBundleExceptionTips::TellFilesNotKept(Action<> then) {
  const Handle<AssetBundleExceptionTips> tips = Instance();
  // The order of the tests matters: while another message is up, the flag is not reached and stays
  // as it was, so a later call can still tell the player. Otherwise exchange sets it and returns
  // its earlier value in one step.
  if (tips->IsShown() || std::exchange(engine::Global<FilesNotKept>().told, true)) {
    if (then) then();
    return;
  }
  // Either button goes on: the game plays on without keeping what it would write. The OK action is always one of
  // its own, so that no earlier dialog's action runs from this one.
  const Action<> goOn = [then] {
    if (then) then();
  };
  // The Cancel action hides the dialog itself, because OnClickCancel leaves it up whenever it has
  // an action to run.
  tips->SetAssetBundleTips(tips->GetLangueByKey("filesNotKept"), tips->GetLangueByKey("confim"), goOn, [tips, goOn] {
    tips->Hide();
    goOn();
  });
}

void AssetBundleExceptionTips::OnClickOK() {
  Hide();
  // The action is taken out of the member before it runs, and the dialog is hidden before that, so
  // an action that shows a new message keeps both that message and its new callback.
  if (const Action<> ok = std::exchange(m_CallBack, {})) ok();
}

void AssetBundleExceptionTips::OnClickCancel() {
  if (const Action<> cancel = std::exchange(m_Cancel_CallBack, {})) {
    cancel();
    return;
  }
  Hide();
  engine::Frame::RequestQuit();
}

std::string AssetBundleExceptionTips::VersionFilePath() {
  return AssetBundlePathResolver().GetCachedAssets("version.txt");
}

void AssetBundleExceptionTips::RepairAndBackLogin(const std::string& bundleName) {
  const std::string folder = DwonloadAbConfig::GetPersistentDataPath_FileStream();
  if (const auto path = bundleName.empty() ? std::nullopt : DwonloadAbConfig::PathInside(folder, bundleName)) {
    try {
      if (engine::File::Exists(*path)) engine::File::Delete(*path);
    } catch (const engine::IoError&) {
      // The check that follows finds it damaged again and fetches it anew.
    }
  }
  // A bundle that fails is fetched again by the check that follows; only a manifest that failed is set aside.
  if (bundleName.empty()) SetManifestAside();
  BackLogin();
}

void AssetBundleExceptionTips::SetManifestAside() {
  const std::string manifest = AssetBundlePathResolver().GetCachedAssets(AssetBundlePathResolver::BundleManifestName);
  try {
    if (!engine::File::Exists(manifest) && !engine::Directory::Exists(manifest)) return;
    const std::string aside = manifest + ".damaged";
    if (engine::Directory::Exists(aside)) engine::Directory::Delete(aside);
    engine::File::Move(manifest, aside);
  } catch (const engine::IoError&) {
    // A manifest left where it is is read again, and found damaged again, by the check that follows.
  }
}

// Takes the first way back that applies: a disconnect when the bundle port is inited and a network
// instance exists, else a retry by the updater if there is one, else clearing the scene's root
// objects and loading the start-up scene again.
void AssetBundleExceptionTips::BackLogin() {
  // With ABVer at 7 the file reads 0|7. It is written before any way back is taken, and a failed
  // write does not stop the return.
  WriteTextFileSync(VersionFilePath(), fmt::format("0|{}", PlUpdateAssistant::ABVer()));
  if (engine::Global<BundlePort>().inited() && PlayerNetWork::HasInstance()) {
    PlayerNetWork::Instance()->DisconnectAndReturnToLogin();
    return;
  }
  if (const Handle<PlUpdateAssistant> updater = PlUpdateAssistant::Instance()) return updater->Retry(false);
  const Handle<AssetBundleExceptionTips> dialog = HasInstance() ? Instance() : nullptr;
  const std::vector<Handle<GameObject>> roots =
      IWillBeBack::GetAllObjectsInScene(true, dialog ? dialog->GetGameObject() : nullptr);
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    if (*root && !IWillBeBack::IsKept((*root)->Name())) engine::Destroy(*root);
  }
  UtilScene::LoadScene("StartupScene", engine::SceneMode::Single, false);
}

bool AssetBundleExceptionTips::WriteTextFileSync(const std::string& url, const std::string& content) {
  try {
    engine::File::WriteAllText(url, content);
    return true;
  } catch (const engine::IoError&) {
    return false;
  }
}

std::optional<std::vector<std::string>> AssetBundleExceptionTips::CreateDiff(
    const ABManifestData* m_oldManifest, const ABManifestData* m_newManifest,
    const std::optional<std::string>& StreamingManiFestJson) {
  // Absent and empty differ for the caller: absent means that there is no new manifest or that it
  // names no bundle, an empty list that nothing has to be fetched.
  if (!m_newManifest) return std::nullopt;
  std::vector<std::string> newNames = NamedBundles(*m_newManifest);
  if (newNames.empty()) return std::nullopt;
  // With nothing to compare against, each named bundle is listed, even one already on disk;
  // CompareApkVsServer takes those out afterwards.
  if (!m_oldManifest || m_oldManifest->GetAllAssetBundles().empty()) return newNames;

  std::vector<std::string> oldNames = m_oldManifest->GetAllAssetBundles();
  // binary_search below needs sorted names. Only this copy is sorted; diff is filled by walking
  // newNames and so keeps the new manifest's order.
  std::ranges::sort(oldNames);
  std::vector<std::string> diff;
  std::set<std::string> listed;
  for (const std::string& name : newNames) {
    if (!std::ranges::binary_search(oldNames, name)) {
      diff.push_back(name);
      continue;
    }
    const bool isChanged = m_oldManifest->GetAssetBundleMD5(name) != m_newManifest->GetAssetBundleMD5(name) &&
                           m_oldManifest->GetAssetBundleHash(name) != m_newManifest->GetAssetBundleHash(name);
    // The disk is asked only when no streaming manifest text is passed. With one, a bundle that is
    // the same in both manifests is not listed, even if the download folder lacks its file.
    const bool isMissing = !StreamingManiFestJson && !IsDownloaded(name, *m_newManifest);
    if ((isChanged || isMissing) && listed.insert(name).second) diff.push_back(name);
  }
  return diff;
}

bool AssetBundleExceptionTips::CompareApkVsServer(const ABManifestData* apkManifest,
                                                  const ABManifestData* m_newManifest,
                                                  const std::optional<std::string>& StreamingManiFestJson) {
  // Without a new manifest the two result members keep what an earlier call left in them.
  if (!m_newManifest) return false;
  std::vector<std::string> diff =
      CreateDiff(apkManifest, m_newManifest, StreamingManiFestJson).value_or(std::vector<std::string>());
  // Filled before the downloaded bundles are taken out, so the set holds the whole difference and
  // m_apkAndServerdiffList only what is still to fetch. If A, B and C differ and B is downloaded,
  // the set has all three, the list has A and C, and the answer is false.
  m_apkAndServerDiffHash = {diff.begin(), diff.end()};
  std::erase_if(diff, [m_newManifest](const std::string& name) { return IsDownloaded(name, *m_newManifest); });
  m_apkAndServerdiffList = std::move(diff);
  return m_apkAndServerdiffList.empty();
}

}  // namespace vorda
