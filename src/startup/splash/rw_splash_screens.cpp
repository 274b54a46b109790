/*
 * Runs the opening sequence and decides when the loaded start-up scene may replace it. OnCreate
 * begins the load and either plays the movie, whose end leads to InitSplashScreens, or calls that
 * method at once. InitSplashScreens stacks the pictures and hands over to OnFrame, a state machine
 * over m_status, imgIndex and timeFadingInFinished that holds a picture and then has
 * UpdateSplashAlpha fade it out. Load and pictures run independently and meet in PermitActivation,
 * whichever comes first.
 */
#include "startup/splash/rw_splash_screens.h"

#include <ranges>

#include "core/util/platform.h"
#include "engine/bundle/resources.h"
#include "engine/movie/movie_clip.h"
#include "engine/movie/movie_player.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "engine/ui/rect_transform.h"

namespace vorda {
namespace {

using engine::Color;
using engine::Vector2;

constexpr char kMovie[] = "splashImage/movie";
constexpr char kVideoTexture[] = "splashImage/videoTexture";
// With the default times, the first fade-in and this step end 0.8 + 0.5 = 1.3 seconds after the
// pictures are set up, before an m_waitTime of 1.5 starts the first fade-out. A shorter wait could
// have two tweens recolouring one picture at once.
constexpr float kShowAllSeconds = 0.5f;
const Color kClearWhite = Color::kWhite.WithAlpha(0);

}  // namespace

void RWSplashScreens::OnCreate() {
  ProcessBgImg(splashImage);
  StartRoutine(LoadScene(kStartupScene));
  if (engine::Scenes::CountInBuild() < 2 || levelToLoad.empty()) Log::Error("Invalid levelToLoad value.");
  imgNamelist = {"splashImage/splash", "splashImage/splash1"};
  if (rawImage) {
    cg = rawImage->GetComponent<engine::CanvasGroup>();
    vPlayer = GameObject::Create("VideoPlayer", rawImage->GetTransform())->AddComponent<engine::MoviePlayer>();
  }
  const Handle<engine::MovieClip> movie = engine::Resources::Load<engine::MovieClip>(kMovie);
  if (!movie || !vPlayer) {
    InitSplashScreens();
    return;
  }
  rawImage->GetGameObject()->SetActive(true);
  vPlayer->SetClip(movie);
  if (const auto texture = engine::Resources::Load<engine::RenderTexture>(kVideoTexture)) {
    vPlayer->targetTexture = texture;
    rawImage->SetTexture(texture);
  }
  vPlayer->onEnd.Add(Bind(this, [this] { EndReached(vPlayer); }));
  vPlayer->Play();
  ScaleRawImage();
}

// The name is taken by value: the coroutine goes on after its caller has returned, when a
// reference to a temporary string would be dead.
Routine RWSplashScreens::LoadScene(std::string sceneName) {
  co_await engine::NextFrame();
  asyncOperation = engine::Scenes::LoadAsync(std::move(sceneName), engine::SceneMode::Single);
  // Takes the flag rather than a plain false. With neither movie nor pictures, PermitActivation
  // has already run within OnCreate, when asyncOperation was still null, and only the flag carries
  // its permission here.
  asyncOperation->allowActivation = isActivationPermitted;
}

void RWSplashScreens::PermitActivation() {
  isActivationPermitted = true;
  if (asyncOperation) asyncOperation->allowActivation = true;
}

void RWSplashScreens::ProcessBgImg(Handle<engine::Image> img) {
  // The phones and the editor are fitted; the Linux build stands in for a phone. A desktop's window is left as it is.
  if (UtilNorra::IsMobilePlatform() || UtilNorra::IsEditorPlatform()) ProcessBgImg_for_android(img);
}

void RWSplashScreens::ProcessBgImg_for_android(Handle<engine::Image> img) {
  if (!img || !img->GetSprite() || !img->GetSprite()->texture) return;
  const Handle<engine::Texture> texture = img->GetSprite()->texture;
  CoverFit(img->GetRectTransform(), {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

void RWSplashScreens::ProcessBgImg_for_ios(Handle<engine::Image> img) {
  if (img && canvasRT) img->GetRectTransform()->SetSizeDelta(canvasRT->Size());
}

void RWSplashScreens::ScaleRawImage() {
  if (!rawImage || !rawImage->MainTexture()) return;
  const Handle<engine::Texture> texture = rawImage->MainTexture();
  CoverFit(rawImage->GetRectTransform(), {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())});
}

void RWSplashScreens::CoverFit(Handle<engine::RectTransform> rect, Vector2 pictureSize) const {
  // A picture without a size has no proportions: dividing by it would give the rectangle a size of no number.
  if (!canvasRT || pictureSize.x <= 0 || pictureSize.y <= 0) return;
  const Vector2 canvas = canvasRT->Size();
  // Scales the picture evenly until it covers the canvas, letting one side stick out. On a canvas
  // of 1000 by 2000, a picture of 500 by 1500 has the ratio 3 against 2 and becomes 1000 by 3000;
  // one of 750 by 1000 has about 1.33 and becomes 1500 by 2000.
  const bool isTaller = pictureSize.y / pictureSize.x > canvas.y / canvas.x;
  rect->SetSizeDelta(isTaller ? Vector2{canvas.x, pictureSize.y * canvas.x / pictureSize.x}
                              : Vector2{pictureSize.x * canvas.y / pictureSize.y, canvas.y});
}

void RWSplashScreens::EndReached(Handle<engine::MoviePlayer> /*vPlayer*/) {
  if (cg) engine::Tweens::Fade(cg, 0, kFadeInSeconds)->SetEase(easeType);
  InitSplashScreens();
}

void RWSplashScreens::InitSplashScreens() {
  // Goes through the names backwards, so that the first name is created last, lies on top and
  // takes the highest index in imgList. Fading from the end of that list then shows the pictures
  // in the order of imgNamelist.
  for (const std::string& path : std::views::reverse(imgNamelist)) {
    const Handle<engine::Sprite> sprite = engine::Resources::Load<engine::Sprite>(path);
    if (!sprite) continue;
    const Handle<GameObject> object = GameObject::Create<engine::RectTransform>("SplashSprite", canvasRT);
    object->SetName(path);
    const Handle<engine::Image> image = object->AddComponent<engine::Image>();
    image->SetSprite(sprite);
    const Handle<engine::RectTransform> rect = image->GetRectTransform();
    rect->SetAnchoredPosition({0, 0});
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetPivot({0.5f, 0.5f});
    const Handle<engine::Material> material = image->OwnMaterial();
    material->SetColor(engine::Material::kColor, material->GetColor().WithAlpha(1));
    ProcessBgImg(image);
    imgList.push_back(image);
    image->SetColor(kClearWhite);
    if (path != imgNamelist.front()) continue;
    // The top picture comes in first; then the ones beneath it are made opaque, ready for its fade-out.
    engine::Tweens::Recolor(image, Color::kWhite, kFadeInSeconds)->OnComplete(Bind(this, [this] {
      for (const Handle<engine::Image>& each : imgList) {
        if (each) engine::Tweens::Recolor(each, Color::kWhite, kShowAllSeconds);
      }
    }));
  }
  StartSplashScreens();
  // Without a picture nothing would ever let the start-up scene in.
  if (imgList.empty()) PermitActivation();
}

void RWSplashScreens::StartSplashScreens() {
  m_status = FadeStatus::FadeIn;
  timeFadingInFinished = 0;
  // With no picture this is -1, and the test of imgIndex in OnFrame keeps the empty list from
  // being read.
  imgIndex = static_cast<int>(imgList.size()) - 1;
}

void RWSplashScreens::OnFrame() {
  if (m_status == FadeStatus::None || m_status == FadeStatus::FadeFinish) return;
  timeFadingInFinished += engine::Time::Delta();
  if (m_status == FadeStatus::FadeIn && timeFadingInFinished >= m_waitTime) {
    m_status = FadeStatus::FadeOut;
  } else if (m_status == FadeStatus::FadeOut && imgIndex >= 0) {
    // Set before the call, because UpdateSplashAlpha moves on to FadeFinish for the last picture
    // and that must not be overwritten.
    m_status = FadeStatus::FadeWaiting;
    UpdateSplashAlpha(imgList[imgIndex]);
  }
}

void RWSplashScreens::UpdateSplashAlpha(Handle<engine::Image> img) {
  if (!img) return;
  if (imgIndex == 0) {
    m_status = FadeStatus::FadeFinish;
    PermitActivation();
  }
  img->SetColor(Color::kWhite);
  // The end of this tween, not OnFrame, moves on to the next picture. With two pictures and the
  // default times, the top one fades from about 1.5 to 2 seconds, and the last begins to fade at
  // about 3.5, when the start-up scene is let in.
  engine::Tweens::Recolor(img, kClearWhite, m_fadeSpeed)->OnComplete(Bind(this, [this] {
    if (imgIndex == 0) return;
    --imgIndex;
    timeFadingInFinished = 0;
    m_status = FadeStatus::FadeIn;
  }));
}

}  // namespace vorda
