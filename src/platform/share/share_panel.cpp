/*
 * Takes a picture of the current screen and passes it, as a JPEG file, to the platform that the
 * player picks. The static Show methods open the panel, switch off what a hide list names and then
 * call CaptureAllCamera, which fills ScreemImage. A platform button calls share, which reads the
 * picture back from that image, so the image must have its sprite by then. The answer arrives in
 * ShareCalFunc, where only a success closes the panel. The hidden objects wait in the static
 * tmpHideObj until OnDispose switches them on again.
 */
#include "platform/share/share_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/text.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "net/session/player_net_work.h"
#include "net/transport/request_codes.h"
#include "platform/ports.h"
#include "player/activities/activity_helper.h"
#include "player/player_resources.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using PlatformType = ShareParamDefine::PlatformType;
using ResultType = ShareParamDefine::ResultType;

/// The login platform whose friends are on Talvo.
constexpr int kTalvoPlatform = 2;

/// The screens' own buttons, which the picture leaves out.
void FillHideLists(std::map<SharePanel::ShareType, std::string>& paras) {
  using ShareType = SharePanel::ShareType;
  // Entries are separated by "|", and each one is "Hide;" followed by the object's path in the
  // scene. Sortilege and CG have no list, so their captures hide nothing. The assignment replaces
  // the whole map, and the HeroList key doubles as the sign that the map has been filled, so that
  // entry must stay.
  paras = {
      {ShareType::HeroList,
       "Hide;GameUIRoot/IllustratedHeroListPanel/btnCloseHeroList|Hide;GameUIRoot/IllustratedHeroListPanel/btnShare"},
      {ShareType::Lottery,
       "Hide;GameUIRoot/LotteryGetPanel/UICanvas/chouka/Dlg|Hide;GameUIRoot/LotteryGetPanel/UICanvas/btnShare|"
       "Hide;GameUIRoot/LotteryGetPanel/UICanvas/btnshuxingopen"},
      {ShareType::Record,
       "Hide;GameUIRoot/RecordPanel/top/btnBack|Hide;GameUIRoot/RecordPanel/player/btnChangeSign|"
       "Hide;GameUIRoot/RecordPanel/player/btnChangeName|Hide;GameUIRoot/RecordPanel/btnShare"},
      {ShareType::FavorUp, "Hide;GameUIRoot/FavorUpPanel/btnShare"},
      {ShareType::StarUp,
       "Hide;GameUIRoot/CardStarUpDisplay/btnShare|Hide;GameUIRoot/CardStarUpDisplay/starUp/bg_continue"},
      {ShareType::WeaponList,
       "Hide;GameUIRoot/IllustratedWeaponPanel/btnShareWeapon|Hide;GameUIRoot/IllustratedWeaponPanel/"
       "btnCloseWeaponList|Hide;GameUIRoot/IllustratedWeaponPanel/btnFilter"},
      {ShareType::NewSkin, "Hide;GameUIRoot/UnlockNewSkin/btnShare|Hide;GameUIRoot/UnlockNewSkin/btnChangeSkin"},
  };
}

Handle<SharePanel> OpenPanel() { return CBGameUIManager::Instance()->OpenWindow<SharePanel>(false, true); }

void CallScript(std::string_view function, Handle<SharePanel> panel) {
  VordaLua::Globals().GetInPath<LuaFunction>(function).Call(panel);
}

std::string ScriptText(std::string_view function) {
  return VordaLua::Globals().GetInPath<LuaFunction>(function).Call<std::string>();
}

/// The handler's platform and the parameters of a share to a platform of the panel.
std::pair<PlatformType, ShareParams> Describe(SharePanel::SharePlatformType type, bool isFriend,
                                              const std::string& path) {
  using SharePlatformType = SharePanel::SharePlatformType;
  // The scene value depends on the platform: a share to friends gives "0" for Talvo but "2" for
  // ZR, while any other share gives "1" for both. An unlisted type, None included, yields the
  // platform None and no parameters.
  switch (type) {
    case SharePlatformType::Talvo:
      return {PlatformType::Yorvane_Talvo,
              {{ShareParamDefine::ImgPathParam, path},
               {ShareParamDefine::MessageExtParam, ScriptText("SharePanelLua.GetStrExt")},
               {ShareParamDefine::MessageActionParam, ScriptText("SharePanelLua.GetStrAction")},
               {ShareParamDefine::MediaTagNameParam, ScriptText("SharePanelLua.GetStrTag")},
               {ShareParamDefine::SceneParam, isFriend ? "0" : "1"}}};
    case SharePlatformType::ZR:
      return {PlatformType::Yorvane_ZR,
              {{ShareParamDefine::ImgPathParam, path}, {ShareParamDefine::SceneParam, isFriend ? "2" : "1"}}};
    case SharePlatformType::Twitter:
      return {PlatformType::ShareSDK_Twitter,
              {{ShareParamDefine::MessageContent, ToI18n("ShareSDK_Twitter_Msg_Android")},
               {ShareParamDefine::ImgPathParam, path}}};
    case SharePlatformType::Line: return {PlatformType::ShareSDK_Line, {{ShareParamDefine::ImgPathParam, path}}};
    default: return {PlatformType::None, {}};
  }
}

}  // namespace

