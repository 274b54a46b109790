// The zoom of the home base's camera into the spa: the layers it leaves out, and which zoom ends call back.
#include "features/spa/spa_camera.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "support/bundles.h"
#include "support/frames.h"

namespace vorda {
namespace {

constexpr uint32_t kDefaultLayer = 1u;
constexpr uint32_t kLaterLayer = 1u << 9;

class SpaZoom : public testing::Test {
 protected:
  SpaZoom() {
    test::StartBundles();
    zoom = GameObject::Create("hub")->AddComponent<SpaCamera>();
    zoom->_Camera = GameObject::Create("camera")->AddComponent<engine::Camera>();
    zoom->_Camera->cullingMask.bits = kDefaultLayer | 1u << 5;
    zoom->_LookAt = GameObject::Create("target")->GetTransform();
    zoom->SPA_IN = 2;
    test::StepFrames();
  }

  /// Puts the camera where the zoom-in's target is, as the camera's follow would, and lets the zoom see it.
  void Arrive() {
    test::StepFrames(2);
    zoom->_Camera->GetTransform()->SetLocalPosition(zoom->_LookAt->LocalPosition());
    test::StepFrames(2);
  }

  Handle<SpaCamera> zoom;
  int ended = 0;
  Action<bool> count = [this](bool) { ++ended; };
};

TEST_F(SpaZoom, TheZoomInLeavesTheDefaultLayerOutOfTheMaskThatTheCameraHasThen) {
  zoom->_Camera->cullingMask.bits |= kLaterLayer;
  zoom->EnableSpa(true, count);
  EXPECT_EQ(zoom->_Camera->cullingMask.bits, 1u << 5 | kLaterLayer);
  zoom->EnableSpa(false, nullptr);
  EXPECT_EQ(zoom->_Camera->cullingMask.bits, kDefaultLayer | 1u << 5) << "the mask of the start comes back";
}

TEST_F(SpaZoom, ASecondZoomInBeforeAZoomOutStartsNoneEvenOnceTheFirstHasEnded) {
  zoom->EnableSpa(true, count);
  Arrive();
  EXPECT_EQ(ended, 1);
  zoom->EnableSpa(true, count);
  Arrive();
  EXPECT_EQ(ended, 1);

  zoom->EnableSpa(false, nullptr);
  test::StepFrames(4);
  zoom->EnableSpa(true, count);
  Arrive();
  EXPECT_EQ(ended, 2) << "after a zoom-out, a zoom-in runs again";
}

}  // namespace
}  // namespace vorda
