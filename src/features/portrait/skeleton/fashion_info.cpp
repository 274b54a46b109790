/*
 * Translates between the clothes and slot enums and the names in skeleton data, and finds which
 * skin lists a given attachment. The translations are static and need no setup, while the skin
 * lookup reads a table that is filled at the first frame and answers `Null` before then.
 */
#include "features/portrait/skeleton/fashion_info.h"

#include <stdexcept>

namespace vorda {
namespace {

constexpr char kWeaponAttachment[] = "Weapon/Weapon_dao";

[[noreturn]] void NotFound(const char* argument, int value, const char* message) {
  throw std::out_of_range(std::string(argument) + " (" + std::to_string(value) + "):" + message);
}

}  // namespace

void FashionInfo::InitSkinData() {
  _skinContainAttachments[ESkin::Clothes_A] = {kWeaponAttachment};
  _skinContainAttachments[ESkin::Clothes_B] = {kWeaponAttachment};
}

std::string FashionInfo::MappingESlot2Name(ESlot eSlot) {
  if (eSlot == ESlot::Weapon) return kWeaponSlot;
  NotFound("attachment", static_cast<int>(eSlot), " target not found");
}

std::string FashionInfo::MappingEskin2Name(ESkin eSkin) {
  switch (eSkin) {
    case ESkin::Clothes_B: return kClothesB;
    case ESkin::Clothes_A: return kClothesA;
    default: NotFound("eSkin", static_cast<int>(eSkin), "The Skin Cannot Found in Character's Spine");
  }
}

ESlot FashionInfo::MappingName2ESlot(const std::string& slotName) {
  return slotName == kWeaponSlot ? ESlot::Weapon : ESlot::Null;
}

// The map is walked in enum order, so an attachment listed under both skins, as
// "Weapon/Weapon_dao" is after `InitSkinData`, gives `Clothes_A` (101) and not `Clothes_B` (102).
ESkin FashionInfo::GetSkinByAttachment(const std::string& attachmentName) const {
  for (const auto& [skin, attachments] : _skinContainAttachments) {
    if (std::ranges::find(attachments, attachmentName) != attachments.end()) return skin;
  }
  return ESkin::Null;
}

}  // namespace vorda
