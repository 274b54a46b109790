-- What the activities and the red points show on the screens, as the global `ActivityHelper`.

local ActivityHelper = {}

--- "(61, -3, 0.0)" as a vector.
local function parse_triple(text)
  local x, y, z = text:match("%(%s*([^,]+),%s*([^,]+),%s*([^%)]+)%)")
  return {x = tonumber(x), y = tonumber(y), z = tonumber(z)}
end

--- The object at a path that starts with the name of a root, such as "GameUIRoot/HonJinPanel/btnStore".
local function find(path)
  local rootName, rest = path:match("^([^/]+)/(.+)$")
  local root = vorda.Scenes.FindObject(rootName or path)
  if not root or not rest then return root end
  local found = root:GetTransform():Find(rest)
  return found and found:GetGameObject()
end

--- Shows or hides the badge named `childName` on each place of `str`: "path;sprite;(position);(scale);Image|...".
--- A place whose object is not on screen now is passed over; its panel checks again when it opens.
function ActivityHelper.parseUIStr(str, show, childName)
  for entry in string.gmatch(str, "[^|]+") do
    local path, sprite, position, scale = entry:match("^([^;]*);([^;]*);([^;]*);([^;]*)")
    local holder = path and find(path)
    if holder then
      local badge = holder:FindChild(childName)
      if not badge and show then
        badge = vorda.AssetBundleManager.Instance():InstantiatePrefab("kit/red_dot", holder:GetTransform())
        badge:SetName(childName)
        local image = badge:GetComponent("Image")
        vorda.UtilGame.ShowImage(image, sprite)
        -- Placed from the middle of its holder, at the size of its picture.
        badge:GetComponent("RectTransform"):SetAnchors({0.5, 0.5}, {0.5, 0.5})
        image:SetNativeSize()
        badge:GetTransform():SetLocalPosition(parse_triple(position))
        badge:GetTransform():SetLocalScale(parse_triple(scale))
      end
      if badge then badge:SetActive(show) end
    end
  end
end

-- The marks that running activities put on screens: for each kind of activity, the screen and the child of it that
-- names the activity while one of that kind is open to the player. A kind whose parameter is given marks only where
-- an open activity of that kind lists the parameter.
local MARKS = {
  [4] = {panel = "BattleMapPanel", child = "activityMark"},
  [5] = {panel = "StageTipsPanel", child = "activityMark"},
  [8] = {panel = "ActivityStagePanel", child = "activityMark"},
  [12] = {panel = "HeroPropertyPanel", child = "activityMark"},
}

local function openActivity(kind, param)
  for _, activity in ipairs(vorda.PlayerResources.Instance():GetActivityByType(kind)) do
    if param == nil or param < 0 then return activity end
    for _, listed in ipairs(activity.Param) do
      if listed == param then return activity end
    end
  end
  return nil
end

local function mark(kind, param)
  local place = MARKS[kind]
  local panel = place and vorda.CBGameUIManager.Instance():GetPanel(place.panel)
  if not panel then return end
  local activity = openActivity(kind, param)
  vorda.ActivityHelper.CheckActivityText(panel:Source(), place.child, activity and activity.Name or "", activity ~= nil)
end

--- A screen has drawn what an activity of that kind may mark; kind -1 asks for every mark again.
function ActivityHelper.checkActivityShowByType(kind, param)
  if kind ~= -1 then return mark(kind, param) end
  for each in pairs(MARKS) do mark(each, -1) end
end

--- The windows of the home base's other zones, over which the hub's banner does not stand.
local ZONE_WINDOWS = {BSPanel = true, SpaPanel = true, KitchenPanel = true, DojoPanel = true}

--- A panel has opened: the marks of its screen, and over the hub and the chapter map the banner carousel, which goes
--- when another zone's window opens.
function ActivityHelper.checkActivityByPanelName(name)
  for kind, place in pairs(MARKS) do
    if place.panel == name then mark(kind, -1) end
  end
  if name == "HonJinPanel" and vorda.OperationShowConfig.ShowActivity() then
    vorda.CBGameUIManager.Instance():OpenWindow("BannerPanel", false)
  elseif ZONE_WINDOWS[name] then
    vorda.CBGameUIManager.Instance():CloseWindow("BannerPanel")
  end
end

--- The chapter map shows a chapter, or its list: the drop groups of that chapter that a running activity raises.
function ActivityHelper.CheckActivityChapterShowByType(chapter, hard, show)
  local panel = vorda.CBGameUIManager.Instance():GetPanel("BattleMapPanel")
  if not panel then return end
  local group = chapter and vorda.OperationDropGroup._():GetDataID(chapter.id) or 0
  local activity = show and group ~= 0 and openActivity(8, group) or nil
  vorda.ActivityHelper.CheckActivityText(panel:Source(), "activityMark", activity and activity.Name or "", activity ~= nil)
end

--- The running activities have changed: the hub's entry and every mark.
function ActivityHelper.checkActivityChange()
  local hub = vorda.CBGameUIManager.Instance():GetLuaPanel("HonJinPanel")
  if hub then hub:ExcAction("RefreshActivity") end
  ActivityHelper.checkActivityShowByType(-1, -1)
end

return ActivityHelper
