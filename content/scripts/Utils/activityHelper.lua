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

return ActivityHelper
