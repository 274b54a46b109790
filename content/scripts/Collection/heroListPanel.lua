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

function HeroListPanelLua.onReady(panel)
  local tabs = panel:Source():GetTransform():Find("modeTabs")
  if tabs then tabs:GetGameObject():SetActive(not vorda.HeroListPanel.isLineup) end
  for _, mode in ipairs(MODES) do
    local tab = toggle(panel, mode.tab)
    if tab then tab.onValueChanged:Add(function(on) if on then enter(panel, mode) end end) end
  end
end

--- A return to the panel keeps the mode it was left in.
function HeroListPanelLua.show(panel) end

function HeroListPanelLua.close(panel) end

return HeroListPanelLua
