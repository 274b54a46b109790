-- The hero list's three modes: the cards, the chips that make cards, and trading cards in. The panel's tabs at the
-- left switch between them; the lineup, which picks from the cards alone, has no tabs.

local HeroListPanelLua = {}

local MODES = {
  {tab = "modeTabs/tabHero", enter = function(panel) panel:onClickHero() end},
  {tab = "modeTabs/tabChip", enter = function(panel) panel:OnClickCompose() end},
  {tab = "modeTabs/tabDecompose", enter = function(panel) panel:OnClickDecompose() end},
}

local function toggle(panel, path)
  local found = panel:Source():GetTransform():Find(path)
  return found and found:GetGameObject():GetComponent("Toggle")
end

--- A locked mode says why and leaves the tabs as they were.
local function enter(panel, mode)
  mode.enter(panel)
  local entered = (mode == MODES[1]) or (mode == MODES[2] and panel:gridChip():Source():IsActiveSelf())
    or (mode == MODES[3] and vorda.HeroListPanel.isDecompose)
  if not entered then toggle(panel, MODES[1].tab):SetIsOn(true) end
end

--- What the picks trade in for, as the readouts show it: each stone's base yield with the extra that raised skills add.
local function yieldOf(panel)
  local ids, counts = {}, {}
  local stones = {
    {vorda.HeroListPanel.DecomposeItemId1, panel.num1, panel.num3},
    {vorda.HeroListPanel.DecomposeItemId2, panel.num2, panel.num4},
  }
  for _, stone in ipairs(stones) do
    local count = (tonumber(stone[2]:GetText()) or 0) + (tonumber(stone[3]:GetText()) or 0)
    if count > 0 then
      ids[#ids + 1] = stone[1]
      counts[#counts + 1] = count
    end
  end
  return vorda.UtilGame.ParseItem(ids, counts)
end

--- A card whose design asks before it is traded in is among the picks.
local function picksAsk()
  for _, card in ipairs(vorda.HeroListPanel.selectedCardList) do
    if card.config.decomposeQuery > 0 then return true end
  end
  return false
end

--- Trading in a card that asks first shows what the picks yield; its OK goes on as the panel's own button does.
local function takeOverTradeIn(panel)
  local button = panel.btnOK:Source():GetComponent("Button")
  button.onClick:Clear()
  button.onClick:Add(function()
    if not picksAsk() then return panel:OnOKDecompose() end
    vorda.DecomposeDialog.Show(yieldOf(panel), function() panel:OnOKDecompose() end)
  end)
end

--- Without the tabs the list stands in the middle, as wide as its columns, where it left their place empty on its left.
local function centreList(panel)
  local list = panel.gridCard:Source()
  local grid, area = list:GetComponent("GridFormMono"), vorda.RectTransform.Of(list)
  local half = (grid.groupSize * grid.itemWidth) / 2 + 12
  area:SetAnchorMin({x = 0.5, y = area:AnchorMin().y})
  area:SetAnchorMax({x = 0.5, y = area:AnchorMax().y})
  area:SetOffsetMin({x = -half, y = area:OffsetMin().y})
  area:SetOffsetMax({x = half, y = area:OffsetMax().y})
end

--- The chip list's way to every stack opens the compose panel over the list, which is not shown again as it closes:
--- the list's mark then follows the chips that the compose panel spent.
local function onPanelClosed(event)
  if event.Body ~= "ComposePanel" then return end
  local list = vorda.CBGameUIManager.Instance():GetPanel("HeroListPanel")
  if list then list.imgComposeRed:SetActive(vorda.PlayerResources.Instance():isComposeRed()) end
end

function HeroListPanelLua.onReady(panel)
  takeOverTradeIn(panel)
  vorda.WorldEvent.UnRegisterEvent("CLOSE_PANEL_EVENT", onPanelClosed)
  vorda.WorldEvent.RegisterEvent("CLOSE_PANEL_EVENT", onPanelClosed)
  local tabs = panel:Source():GetTransform():Find("modeTabs")
  if tabs then tabs:GetGameObject():SetActive(not vorda.HeroListPanel.isLineup) end
  if vorda.HeroListPanel.isLineup then centreList(panel) end
  for _, mode in ipairs(MODES) do
    local tab = toggle(panel, mode.tab)
    if tab then tab.onValueChanged:Add(function(on) if on then enter(panel, mode) end end) end
  end
end

--- A return to the panel keeps the mode it was left in.
function HeroListPanelLua.show(panel) end

function HeroListPanelLua.close(panel) vorda.WorldEvent.UnRegisterEvent("CLOSE_PANEL_EVENT", onPanelClosed) end

return HeroListPanelLua
