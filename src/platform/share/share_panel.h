#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/time/date_time.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "platform/share/share_tool.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Image;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Shares a picture of the screen: it hides the screen's own buttons, draws every camera into one picture, shows it
/// with the platforms to choose from, saves it as a JPEG and hands it to the platform. The server counts a share that
/// went through.
class SharePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  enum class ShareType { HeroList, Lottery, Record, FavorUp, Sortilege, StarUp, CG, WeaponList, NewSkin };
  enum class SharePlatformType { None, Talvo, ZR, Twitter, Line };

  /// A picture of the screen, or for `Sortilege` with a path, the picture at that path.
  static void Show(ShareType type, const std::string& path = "");
  /// A picture of the screen once the objects of the hide list are off.
  static void Show(const std::string& str);
  /// From the panel's ready hook until it is disposed of; the favor level-up waits while it is set.
  static bool IsOpen;
  /// The hide list of each share type, filled on the first ready hook.
  static std::map<ShareType, std::string> paras;
  static ShareType currentType;
  /// What the hide lists switched off and that was on before, to switch on again.
  static std::vector<Handle<GameObject>> tmpHideObj;
  /// The hide list that the last `Show(str)` was given.
  static std::string lastStr;
  /// The file name of a picture saved at that local time.
  static std::string PictureFileName(const DateTime& now);

  /// Draws every camera into the picture that the panel shows, and answers it.
  Handle<Sprite> CaptureAllCamera();
  void share(SharePlatformType type, bool isFriend);

  BIND Handle<CBBridgeButton> btnclose;
  BIND Handle<CBBridgeButton> btnfriends;
  BIND Handle<CBBridgeButton> btnTimeline;
  BIND Handle<CBBridgeButton> btnZone;
  BIND Handle<CBBridgeButton> btnLine;
  BIND Handle<CBBridgeButton> btnTwitter;
  BIND Handle<engine::Image> ScreemImage;
  BIND Handle<GameObject> hideObj;
  BIND Handle<GameObject> showObj;
  BIND Handle<GameObject> Bg_Code;

 protected:
  void OnReady() override;
  void OnShow() override;
  void OnDispose() override;

 private:
  /// Switches off the objects that the list names, keeping those that were on to switch back.
  static void ApplyHideList(const std::string& list);
  void ShowPicture(engine::Bitmap picture);
  void ShareCalFunc(ShareParamDefine::ResultType result, ShareParamDefine::PlatformType platform,
                    std::optional<std::string> data);
  void BindPlatformButtons();

  Owned<engine::Sprite> pictureSprite;
};

}  // namespace vorda
