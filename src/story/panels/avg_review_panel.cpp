/*
 * Shows the story's passed lines as a list, and a single gallery picture. Each time the backlog is
 * shown, Resort fetches the lines afresh from the story panel and hands them to the grid, whose
 * TalkView rows write out speaker and text.
 */
#include "story/panels/avg_review_panel.h"

#include "assets/pictures.h"
#include "core/text/text.h"
#include "design/heroes/hero_profile_configs.h"
#include "engine/ui/widgets/button.h"
#include "story/actions/talk_action.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void AvgReviewPanel::TalkView::OnData() {
  GridItem::OnData();
  if (!HasData() || !data) return;
  roleName->SetText(CProcess::GetTalkShowName(data->character));
  // The script holds a line break as two characters, a backslash and an n; the text widget needs
  // the real one.
  txtTalk->SetText(ReplaceAll(data->content, "\\n", "\n"));
}

void AvgReviewPanel::OnReady() { CBBridgePanelBase::OnReady(); }

void AvgReviewPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  Resort();
}

void AvgReviewPanel::Resort() {
  const Handle<StoryPanel> story = CBGameUIManager::Instance()->GetPanel<StoryPanel>();
  std::vector<std::shared_ptr<TalkMeta>> lines;
  if (story) lines = story->GetPassedTalkList();
  // Counted before the list is moved into the grid, since its size can't be relied on afterwards.
  const int count = static_cast<int>(lines.size());
  // The second argument is the index of the latest line: 4 for five lines, -1 for none.
  grid->SetData(std::move(lines), count - 1);
  emptyTipsTrans->GetGameObject()->SetActive(count == 0);
}

void CgPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  if (const auto button = imgCg->GetComponent<engine::Button>()) {
    button->onClick.Add(Bind(this, [this] { Back(); }));
  }
}

int CgPanel::GetLayout() const { return 1000; }

void CgPanel::SetCg(int cgId) {
  const HeroCGConfig* cg = HeroCGConfig::_()->GetData(cgId);
  if (!cg) return;
  imgCg->SetSprite(UtilGame::LoadCG(imgCg, cg->Path));
}

}  // namespace vorda
