#include <gmock/gmock.h>

#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/native/native_bridge.h"
#include "engine/object/reflection.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/widgets/button.h"
#include "platform/native/native_classes.h"
#include "platform/share/share_panel.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"
#include "support/ui.h"
#include "support/warnings.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {
namespace {

namespace NativeBridge = engine::NativeBridge;
using ShareType = SharePanel::ShareType;

class Share : public testing::Test {
 protected:
  Share() {
    store = test::LogInAs(test::SampleSnapshot("veteran"));
    // A screen with a share button, and one already switched off.
    display = GameObject::Create("CardStarUpDisplay", ui->Root()->GetTransform());
    GameObject::Create("btnShare", display->GetTransform());
    const Handle<GameObject> starUp = GameObject::Create("starUp", display->GetTransform());
    GameObject::Create("bg_continue", starUp->GetTransform())->SetActive(false);
  }

  Handle<SharePanel> Panel() const { return ui->GetPanel<SharePanel>(); }

  void Tap(Handle<CBBridgeButton> button) {
    test::StepFrames(20);
    test::TapOn(button->GetButton());
    test::StepFrames();
  }

  std::vector<std::string> Pictures() const {
    std::vector<std::string> found;
    for (const std::string& name : engine::Directory::ListFiles(engine::Folders::Persistent())) {
      if (name.starts_with("share") && name.ends_with(".jpg")) found.push_back(name);
    }
    return found;
  }

