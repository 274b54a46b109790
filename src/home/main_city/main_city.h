#pragma once

#include <string>
#include <string_view>

#include "core/singleton/singleton_mono.h"
#include "engine/object/action.h"

namespace engine {
class Camera;
}  // namespace engine

namespace vorda {

/// The player's room in the main city, shown over the home base: its day or night background, the parking of the home
/// base's objects while it is up, and a slight parallax of the near camera that follows the tilt of the device.
class MainCity : public SingletonMono<MainCity> {
 public:
  static constexpr std::string_view HonjinBackupRootNameMainCity = "honjinBackupRootMainCity";

  /// Whether a root of the home base serves every scene, so that hiding the home base leaves it where it is: the UI,
  /// the effect pool and the frame-rate viewer.
  static bool StaysUp(const GameObject& object);

  /// Maps an input range onto an output range, and smooths the output per read.
  struct ClampInputRange {
    float Input() const { return input; }
    void SetInput(float value);
    float Output();
    float LerpOutput();
    void SetLerpOutput(float value) { lerpValue = value; }

    float origin = 0;
    float minimum = -1;
    float maximum = 1;
    float minInput = -1;
    float maxInput = 1;
    /// An input change below this keeps the previous output.
    float minStep = 0.01f;
    float originInput = 0;
    float lerpTime = 0.3f;
    float input = 0;
    float preInput = 0;
    float nextOutput = 0;
    float lerpValue = 0;
  };

  /// The room of this time of day, with the home base parked behind it.
  void ShowMainCity();
  void ToggleDayNight();
  /// The room of background `id` (0: the player's) at that time of day; unchanged unless forced or the time differs.
  void ShowNight(bool tmpNight, bool bForce, int id);
  void ShowPreview(int id);
  /// Closes the door, swaps the room for the player's background, and opens the door again.
  void BeginChangeHouseBG();
  void OnAfterDoorClosed();

  /// A panel that a finished battle leaves, to be opened where its way back ends.
  static inline std::string willOpenWindowName;
  /// Where the home base's roots are parked while the main city is up.
  static inline Handle<GameObject> honjinBackupRootObj;
  /// Opens the panel left in `willOpenWindowName`, once: the start-up does, and so does the end of a way back.
  static void OpenWillOpenWindow();
  static void PushHonjinGameObject(bool switchToMainCity);
  static void PopHonjinGameObject(Action<> popOverCallback, bool switchToMainCity);
  static void OpenHonJinAndHideMainCity();
  /// Opens or closes a list of buttons drawn by a skeleton, with its "open" or "close" animation.
  static void PlaySpineBtnList(Handle<GameObject> go, bool isOpen);

  Handle<engine::Camera> near;
  Handle<engine::Camera> Middle;
  Handle<engine::Camera> far;
  ClampInputRange clampMoveX;
  ClampInputRange clampMoveY;
  ClampInputRange clampAngleX;
  ClampInputRange clampAngleY;
  int dayBegin = 6;
  int dayEnd = 18;
  bool isMobilePlatform = false;
  TRANSIENT bool isNight = false;
  bool isGyro = true;
  TRANSIENT Handle<GameObject> m_roomObj;

 protected:
  void OnAwake() override;
  void OnFrame() override;

 private:
  void Tilt();
};

}  // namespace vorda
