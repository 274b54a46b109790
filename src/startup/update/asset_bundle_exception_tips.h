#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/singleton/singleton_mono.h"
#include "engine/object/action.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace vorda {

class ABManifestData;

/// The one dialog that works before any table or translation is loaded, for the patch update and for broken bundles.
/// It brings its own few texts, the way back after a failed download, and the comparison that tells which bundles of
/// a new manifest the packaged ones do not cover.
class AssetBundleExceptionTips : public SingletonMono<AssetBundleExceptionTips> {
 public:
  static constexpr char kLanguagePath[] = "UpdateUi/Langue/JP";

  /// The text of the dialog's own table; empty for a key that it lacks.
  std::string GetLangueByKey(const std::string& key) const;

  /// Shows the message. The Cancel action is replaced at each showing; the OK action only by one given, so that a
  /// showing without one keeps the action still held.
  void SetAssetBundleTips(const std::string& strDecomposeDialog2, const std::string& strTxtOk, Action<> callback,
                          Action<> cancel_Callback);
  /// Tells the player, once a run, that the game cannot write its files on this device, and runs `then` when she has
  /// read it; at once when she was told before, or another message is up.
  static void TellFilesNotKept(Action<> then);
  /// Hides the dialog and runs the OK action once. The updater also dismisses the dialog with it.
  void OnClickOK();
  /// Runs the Cancel action once, and leaves the dialog up; without one, quits the game.
  void OnClickCancel();

  /// After a failed download or update: marks the downloaded bundles as incomplete and goes back to the start.
  static void BackLogin();
  /// Deletes the downloaded copy of the bundle named, which the next update then fetches again, or, for no name, sets
  /// the downloaded manifest aside, so that the next update plans against every bundle and fetches those that are
  /// missing or unverified; then BackLogin.
  static void RepairAndBackLogin(const std::string& bundleName);
  /// Moves the downloaded manifest out of the way, keeping it beside its place for whoever wants to see it.
  static void SetManifestAside();
  /// Replaces the file with the text. A failure is answered with false and logs nothing: the callers tell of it.
  static bool WriteTextFileSync(const std::string& url, const std::string& content);

  /// Whether every bundle that the packaged manifest does not cover is downloaded already.
  bool CompareApkVsServer(const ABManifestData* apkManifest, const ABManifestData* m_newManifest,
                          const std::optional<std::string>& StreamingManiFestJson);
  /// The bundles of the new manifest that must be fetched, in its order; absent when it names none.
  static std::optional<std::vector<std::string>> CreateDiff(const ABManifestData* m_oldManifest,
                                                            const ABManifestData* m_newManifest,
                                                            const std::optional<std::string>& StreamingManiFestJson);

  /// Where "version.txt" lies, in the folder of downloaded bundles.
  static std::string VersionFilePath();

  TRANSIENT std::set<std::string> m_apkAndServerDiffHash;
  TRANSIENT std::vector<std::string> m_apkAndServerdiffList;

  /// Whether the dialog is up.
  bool IsShown() const;
  void Show() override;
  void Hide() override;

  /// The dialog itself: the manager's object stays, so that asking for the manager shows nothing.
  Handle<GameObject> view;
  Handle<engine::Text> _txt_DecomposeDialog2;
  Handle<engine::Button> btnOK;
  Handle<engine::Button> btnCancel;
  Handle<engine::Text> txtOk;
  Handle<engine::Text> txtCancel;
  Handle<engine::Text> txtDwonloadTips;

 private:
  void OnAwake() override;
  void ReadLanguageTable();

  std::map<std::string, std::string> langueDic;
  Action<> m_CallBack;
  Action<> m_Cancel_CallBack;
};

}  // namespace vorda