  /// A share SDK that answers each share on the next frame with that state, or not at all without one. It reads the
  /// picture that it is given as it is asked to share it.
  void InstallShareSdk(std::optional<int> state) {
    GameObject::Create(ShareSDKReceiver::kObjectName)->AddComponent<ShareSDKReceiver>();
    NativeBridge::Install(NativeClasses::kShareSdk, "ShowShare", [this, state](const NativeBridge::Args& args) {
      const std::string path = engine::Json::Parse(std::get<std::string>(args.at(1)))["imagePath"].AsString();
      shared = engine::Bitmap::Decode(engine::File::ReadAllBytes(path));
      if (state) {
        NativeBridge::SendMessage(ShareSDKReceiver::kObjectName, "OnShareSdkCallback",
                                  fmt::format(R"({{"kind": "share", "state": {}, "stack": "s", "msg": "m"}})", *state));
      }
      return NativeBridge::Value{};
    });
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store;
  Handle<GameObject> display;
  /// The picture that the share SDK was last given.
  engine::Bitmap shared;
};

TEST(ShareMembers, ScriptsFindTheShareSdksObjectThatTheHandlerFound) {
  EXPECT_TRUE(engine::ClassOf<ShareSDKShare>().FindField("m_shareSDK"));
  for (const char* name : {"IsOpen", "paras", "currentType", "tmpHideObj", "lastStr"}) {
    EXPECT_TRUE(engine::ClassOf<SharePanel>().FindField(name)) << name;
  }
  for (const char* name : {"s_callback", "s_socialShare"}) {
    EXPECT_TRUE(engine::ClassOf<ShareTool>().FindField(name)) << name;
  }
}

TEST_F(Share, TheScreensButtonsStayOutOfThePictureAndComeBackAfter) {
  engine::Graphics::OpenDevice();
  store->SetShareCount(1);
  // A list that content gave one type beforehand leaves the others' lists to be filled.
  SharePanel::paras[ShareType::FavorUp] = "Hide;GameUIRoot/FavorUpPanel/btnShare";
  SharePanel::Show(ShareType::StarUp);
  ASSERT_TRUE(Panel());
  EXPECT_FALSE(display->FindChild("btnShare")->IsActiveSelf());
  const engine::Class::Member* const hidden = engine::ClassOf<SharePanel>().FindField("tmpHideObj");
  ASSERT_TRUE(hidden);
  EXPECT_THAT(*static_cast<const std::vector<Handle<GameObject>>*>(hidden->field->AddressIn(nullptr)),
              testing::Contains(display->FindChild("btnShare")));
  EXPECT_TRUE(SharePanel::IsOpen);
  test::StepFrames(20);
  test::Picture("share_panel");
  // A player who has shared before is not called to it.
  EXPECT_FALSE(Panel()->btnLine->Source()->FindChild("Image/Image")->IsActiveSelf());
  Tap(Panel()->btnclose);
  test::StepFrames();
  EXPECT_FALSE(SharePanel::IsOpen);
  EXPECT_TRUE(display->FindChild("btnShare")->IsActiveSelf());
  EXPECT_FALSE(display->FindChild("starUp/bg_continue")->IsActiveSelf());
}

// The picture is of the screen that the player shares, not of the panel that offers to share it.
TEST_F(Share, ThePictureIsOfTheScreenBeneathThePanel) {
  engine::Graphics::OpenDevice();
  const Handle<GameObject> screen = GameObject::Create<RectTransform>("screen", ui->Root()->GetTransform());
  const Handle<RectTransform> area = RectTransform::Require(screen);
  area->SetAnchors(Vector2(0), Vector2(1));
  area->SetOffsetMin(Vector2(0));
  area->SetOffsetMax(Vector2(0));
  area->SetAsFirstSibling();
  const engine::Color32 green{0x30, 0xc0, 0x50, 0xff};
  screen->AddComponent<engine::Image>()->SetColor(green.ToColor());
  InstallShareSdk(std::nullopt);
  SharePanel::Show(ShareType::StarUp);
  Tap(Panel()->btnTwitter);
  ASSERT_GT(shared.Width(), 0);
  const Vector2 middle(shared.Width() / 2.0f, shared.Height() / 2.0f);
  EXPECT_TRUE(test::Shows(shared, middle, green, 12));
  EXPECT_TRUE(test::Shows(shared, middle / 2.0f, green, 12));
}

// Cameras draw by whole steps of depth, and those less than one apart in the order of the scene, each over the last.
TEST_F(Share, CamerasLessThanADepthApartDrawInTheOrderOfTheScene) {
  engine::Graphics::OpenDevice();
  const engine::Color32 red{0xff, 0, 0, 0xff}, blue{0, 0, 0xff, 0xff};
  for (const auto& [depth, colour] : {std::pair{0.5f, red}, std::pair{0.0f, blue}}) {
    const Handle<engine::Camera> camera = GameObject::Create("backdrop")->AddComponent<engine::Camera>();
    camera->depth = depth;
    camera->cullingMask = 0;
    camera->backgroundColor = colour.ToColor();
  }
  SharePanel::Show(ShareType::CG);
  const engine::Bitmap picture = Panel()->ScreemImage->GetSprite()->texture->ReadPixels();
  EXPECT_TRUE(test::Shows(picture, Vector2(picture.Width() / 2.0f, picture.Height() / 2.0f), blue, 12));
}

// The picture keeps what the cameras left in each pixel, the coverage of its colour included.
TEST_F(Share, ThePictureKeepsTheCoverageThatTheCamerasLeft) {
  engine::Graphics::OpenDevice();
  const engine::Color32 veil{0x20, 0x40, 0x80, 0x40};
  const Handle<engine::Camera> camera = GameObject::Create("backdrop")->AddComponent<engine::Camera>();
  camera->depth = -10;
  camera->cullingMask = 0;
  camera->backgroundColor = veil.ToColor();
  SharePanel::Show(ShareType::CG);
  const engine::Bitmap picture = Panel()->ScreemImage->GetSprite()->texture->ReadPixels();
  EXPECT_EQ(picture.At(picture.Width() / 2, picture.Height() / 2).a, veil.a);
}

TEST_F(Share, AGivenPictureIsSharedInPlaceOfTheScreen) {
  InstallShareSdk(std::nullopt);
  SharePanel::Show(ShareType::Sortilege, "UIMain/Img/Bg/growroad/akari");
  const Handle<Sprite> given = Panel()->ScreemImage->GetSprite();
  ASSERT_TRUE(given);
  Tap(Panel()->btnLine);
  EXPECT_EQ(Panel()->ScreemImage->GetSprite(), given);
  EXPECT_EQ(shared.Width(), given->texture->Width());
  EXPECT_EQ(shared.Height(), given->texture->Height());

  // A picture of the screen is what the image then shows.
  EXPECT_EQ(Panel()->CaptureAllCamera(), Panel()->ScreemImage->GetSprite());
}

// The picture of a share is saved for its platform and stays in the player's folder, however the share ends.
TEST_F(Share, ThePictureOfAShareIsSavedAndStays) {
  InstallShareSdk(std::nullopt);
  SharePanel::Show(ShareType::StarUp);
  Tap(Panel()->btnLine);
  EXPECT_EQ(Pictures().size(), 1u) << "a share under way";
  Panel()->Close();
  test::StepFrames();
  EXPECT_EQ(Pictures().size(), 1u) << "the panel closed";
  PlayerNetWorkBusying::Hide();
  for (const int state : {1, 2, 3}) {
    InstallShareSdk(state);
    SharePanel::Show(ShareType::StarUp);
    Tap(Panel()->btnTwitter);
    test::StepFrames(2);
    EXPECT_GT(shared.Width(), 0) << "state " << state;
    EXPECT_FALSE(Pictures().empty()) << "state " << state;
    if (Panel()) Panel()->Close();
    test::StepFrames();
  }
}

TEST_F(Share, AFirstShareSeesTheBadges) {
  store->SetShareCount(0);
  SharePanel::Show(ShareType::Record);
  test::StepFrames();
  EXPECT_TRUE(Panel()->btnTwitter->Source()->FindChild("Image/Image")->IsActiveSelf());
}

TEST_F(Share, WithoutAShareSdkThePictureIsSavedAndTheBlockerGoes) {
  SharePanel::Show(ShareType::StarUp);
  Tap(Panel()->btnTwitter);
  EXPECT_EQ(Pictures().size(), 1u);
  EXPECT_FALSE(ui->GetPanel<PlayerNetWorkBusying>());
  EXPECT_TRUE(Panel());
  // A messenger has no handler, and must not leave the blocker up either.
  Tap(Panel()->btnfriends);
  EXPECT_FALSE(ui->GetPanel<PlayerNetWorkBusying>());
  EXPECT_TRUE(Panel());
}

TEST_F(Share, ASuccessTellsTheServerAndCloses) {
  InstallShareSdk(1);
  SharePanel::Show(ShareType::StarUp);
  Tap(Panel()->btnLine);
  test::StepFrames(2);
  EXPECT_FALSE(Panel());
  ASSERT_TRUE(ui->GetPanel<TipsToolPanel>());
  EXPECT_EQ(ui->GetPanel<TipsToolPanel>()->message->Text(), "Shared!");

  // The share is over: a late answer finds no one subscribed, and passes in silence.
  const test::WarningLog warnings;
  NativeBridge::SendMessage(ShareSDKReceiver::kObjectName, "OnShareSdkCallback", R"({"kind": "share", "state": 1})");
  test::StepFrames(2);
  EXPECT_THAT(warnings.messages, testing::IsEmpty());
}

TEST_F(Share, AnAnswerThatCannotBeReadIsPassedOverInSilence) {
  InstallShareSdk(std::nullopt);
  SharePanel::Show(ShareType::StarUp);
  Tap(Panel()->btnLine);
  ASSERT_TRUE(ui->GetPanel<PlayerNetWorkBusying>());
  const test::WarningLog warnings;
  NativeBridge::SendMessage(ShareSDKReceiver::kObjectName, "OnShareSdkCallback", "{not an answer");
  test::StepFrames(2);
  EXPECT_THAT(warnings.messages, testing::IsEmpty());
  EXPECT_TRUE(ui->GetPanel<PlayerNetWorkBusying>()) << "the share still waits for its answer";
}

TEST_F(Share, ACancelToastsAndStays) {
  InstallShareSdk(3);
  SharePanel::Show(ShareType::StarUp);
  Tap(Panel()->btnTwitter);
  test::StepFrames(2);
  EXPECT_TRUE(Panel());
  EXPECT_FALSE(ui->GetPanel<PlayerNetWorkBusying>());
  EXPECT_EQ(ui->GetPanel<TipsToolPanel>()->message->Text(), "Sharing was cancelled.");
}

TEST(SharePictures, AreNamedAfterTheLocalTime) {
  EXPECT_EQ(SharePanel::PictureFileName(DateTime(2024, 3, 9, 7, 5, 3)), "share20240309070503.jpg");
}

}  // namespace
}  // namespace vorda
