-- The window over the dojo. A heroine is put in a free training slot from here: the chooser lists the cards of the
-- heroines who live in the home base, and a tap places the chosen one for the stay shown, which the server then
-- starts. The slots' chibis and billboards come here to end a stay; the dojo's window, Dojo1Panel, does that.
btnTrain = vorda.CBBridgeButton()
btnBlank = vorda.CBBridgeButton()
btnClose = vorda.CBBridgeButton()
btnMinus = vorda.CBBridgeButton()
btnPlus = vorda.CBBridgeButton()
cards = vorda.LuaGridForm("DojoCardRow")

local dojoWindow = "Dojo1Panel"
-- The server changes the slots under the window while it is open; the count is read again this often.
local slotsEvery = 0.5
local slotsWatch = nil
local displacedBy = nil
local stays = {}
local stay = 1

local function find(name)
  return Source:FindInTree(name)
end

local function setText(name, text)
  find(name):GetComponent("Text"):SetText(text)
end

local function dojo()
  return vorda.DojoMgr.Instance()
end

local function window()
  return vorda.CBGameUIManager.Instance():GetPanel(dojoWindow)
end

local function showSlots()
  local most = vorda.PlayerResources.Instance()._LimitData.MaxDojo
  setText("txtSlots", vorda.I18n.Instance():__("_txt_dojo_slots", {dojo():UsedSlots(), most}))
end

local function watchSlots()
  if slotsWatch then return end  -- shown again without a hide, it still reads once
  slotsWatch = vorda.TimerMgr.Instance():AddTimeTask(showSlots, slotsEvery, 0)
end

local function unwatchSlots()
  if not slotsWatch then return end
  vorda.TimerMgr.Instance():RemoveTimeTask(slotsWatch)
  slotsWatch = nil
end

local function showStay()
  local row = stays[stay]
  setText("txtCount", row and vorda.UtilNorra.TimeFormatString(row.DojoInterval, 3, 3) or "")
end

--- The cards that can train: those of heroines who live in the home base, the rarest first; a card in a slot says so.
local function trainees()
  local player = vorda.PlayerResources.Instance()
  local list = {}
  for _, card in ipairs(player:GetAllCard()) do
    local hero = player:GetHero(card.config.HeroId)
    if hero and hero.OpenHonjin then
      list[#list + 1] = {card = card, training = dojo():SlotOfCard(card.instanceID) ~= nil, choose = choose}
    end
  end
  table.sort(list, function(a, b)
    if a.card.config.Rarity ~= b.card.config.Rarity then return a.card.config.Rarity > b.card.config.Rarity end
    if a.card.config.HeroId ~= b.card.config.HeroId then return a.card.config.HeroId < b.card.config.HeroId end
    return a.card.instanceID < b.card.instanceID
  end)
  return list
end

--- Raises the chooser over the dojo's window, whose buttons would stand over its dim and its dialog; it stays under
--- the screens that open above that window.
local function raiseChooser(chooser)
  local over = window()
  if not over then return end
  local above = over:baseCanvasSortingOrder() - panel:baseCanvasSortingOrder() + vorda.CBBridgePanelBase.RenderIncrease // 2
  vorda.CBGameUIManager.Instance():ResetUILayer(chooser, above)
end

local function openChooser()
  stays = vorda.DojoConfig._():GetDataList()
  if stay > #stays then stay = 1 end
  showStay()
  local chooser = find("chooser")
  chooser:SetActive(true)
  raiseChooser(chooser)
  cards:SetDatas(trainees(), -1)
end

local function closeChooser()
  find("chooser"):SetActive(false)
end

--- Places the card for the stay shown. The dojo refuses a heroine who trains already, and a full dojo takes no one.
function choose(card)
  local row = stays[stay]
  if not row then return end
  dojo():Hang(card.instanceID, row.ID, vorda.CardHangOP.HangOP_Ready, 0)
  showSlots()
  if dojo():SlotOfCard(card.instanceID) then closeChooser() end
end

--- A screen of the dojo window's layer closes that window as it opens over the dojo, as a heroine's growth tree does.
--- The screens open as the window closed are noted; once they have all closed, the window comes back with its ways.
--- The pool, which takes the window's place, leads back to it itself.
local function noteDisplacement(event)
  if event.Body ~= dojoWindow or not Source:IsActiveSelf() then return end
  displacedBy = {}
  for _, open in ipairs(vorda.CBGameUIManager.Instance():GetActivePanels()) do
    if open:Name() ~= panel:Name() then displacedBy[#displacedBy + 1] = open:Name() end
  end
end

local function comeBack()
  if not displacedBy or window() then
    displacedBy = nil
    return
  end
  local ui = vorda.CBGameUIManager.Instance()
  for _, name in ipairs(displacedBy) do
    if ui:GetPanel(name) then return end
  end
  displacedBy = nil
  local leaving = not vorda.SwitchSceneHelper.IsDisposed() or vorda.HonJinGod.Instance():IsLoadingHonjin()
  if Source:IsActiveSelf() and not leaving and not ui:HaveFullScreenPanel() then ui:OpenWindow(dojoWindow) end
end

local function onPanelClosed(event)
  comeBack()
  noteDisplacement(event)
end

function OnReady()
  vorda.WorldEvent.RegisterEvent("CLOSE_PANEL_EVENT", onPanelClosed)
  btnTrain:AddClickEvent(openChooser)
  btnBlank:AddClickEvent(closeChooser)
  btnClose:AddClickEvent(closeChooser)
  btnMinus:AddClickEvent(function()
    stay = stay > 1 and stay - 1 or #stays
    showStay()
  end)
  btnPlus:AddClickEvent(function()
    stay = stay < #stays and stay + 1 or 1
    showStay()
  end)
end

function OnShow()
  watchSlots()
  local zone = vorda.HonJinZoneConfig._():GetData(vorda.HonJinGod.Instance():CurHonJinScene())
  setText("txtZone", zone and vorda.I18n.Instance():__(zone.Title) or "")
  showSlots()
  -- Shown again under a screen opened from the dojo's window, this one leaves that window where it is.
  local ui = vorda.CBGameUIManager.Instance()
  if not ui:GetPanel(dojoWindow) then ui:OpenWindow(dojoWindow) end
end

-- The hub hides this window while the player deals with a chibi, and the dojo's window, which asks about her stay,
-- stays; it goes when this one is closed for good.
function OnHide()
  unwatchSlots()
end

-- Cleared away with the rest of the interface, it goes without a hide: it stops listening all the same.
function OnDispose()
  unwatchSlots()
  vorda.WorldEvent.UnRegisterEvent("CLOSE_PANEL_EVENT", onPanelClosed)
  vorda.CBGameUIManager.Instance():CloseWindow(dojoWindow)
end

--- The journal's count changed: the dojo's window shows it anew.
function RefreshJournal()
  local dojoPanel = window()
  if dojoPanel then dojoPanel:RefreshJournal() end
end

--- A finished stay's chibi or done button: the dojo's window collects it.
function OpenSuccess(carduid)
  local dojoPanel = window()
  if dojoPanel then dojoPanel:OpenSuccess(carduid) end
end

--- A running stay's chibi: the dojo's window asks whether to break it off.
function OpenQuitPanel(carduid)
  local dojoPanel = window()
  if dojoPanel then dojoPanel:OpenQuitPanel(carduid) end
end