// They live while the game runs, across the panel's openings.
bool SharePanel::IsOpen = engine::FirstValue<SharePanel::IsOpen>(false);
std::map<SharePanel::ShareType, std::string> SharePanel::paras = engine::FirstValue<SharePanel::paras>();
SharePanel::ShareType SharePanel::currentType = engine::FirstValue<SharePanel::currentType>(ShareType::HeroList);
std::vector<Handle<GameObject>> SharePanel::tmpHideObj = engine::FirstValue<SharePanel::tmpHideObj>();
std::string SharePanel::lastStr = engine::FirstValue<SharePanel::lastStr>();

// The name is exact to the second, so two pictures saved within the same second get the same name.
std::string SharePanel::PictureFileName(const DateTime& now) {
  return "share" + now.ToString("yyyyMMddHHmmss") + ".jpg";
}

void SharePanel::Show(ShareType type, const std::string& path) {
  const Handle<SharePanel> panel = OpenPanel();
  currentType = type;
  // A given picture goes straight into the image, with no hide list and no capture. Sortilege
  // without a path falls through to an ordinary capture.
  if (type == ShareType::Sortilege && !path.empty()) {
    UtilGame::ShowImage(panel->ScreemImage, path);
    return;
  }
  // OnShow makes the same test, so whichever of the two runs first fills the lists.
  if (!paras.contains(ShareType::HeroList)) FillHideLists(paras);
  if (const auto list = paras.find(type); list != paras.end()) ApplyHideList(list->second);
  panel->CaptureAllCamera();
}

void SharePanel::Show(const std::string& str) {
  lastStr = str;
  currentType = ShareType::HeroList;
  // The list has to be applied before the capture, which draws the scene as it stands at that
  // moment.
  ApplyHideList(str);
  OpenPanel()->CaptureAllCamera();
}

// Adds to tmpHideObj instead of replacing it, so that what two Show calls hid before one dispose
// all comes back. A list that parses to nothing adds nothing.
void SharePanel::ApplyHideList(const std::string& list) {
  if (const auto hidden = ActivityHelper::ParseShareStr(list, true))
    std::ranges::copy(*hidden, std::back_inserter(tmpHideObj));
}

void SharePanel::OnReady() {
  btnclose->AddClickEvent(Bind(this, [this] { Close(); }));
  BindPlatformButtons();
}

void SharePanel::BindPlatformButtons() {
  // Read once, when the buttons are bound, and captured by value in the friends button. With
  // platform 2 that button shares to Talvo, with any other number to ZR.
  const bool friendsOnTalvo = static_cast<int>(PlayerResources::Instance()->Platform()) == kTalvoPlatform;
  btnTimeline->AddClickEvent(Bind(this, [this] { share(SharePlatformType::Talvo, false); }));
  btnfriends->AddClickEvent(Bind(this, [this, friendsOnTalvo] {
    share(friendsOnTalvo ? SharePlatformType::Talvo : SharePlatformType::ZR, true);
  }));
  btnZone->AddClickEvent(Bind(this, [this] { share(SharePlatformType::ZR, false); }));
  btnTwitter->AddClickEvent(Bind(this, [this] { share(SharePlatformType::Twitter, false); }));
  btnLine->AddClickEvent(Bind(this, [this] { share(SharePlatformType::Line, false); }));
}

void SharePanel::OnShow() {
  Bg_Code->SetActive(false);
  const bool isFirstShare = PlayerResources::Instance()->ShareCount() == 0;
  // The badge is lit while the share count is 0. A button without a child at "Image/Image" is
  // passed over.
  for (const Handle<CBBridgeButton>& button : {btnLine, btnTwitter}) {
    button->Source()->SetActive(true);
    if (const Handle<Transform> badge = button->Source()->GetTransform()->Find("Image/Image")) {
      badge->GetGameObject()->SetActive(isFirstShare);
    }
  }
  if (!paras.contains(ShareType::HeroList)) FillHideLists(paras);
  IsOpen = true;
  // The script starts last, when IsOpen is already set and the hide lists are filled.
  CallScript("SharePanelLua.start", this);
}

