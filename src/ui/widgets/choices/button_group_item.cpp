/*
 * Draws one button of a group as selected or not. Loading finds the button and may keep its
 * present sprite as the selected look; after that the group calls `Fresh` with each change. The
 * extended item adds image pairs and labels, and records the original image colours at load so
 * that greying out can be undone.
 */
#include "ui/widgets/choices/button_group_item.h"

#include "core/objects/activation.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "ui/widgets/pointer/button_animation.h"

namespace vorda {

Handle<engine::Image> ButtonGroupItem::Face() const {
  return button ? button->TargetGraphic().As<engine::Image>() : nullptr;
}

// On loading rather than on creation, so that a screen can set up tabs that it has not shown yet.
void ButtonGroupItem::OnAfterLoad() {
  FindButton();
  // With a marker the sprite is not needed, and a sprite that was assigned is kept.
  if (!imgSelect && !sprHightLight) TakeButtonSprite();
}

void ButtonGroupItem::FindButton() { button = GetComponent<engine::Button>(); }

void ButtonGroupItem::TakeButtonSprite() {
  if (Face()) sprHightLight = Face()->GetSprite();
}

void ButtonGroupItem::Fresh(bool isSelected) {
  if (!GetGameObject()->IsActiveSelf()) return;
  if (imgSelect) return ExtentionNorra::SetActive(imgSelect, isSelected);
  // Both sprites are needed for a swap. If one is missing the item falls through to the tint,
  // white when selected.
  if (sprLowLight && sprHightLight) return Face()->SetSprite(isSelected ? sprHightLight : sprLowLight);
  Face()->SetColor(isSelected ? Color::kWhite : normal);
}

// Whether or not it has a marker.
void ButtonGroupItemEx::OnAfterLoad() {
  FindButton();
  if (!sprHightLight) TakeButtonSprite();
  _Animation = GetComponent<ButtonAnimation>();
  if (_ImageList.empty()) return;
  // Read at load, before `Disable` can paint over them. With no pairs there is nothing to read.
  _OrinSelect = _ImageList.front()._Select->GetColor();
  _OrinUnSelect = _ImageList.front()._Orin->GetColor();
}

void ButtonGroupItemEx::Fresh(bool isSelected) {
  // The base returns early for a hidden item, but the images and labels below are still brought up
  // to date.
  ButtonGroupItem::Fresh(isSelected);
  for (const subImageList& pair : _ImageList) {
    ExtentionNorra::SetActive(pair._Orin, !isSelected);
    ExtentionNorra::SetActive(pair._Select, isSelected);
  }
  for (const subTextList& label : _TextList) label._Text->SetColor(isSelected ? label._Select : label._Orin);
}

void ButtonGroupItemEx::Disable() { SetAvailable(false); }

void ButtonGroupItemEx::Enable() { SetAvailable(true); }

void ButtonGroupItemEx::SetAvailable(bool isAvailable) {
  button->SetInteractable(isAvailable);
  ExtentionNorra::SetEnable(_Animation, isAvailable);
  // Both images of a pair are recoloured, the hidden one too, so the colour is right whichever
  // `Fresh` shows next.
  for (const subImageList& pair : _ImageList) {
    pair._Orin->SetColor(isAvailable ? _OrinUnSelect : _Disable);
    pair._Select->SetColor(isAvailable ? _OrinSelect : _Disable);
  }
  for (const subTextList& label : _TextList) label._Text->SetColor(isAvailable ? label._Orin : _Disable);
}

}  // namespace vorda
