#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace vorda {

/// The clothes skins that a heroine's chibi has.
enum class ESkin : int { Null = 100, Clothes_A = 101, Clothes_B = 102 };

/// The slots of a chibi whose attachment the game chooses.
enum class ESlot : int { Null = 200, Weapon = 201 };

/// The names that chibi skeletons use for their clothes skins and chosen slots.
class FashionInfo : public engine::Component {
 public:
  static constexpr char kWeaponSlot[] = "Weapon/Weapon";
  static constexpr char kClothesA[] = "Clothes_A";
  static constexpr char kClothesB[] = "Clothes_B";

  void InitSkinData();

  /// These throw std::out_of_range for a value without a name.
  static std::string MappingESlot2Name(ESlot eSlot);
  static std::string MappingEskin2Name(ESkin eSkin);
  /// `Null` for every name but the weapon slot's.
  static ESlot MappingName2ESlot(const std::string& slotName);

  /// The first skin that lists the attachment, or `Null`.
  ESkin GetSkinByAttachment(const std::string& attachmentName) const;

 protected:
  void OnCreate() override { OnAwake(); }
  void OnFirstFrame() override { OnStart(); }
  void OnFrame() override { OnUpdate(); }

  virtual void OnAwake() {}
  virtual void OnUpdate() {}
  virtual void OnStart() { InitSkinData(); }

  std::map<ESkin, std::vector<std::string>> _skinContainAttachments;
};

}  // namespace vorda
