-- Two ways to fit the UI to the screen, for a developer to compare with the keys K and R.
local screenAdjust = {}

local modes = {}

--- The game's own way: clear of the notch, and no wider than the limit.
function modes.adjustByScale()
  vorda.CanvasAdjust._:Adjust()
end

--- Over the whole screen, however wide it is.
function modes.adjustByAnchor()
  local manager = vorda.CBGameUIManager.Instance()
  manager:CanvasMask():SetActive(false)
  manager:RootCanvas():SetSpace(vorda.CanvasSpace.Screen)
end

function screenAdjust.adjustUI(mode) modes[mode]() end

return screenAdjust
