/*
 * Binds the tap and the select mark once in OnReady, redraws the icon for each chapter that OnData
 * brings, and lets OnTap choose between the grid's Click and a tip.
 */
#include "features/stage/chapter_view.h"

#include "assets/pictures.h"
#include "design/stages/chapter_config.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {

void ChapterView::OnReady() {
  GridItem::OnReady();
  selectComponent = imgSelect->GetTransform();
  btn->AddClickEvent(Bind(this, &ChapterView::OnTap));
}

void ChapterView::OnData() {
  GridItem::OnData();
  if (HasData()) UtilGame::ShowImage(imgIcon, Data()->icon);
}

void ChapterView::OnTap() {
  if (Data()->IsOpen()) return Click();
  TipsToolPanel::Show(Data()->UnlockTips(), -1);
}

}  // namespace vorda
