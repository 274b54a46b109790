-- The screens over the home base: the journal of what the inn has done, the welcome after an absence, the tanuki's
-- exchange and the side-story chooser.
local game = require("journey")
game.log_in("veteran")

local home = vorda.HonJinGod.Instance()
-- She was last here five hours ago, with one activity point.
home._LastOfflineTime = vorda.PlayerResources.Instance():CurServerTime() - 5 * 3600
home._LastOfflineActive = 1
vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
game.wait_panel("HonJinPanel")
game.arrive("the entry")

-- After an afternoon away the inn welcomes the player back: the time away, the activity bar rising, the slots.
game.wait_panel("HonjinWelcomePanel")
game.advance(2)
game.shot("welcome")
assert(game.text("HonjinWelcomePanel/txtprocess") == "1/2", game.text("HonjinWelcomePanel/txtprocess"))
assert(game.find("HonjinWelcomePanel/t2/finish"), "the second slot's job is done")
assert(game.find("HonjinWelcomePanel/t3/empty"), "the third slot is free")
assert(game.find("HonjinWelcomePanel/t4/unlock"), "the fourth slot is locked")
game.tap("HonjinWelcomePanel/closeButton")
game.wait_gone("HonjinWelcomePanel")
assert(vorda.HonJinGod._is_opened, "once a login")

-- The journal opens from the hub and lists the log day by day.
game.tap("HonJinPanel/btnJournal")
game.wait_panel("HonJinJournalPanel")
game.advance(0.5)
game.shot("journal")
assert(game.text("HonJinJournalPanel/activityprogress") == "4/5", game.text("HonJinJournalPanel/activityprogress"))

-- The other tabs show their pages; the log tab builds the log again.
game.tap("HonJinJournalPanel/ToggleHelp")
game.advance(0.2)
assert(game.find("HonJinJournalPanel/help"), "the help page")
assert(not game.find("HonJinJournalPanel/log"), "the log hides")
game.shot("journal_help")
game.tap("HonJinJournalPanel/ToggleLog")
game.advance(0.2)
assert(game.find("HonJinJournalPanel/log"), "the log again")

-- Resting needs full activity points.
local ui = vorda.CBGameUIManager.Instance()

--- Moves the chibi of a location so that her billboard's touch box lies right under a control.
local function stand_under(location, path)
  local chibi = vorda.IncidentMgr.Instance().dicSDAgent[location]
  local camera = vorda.HonJinManager._:ControllerCamera()
  local feet = camera:WorldToScreenPoint(chibi:GetTransform():Position())
  local control = ui:UICamera():WorldToScreenPoint(game.find(path):GetTransform():Position())
  feet.x, feet.y = control.x, control.y - 40
  chibi:GetTransform():SetPosition(camera:ScreenToWorldPoint(feet))
  game.advance(0.1)
end
game.tap("HonJinJournalPanel/draw")
game.wait_panel("TipsToolPanel")
assert(game.text("TipsToolPanel/message") == "Not enough activity points yet.")
game.tap({60, 60})
game.wait(function() return not ui:GetPanel("TipsToolPanel") end, "the toast to go")
game.tap("HonJinJournalPanel/btnBack")
game.wait_gone("HonJinJournalPanel")

-- The tanuki takes the points the player chooses with the slider, and thanks her.
ui:OpenWindow("NewbiePanel")
game.wait_panel("NewbiePanel")
game.advance(0.5)
assert(game.text("NewbiePanel/txtNowvalue") == "12")
assert(game.text("NewbiePanel/txtCostvalue") == "12", "all of them, to begin with")
game.drag("NewbiePanel/sliderInfo/_slide/_knob", {-140, 0}, 10)
local chosen = tonumber(game.text("NewbiePanel/txtCostvalue"))
assert(chosen >= 1 and chosen < 12, "fewer after the drag: " .. tostring(chosen))
assert(game.text("NewbiePanel/txtRecoveyvalue") == tostring(chosen))
game.shot("tanuki")
assert(not game.find("NewbiePanel/qipao"), "her bubble waits for her to speak")
game.tap("NewbiePanel/btnRecovey")
game.wait_for("NewbiePanel/qipao")
game.advance(1.5)
game.shot("tanuki_thanks")
game.wait_for("NewbiePanel/dlg")
assert(game.text("NewbiePanel/dlgvalue") == "+" .. chosen)
assert(vorda.PlayerResources.Instance():GetItemCount(24) == 12 - chosen, "the server took them")
game.shot("tanuki_result")
-- Shion stands right under the button: the tap that closes the screen is not hers.
stand_under(603, "NewbiePanel/btndlg")
game.tap("NewbiePanel/btndlg")
game.wait_gone("NewbiePanel")
game.advance(3)
assert(not ui:GetPanel("StoryPanel"), "Shion's story did not start")

