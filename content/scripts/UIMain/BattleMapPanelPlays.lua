-- The chapter map's further ways in, beside the far shore: the forge's weapon stages and the festival's stages. The
-- map calls RefreshPlays each time it opens, so each button is given its one action anew.

local FORGE_CHAPTER = 40001

local ways = {
  {button = "btnForge", open = function()
    vorda.PlayWeaponPanel.chapter = vorda.ChapterConfig._():GetData(FORGE_CHAPTER)
    vorda.CBGameUIManager.Instance():OpenWindow("PlayWeaponPanel", "BattleMapPanel", false, true)
  end},
  {button = "btnFestival", open = function()
    vorda.CBGameUIManager.Instance():OpenWindow("ActivityStagePanel", "BattleMapPanel", false, true)
  end},
}

function RefreshPlays(map, entries)
  for _, way in ipairs(ways) do
    local found = entries:Find(way.button)
    if found then
      local button = found:GetGameObject():GetComponent("Button")
      button.onClick:Clear()
      button.onClick:Add(way.open)
    end
  end
end
