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

--- Whether a widget that the UI pool hands out may be used. One that has lost its pool mark was taken apart.
function util.checkPoolObjValid(obj)
  return obj ~= nil and obj:GetComponent("ObjPoolTag") ~= nil
end

--- A tap on a skill of a card widget: the skill's detail at the card's own level.
function util.showSkillDetailByLev(cardId, skillId, level)
  -- TODO(SkillTipsPanel): open the skill's detail for this card at this level.
end

return util