-- On a wide screen each of them keeps its layout.
vorda.HonJinManager._:Stop(nil, false, {})
game.resize(2160, 1080)
game.advance(0.5)
local function wide(panel, setup, close)
  local opened = ui:OpenWindow(panel)
  if setup then setup(opened) end
  game.advance(1.5)
  game.shot(panel .. "_wide")
  if close then
    close()
  else
    ui:CloseWindow(panel)
  end
  game.advance(0.5)
end
wide("HonJinJournalPanel", function(journal) journal:ReFresh() end)
wide("HonjinWelcomePanel")
wide("NewbiePanel")
wide("HonjinGaidenPanel", function(chooser) chooser:RefreshAll(1, 1) end, function()
  stand_under(603, "HonjinGaidenPanel/selectdone")
  game.tap("HonjinGaidenPanel/selectdone")
  game.wait_gone("HonjinGaidenPanel")
  game.advance(3)
  assert(not ui:GetPanel("StoryPanel"), "closing the chooser over Shion does not start her story")
end)
wide("HonjinTaskPanel", function(offer) offer:Fresh(601, nil, nil) end)
wide("HonjinDelePanel", function(delegation) delegation:ShowTask(104) end)
game.resize(1334, 750)
vorda.HonJinManager._:Run(nil)
game.advance(0.5)

-- Akari's delegation: her request is taken, the screen shrinks away and her mark flies to her chibi.
local incidents = vorda.IncidentMgr.Instance()
local DELEGATION_OP = 11064
-- Refused, the request is told in a toast and its screen closes with nothing taken.
incidents:ShowHeroPainting(104, 101)
game.wait_panel("HonjinDelePanel")
game.wait(function() return not ui:GetPanel("PlayerNetWorkBusying") end, "the server to hold her location")
game.server.refuse(DELEGATION_OP, 13)
game.tap("HonjinDelePanel/btnok")
game.close_toast("You have already taken that task.")
game.server.refuse(DELEGATION_OP, nil)
assert(not ui:GetPanel("HonjinDelePanel"), "the refused request's screen closed")
assert(vorda.RedAlert._():GetHHEventCell(104).hjd.HonjinState == 0, "nothing was taken")
game.advance(0.5)
assert(incidents.dicSDAgent[603]:GetMainBT():IsRunning(), "the base runs again")
incidents:ShowHeroPainting(104, 101)
game.wait_panel("HonjinDelePanel")
game.advance(0.5)
game.shot("delegation_offer")
assert(game.text("HonjinDelePanel/taskcontent") == "Could you take this tonic recipe to Mio? She is in the garden.")
assert(not game.find("HonjinDelePanel/btngive"), "only the offer's own widgets")
game.tap("HonjinDelePanel/btnok")
game.wait_gone("HonjinDelePanel")
local akari = vorda.RedAlert._():GetHHEventCell(104)
assert(akari.hjd.HonjinState == 1, "she waits for the hand-over")

-- At Mio's the note is handed over; a done tip stands a moment and the screen closes by itself.
local delivery = ui:OpenWindow("HonjinDelePanel")
delivery:ShowGiveTask(104)
game.advance(0.5)
game.shot("delegation_give")
assert(game.text("HonjinDelePanel/isgivecontent") == "Is that from Akari? May I have it?")
game.tap("HonjinDelePanel/btngive")
game.wait_panel("HonjinDelePanel")
game.wait_for("HonjinDelePanel/donetip")
game.shot("delegation_done")
game.wait_gone("HonjinDelePanel")
assert(vorda.RedAlert._():GetHHEventCell(104).hjd.HonjinState == 2, "delivered")

-- The heroine chooser of a side story lists who could go, the rested first; a tap shows what she would gain.
-- Whoever opens it stops the home scene first; closing it lets the scene run again.
vorda.HonJinManager._:Stop(nil, false, {})
local chooser = ui:OpenWindow("HonjinGaidenPanel")
chooser:RefreshAll(1, 1)
game.advance(0.5)
game.shot("gaiden_chooser")
assert(game.text("HonjinGaidenPanel/Title") == "Sweep the Steps")
assert(not game.find("HonjinGaidenPanel/EmptyHint"), "there are heroines to choose")
local first = chooser.gridCard:GetItem(0)
assert(first, "a first cell")
game.tap(first.btnIcon:Source())
game.advance(0.2)
assert(game.text("HonjinGaidenPanel/txtActivityAdd") == "+2", game.text("HonjinGaidenPanel/txtActivityAdd"))
assert(game.text("HonjinGaidenPanel/txtFatigueCost") == "-0")
game.tap("HonjinGaidenPanel/selectdone")
game.wait_gone("HonjinGaidenPanel")
