-- The ways between the collection's screens that scripts open: a heroine's profile is her card book, from which
-- her bonds and her heart open; the compose screen presents the card made last, whose heroine may then take a
-- follow position. Compiled screens reach these through `util`.

local IllustratedFavorPanelLua = {}

local function ui() return vorda.CBGameUIManager.Instance() end

--- Opens a panel over the one that asks, leaving that one open beneath it.
local function openOver(name)
  return ui():OpenWindow(name, false)
end

local function onTap(object, action)
  local button = object and object:GetComponent("Button")
  if not button then return end
  button.onClick:Clear()
  button.onClick:Add(action)
end

local function part(panel, path)
  local found = panel:Source():GetTransform():Find(path)
  return found and found:GetGameObject()
end

--- For a button of a template: its tap opens the panel that `panelName` names.
function util.opensOnTap(object, panelName)
  onTap(object, function() openOver(panelName) end)
end

--- Asks whose follow position a heroine who may follow, and follows nobody yet, should take. Each position offers
--- the heroine standing in it, or an empty place; the player's pick sends her there.
function util.offerFollow(heroID)
  local hero = vorda.PlayerResources.Instance():GetHero(heroID)
  local fans = vorda.FansMgr._()
  if not hero or not hero.UnlockFollow or fans:IsContain(heroID) or #fans:GetHeros() == 0 then return end
  local choice = openOver("FansPanel")
  if not choice then return end
  local standing = {}
  for _, slot in ipairs(fans:GetHeros()) do standing[#standing + 1] = slot.HeroID end
  choice.Heros = standing
  choice:NewHero(heroID, function(picked)
    for pos, id in ipairs(standing) do
      if picked >= 0 and id == picked then return fans:ChangeFan(pos - 1, heroID) end
    end
  end)
end

--- For a button of the compose screen: its tap presents the card composed last, if there is one; once it is seen,
--- her heroine is offered a follow position.
function util.showComposedCard(object)
  onTap(object, function()
    local card = vorda.ComposeDisplay.card
    if not card then return end
    vorda.ComposeDisplay.CheckNewCard(card.config.CardId)
    local display = openOver("ComposeDisplay")
    local heroID = card.config.HeroId
    if display then display:SetCloseCallback(function() util.offerFollow(heroID) end) end
  end)
end

--- A heroine's bonds with the others. Her road, which `util.showHeroFetter` opens, is the growth road's.
function util.showHeroBonds(heroID)
  local panel = openOver("HeroRelationPanel")
  if panel then panel:Fresh(heroID) end
end

--- What her heart holds, level by level of her favor.
function util.showHeroFavor(heroID)
  local panel = openOver("IllustratedFavorPanel")
  if panel then panel:showFavorDetail(heroID) end
end

--- The profile of the heroine of a card series: her card book. A filler card of the handbook has no series.
function util.showHeroProfile(seriesID)
  local series = seriesID ~= 0 and vorda.CardSeriesDesign._():GetData(seriesID, vorda.SkinType.Normal)
  if not series then return end
  local heroID = series.HeroId
  local book = openOver("HeroCardBookPanel")
  if not book then return end
  book:SetData(heroID)
  onTap(part(book, "pages/btnRelations"), function() util.showHeroBonds(heroID) end)
  onTap(part(book, "pages/btnFavorPage"), function() util.showHeroFavor(heroID) end)
end

--- The favor page is titled with her name once its list is filled.
function IllustratedFavorPanelLua.start(panel, heroID)
  local hero = vorda.HeroConfig._():GetData(heroID)
  -- The window's title is named by its text.
  local title = part(panel, "_txt_handbook_favor_title")
  if hero and title then
    local text = vorda.I18n.Instance():__("_txt_favor_page_of"):gsub("{0}", function() return hero.HeroName end)
    title:GetComponent("Text"):SetText(text)
  end
end

return IllustratedFavorPanelLua
