// The sounds that the design tables choose.
#include "core/events/event_config.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/interface/panel_configs.h"
#include "design/sound_configs.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kOpenPanel[] = "OPEN_PANEL_EVENT";
constexpr char kClosePanel[] = "CLOSE_PANEL_EVENT";
/// A button without a row of its own whose path holds one of these clicks as a back button does.
constexpr std::string_view kBackWords[] = {"Back", "Close", "Blank", "back", "close", "blank"};
constexpr char kBackButtonRow[] = "*.btnBack";

// HasInstance comes first, so Instance() is reached just when there is a PlayerResources to ask.
bool IsLoggedIn() { return PlayerResources::HasInstance() && PlayerResources::Instance()->HasLogin(); }

// A body that holds no string gives an empty name, which callers then look up like any other.
std::string BodyText(const CBEvent& e) { return e.Body.As<std::string>().value_or(""); }

}  // namespace

void SoundManager::ChangeBgmByPanel(const CBEvent& e) {
  if (!IsLoggedIn() || e.ID.empty()) return;
  const std::string panelName = BodyText(e);
  if (e.ID == kOpenPanel) {
    // HonJinPanel borrows the row of MainPanel while isMainCity() holds. A panel without a row
    // leaves the music as it is.
    const bool isMainCity = panelName == "HonJinPanel" && engine::Global<PlayerPorts>().isMainCity();
    if (const BGMConfig* row = BGMConfig::_()->GetData(isMainCity ? "MainPanel" : panelName)) PlayMusic(row->cueName);
  } else if (e.ID == kClosePanel) {
    ChangeBgmOnClose(panelName);
  }
}

void SoundManager::ChangeBgmOnClose(const std::string& panelName) {
  if (!_CurrentConfig) {
    const BGMConfig* row = BGMConfig::_()->GetData(panelName);
    // With no remembered row, the closed panel's own cue is played, provided that the manager
    // still finds the panel.
    if (row && CBGameUIManager::Instance()->GetPanel(panelName, false)) {
      PlayMusic(row->cueName);
      // Set after PlayMusic, because playing music leaves no remembered row.
      _CurrentConfig = row;
    }
    return;
  }
  // The open panel of the highest priority is heard; of equal ones, the earliest.
  const BGMConfig* winner = _CurrentConfig;
  // Starting at -1 lets a row of priority 0 win. With priorities 2, 5 and 5 the second panel wins,
  // as the third is not greater. If no active panel has a row, the winner stays the remembered one
  // and nothing changes.
  int winnerPriority = -1;
  for (const Handle<ICBPanel>& panel : CBGameUIManager::Instance()->GetActivePanels()) {
    const BGMConfig* row = panel ? BGMConfig::_()->GetData(panel->PanelName()) : nullptr;
    if (row && row->priority > winnerPriority) {
      winner = row;
      winnerPriority = row->priority;
    }
  }
  // Cues are compared, not rows, so a winner that shares the cue lets the music run on without a
  // restart.
  if (winner->cueName == _CurrentConfig->cueName) return;
  PlayMusic(winner->cueName);
  _CurrentConfig = winner;
}

void SoundManager::ButtonSfx(const CBEvent& e) {
  if (!IsLoggedIn()) return;
  const std::string path = BodyText(e);
  const ButtonConfig* row = ButtonConfig::_()->GetData(path);
  const auto isBack = [&path](std::string_view word) { return path.find(word) != std::string::npos; };
  // The match is case-sensitive and may fall anywhere in the path: "Shop/btnClose" matches through
  // "Close". A button's own row goes first.
  if (!row && std::ranges::any_of(kBackWords, isBack)) row = ButtonConfig::_()->GetData(kBackButtonRow);
  row ? PlayUISFX(row->cueName) : PlayUISFX(UI::ui_click);
}

void SoundManager::StopAll(const CBEvent& e) {
  const std::string panelName = BodyText(e);
  // The empty check keeps an event without a panel name from matching a voice line that has no
  // owner class.
  if (IsLoggedIn() && !voiceOwnerClass.empty() && voiceOwnerClass == panelName) StopVoice();
  if (!IgnorePanelConfig::_()->GetData(panelName)) StopAllAmbience(0);
}

// The row of the Normal skin names the cue sheet. The line is forced, so it can repeat at once.
float SoundManager::Recite(int cardSeriesId, const std::string& line, Handle<engine::Object> owner) {
  const CardSeriesDesign* series = CardSeriesDesign::_()->GetData(cardSeriesId, SkinType::Normal);
  return series ? Recite(series->name, line, owner, true) : 0;
}

// Goes from dialog to hero to card series, then through the overload above; a missing row at any
// step gives 0.
float SoundManager::Recite(int dialogId, Handle<engine::Object> owner) {
  const DialogConfig* dialog = DialogConfig::_()->GetData(dialogId);
  const HeroConfig* hero = dialog ? HeroConfig::_()->GetData(dialog->HeroID) : nullptr;
  return hero ? Recite(hero->origingshowcard, dialog->soundID, owner) : 0;
}

}  // namespace vorda
