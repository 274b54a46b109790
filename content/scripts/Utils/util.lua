-- Helpers that screens and compiled code share, as the global `util`.

local util = {}

local WAYS_OUT = {btnBack = true, btnClose = true}

--- The back key. It presses the top panel's own way out, so a screen without one, such as the hub, stays.
function util.back()
  local panel = vorda.CBGameUIManager.Instance():TopPanel()
  local raycaster = panel and panel:Source():GetComponent("GraphicRaycaster")
  if not (raycaster and raycaster:IsEnabled()) then return end

  -- From the last child to the first, so that a dialog inside the panel closes before the panel does.
  local function press(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveSelf() then return false end
    local button = WAYS_OUT[object:Name()] and object:GetComponent("Button")
    if button then
      button:OnPointerClick({})
      return true
    end
    for index = transform:ChildCount() - 1, 0, -1 do
      if press(transform:Child(index)) then return true end
    end
    return false
  end
  press(panel:GetRectTransform())
end

return util