void SharePanel::OnDispose() {
  IsOpen = false;
  // Emptied as they come back: a later share would otherwise switch on again what an earlier one hid, also once its
  // screen has hidden that itself.
  for (const Handle<GameObject>& object : std::exchange(tmpHideObj, {})) {
    if (object) object->SetActive(true);
  }
  CallScript("SharePanelLua.close", this);
}

// Draws the scene's cameras, from low to high depth, into one off-screen target and makes a sprite
// of its pixels. The cameras that the portraitCameras port names are left out.
Handle<Sprite> SharePanel::CaptureAllCamera() {
  std::vector<Handle<engine::Camera>> cameras = engine::Scenes::FindComponents<engine::Camera>();
  const std::vector<Handle<engine::Camera>> portraits = engine::Global<PlatformPorts>().portraitCameras();
  std::erase_if(cameras, [&](const Handle<engine::Camera>& camera) {
    return std::ranges::find(portraits, camera) != portraits.end();
  });
  // By whole steps of depth: cameras less than one apart keep the order in which the scenes list them.
  std::ranges::stable_sort(cameras, [](const Handle<engine::Camera>& a, const Handle<engine::Camera>& b) {
    return static_cast<int>(a->depth - b->depth) < 0;
  });
  // For the length of the capture hideObj is off and showObj is on, so the picture has the second
  // and lacks the first. Both are switched back below, and an early return between the two places
  // would leave the panel in its capture state.
  hideObj->SetActive(false);
  showObj->SetActive(true);

  // The picture takes the size of the UI root, not of the window, with fractions cut off: a width
  // of 1920.7 gives 1920 pixels.
  const Vector2 size = engine::RectTransform::Of(CBGameUIManager::Instance()->Root())->Size();
  engine::RenderTexture target(static_cast<int>(size.x), static_cast<int>(size.y));
  for (const Handle<engine::Camera>& camera : cameras) engine::Graphics::DrawCamera(*camera, target);
  ShowPicture(target.ReadPixels());

  hideObj->SetActive(true);
  showObj->SetActive(false);
  return pictureSprite;
}

// The panel owns the sprite, and the assignment lets go of the one before it. The image therefore
// has to be given the new sprite right after, or it would still point to the old one.
void SharePanel::ShowPicture(engine::Bitmap picture) {
  pictureSprite = MakeOwned<engine::Sprite>(std::move(picture));
  ScreemImage->SetSprite(pictureSprite);
}

void SharePanel::share(SharePlatformType type, bool isFriend) {
  // The whole texture of what the image shows: the screen's picture, or the one that was given.
  const std::vector<std::uint8_t> jpeg = ScreemImage->GetSprite()->texture->ReadPixels().EncodeJpeg();
  std::string path;
  // For None no file is written and the path stays empty.
  if (type != SharePlatformType::None) {
    path = engine::Folders::Persistent() + "/" + PictureFileName(DateTime::Now());
    // Only the path travels on to the platform, so the file must be written before the share
    // starts.
    engine::File::WriteAllBytes(path, jpeg);
    Log::Info("CreateFile:{}", path);
  }
  const auto [platform, parameters] = Describe(type, isFriend, path);
  // The busy sign goes up before the share because ShareTool can answer within the call, for
  // instance when there is no handler. In the other order ShareCalFunc would hide it first and it
  // would then stay up.
  PlayerNetWorkBusying::Show(true);
  ShareTool::Share(platform, parameters, Bind(this, &SharePanel::ShareCalFunc));
}

// Each result takes the busy sign down first. Apart from a success, the panel stays open, so the
// player can try again or choose another platform.
void SharePanel::ShareCalFunc(ResultType result, PlatformType platform, std::optional<std::string>) {
  PlayerNetWorkBusying::Hide();
  switch (result) {
    case ResultType::Success:
      TipsToolPanel::Show(ToI18n("Share_Success"), -1);
      // The server is told only here, so a cancelled or failed share sends nothing.
      PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::SHARE_SUCCESS, {}, false);
      Close();
      return;
    case ResultType::Error:
    case ResultType::AuthFailed: return TipsToolPanel::Show(ToI18n("Share_Error"), -1);
    case ResultType::UserCancel: return TipsToolPanel::Show(ToI18n("Share_Cancel"), -1);
    // Only ZR and Talvo have a text for a missing app; for the other platforms this result passes
    // without a message.
    case ResultType::AppUnintalled:
      if (platform == PlatformType::Yorvane_ZR) TipsToolPanel::Show(ToI18n("ZRWeianzhuang"), -1);
      if (platform == PlatformType::Yorvane_Talvo) TipsToolPanel::Show(ToI18n("talvoweianzhuang"), -1);
      return;
    // ShareSDKNotExist and AuthSuccess end up here: the busy sign is gone, and no message appears.
    default: return;
  }
}

}  // namespace vorda
