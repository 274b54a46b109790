-- Helpers that screens and compiled code share, as the global `util`.

local util = {}

-- The buttons that leave a screen: the names that its back button, its close button and a dialog's cancel go by, and
-- a result's "Tap to continue". A button whose name others share without leaving carries a `WayOut` instead.
local WAYS_OUT = {}
for _, name in ipairs({"anyClick", "anyClickClose", "backHome", "btnBack", "btnBg", "btnBlanck", "btnClose",
                       "Btn_Back", "BtnBack", "BtnClose", "btclose", "btnCancel", "btnCancelBuy", "btnCancle",
                       "btnCloseexit", "btnCloseHeroList", "btnClosePaintingMgr", "btnCloseWeaponList", "btnDetailClose", "btnJapanCancel",
                       "btnJapanCloselinheritCode", "btnJapanRightClose", "btnJapanRightCloseFinish", "btnMask",
                       "btnMilkNo", "btnxuanrenbangzhuClose", "closeButton", "closeFavorPanel", "endclick",
                       "hidePreview", "hideProp", "JapanTipsBtnMask", "m_backBtn", "quitButton", "quitPanelclose",
                       "xuanneizhibtnBack"}) do
  WAYS_OUT[name] = true
end

-- Panels that never count as the top panel, and yet take the back key while they stand above it: a story, whose way
-- out is its skip, and an item's tip, which a tap on its dim puts away.
local ABOVE_THE_TOP = {StoryPanel = true, CGoodItemTip = true}

-- Panels that never count as the top panel, and yet hold the back key while they are up: the word that the connection
-- is lost, both of whose answers leave for the login, and the blocker of a request on its way, which holds every tap
-- on the screens beneath it until the answer comes.
local HOLD_THE_KEY = {PlayerNetWorkPanel = true, PlayerNetWorkBusying = true}

-- Panels that show over a screen and take no taps, and so never take the back key: a battle's show panel, on which the
-- heroines appear and speak over the battle, a floating tip, which goes by itself, and a heroine's favor gain, which
-- floats up over the screen that gave it.
local SHOWS_OVER = {BattleShowPanel = true, PopTipsPanel = true, AddFavorPopPanel = true}

local function holds_the_key(ui)
  for _, open in ipairs(ui:GetActivePanels()) do
    if HOLD_THE_KEY[open:PanelName()] then return true end
  end
  return false
end

local function sorting_order(panel) return panel:Source():GetComponent("Canvas"):SortingOrder() end

--- The highest panel beneath `above` that can be seen, as those opened and hidden until they show are not.
local function shown_under(ui, above)
  local under = nil
  for _, open in ipairs(ui:GetActivePanels()) do
    local shown = open:Source():IsActiveSelf() and not open:IgnoreLayerCount()
    local beneath = shown and sorting_order(open) < sorting_order(above)
    if beneath and not (under and sorting_order(under) >= sorting_order(open)) then under = open end
  end
  return under
end

--- The panel that the back key is for: the top panel, or the one beneath it that can be seen where the top is one of
--- `SHOWS_OVER`, or else one of `ABOVE_THE_TOP` that stands higher.
local function keyed_panel(ui)
  local keyed = ui:TopPanel()
  if keyed and SHOWS_OVER[keyed:PanelName()] then keyed = shown_under(ui, keyed) end
  for _, open in ipairs(ui:GetActivePanels()) do
    local above = ABOVE_THE_TOP[open:PanelName()] and open:Source()
    if above and not (keyed and sorting_order(keyed) >= sorting_order(open)) then keyed = open end
  end
  return keyed
end

--- The back key. It presses the top panel's own way out, or else the dim around a popup, so a screen without either,
--- such as the hub, stays. A part of a screen without one, such as a tab of the card window or an activity's page,
--- leaves by the way out of the screen that holds it. A heroine's portrait whose way back is hidden stands over the
--- screen whose mode shows her, as the hot spring's leave does, and that screen's way out is pressed. A dialog that a
--- panel beneath raises over the top panel on a canvas of its own, as the dojo's chooser over the dojo's window, stands
--- above them all, and its way out is pressed first. While one of `HOLD_THE_KEY` is up, the key does nothing.
function util.back()
  local ui = vorda.CBGameUIManager.Instance()
  if holds_the_key(ui) then return end
  local panel = keyed_panel(ui)
  local raycaster = panel and panel:Source():GetComponent("GraphicRaycaster")
  if not (raycaster and raycaster:IsEnabled()) then return end

  -- From the last child to the first, so that a dialog inside the panel closes before the panel does.
  local function press(transform)
    local object = transform:GetGameObject()
    if not object:IsActiveSelf() then return false end
    local button = (WAYS_OUT[object:Name()] or object:GetComponent("WayOut")) and object:GetComponent("Button")
    if button then
      button:OnPointerClick({})
      return true
    end
    for index = transform:ChildCount() - 1, 0, -1 do
      if press(transform:Child(index)) then return true end
    end
    return false
  end

  local top = sorting_order(panel)
  local function raised(child)
    local canvas = child:GetGameObject():GetComponent("Canvas")
    return canvas and canvas:OverrideSorting() and canvas:SortingOrder() > top
  end
  for _, beneath in ipairs(ui:GetActivePanels()) do
    local root = beneath:GetRectTransform()
    for index = 0, beneath:PanelName() == panel:PanelName() and -1 or root:ChildCount() - 1 do
      if raised(root:Child(index)) and press(root:Child(index)) then return end
    end
  end

  -- A popup that a tap on its dim puts away is put away by the key too.
  local function press_dim(popup)
    local transform = popup:GetRectTransform()
    for index = 0, transform:ChildCount() - 1 do
      local object = transform:Child(index):GetGameObject()
      local button = object:Name() == "btnBlank" and object:IsActiveSelf() and object:GetComponent("Button")
      if button then
        button:OnPointerClick({})
        return true
      end
    end
    return false
  end
  while panel and not (press(panel:GetRectTransform()) or press_dim(panel)) do
    if panel:IsSubPanel() or panel.parentPanleName ~= "" then
      panel = panel.fatherPanel or ui:GetPanel(panel.parentPanleName)
    elseif panel:PanelName() == "LihuiPanel" then
      panel = ui:PanelUnder(panel)
    else
      return
    end
  end
end

--- Binds a screen's close button, along the top of the screen, to its close action.
function util.addTopBtnClick(button, action, panelName)
  if not button then return end
  button:AddClickEvent(action)
end

--- For the root of a panel's template: a tap on a button at one of the comma-separated `paths` below it closes the
--- panel. The root holds it rather than the buttons, as a panel's opening copies its dim to swallow taps meanwhile.
function util.closesOnTap(root, paths)
  local function close() vorda.CBGameUIManager.Instance():CloseWindow(root:Name()) end
  for path in paths:gmatch("[^,]+") do
    local found = root:GetTransform():Find(path)
    local button = found and found:GetGameObject():GetComponent("Button")
    if button then button.onClick:Add(close) end
  end
end

--- For a tab of a template: the page that `pageName` names, beside the tab or beside one of its parents, shows while
--- the tab is on.
function util.showsPageWhileOn(object, pageName)
  local toggle = object:GetComponent("Toggle")
  local page
  local at = object:GetTransform():Parent()
  while at and not page do
    page = at:Find(pageName)
    at = at:Parent()
  end
  if not toggle or not page then return end
  local function show() page:GetGameObject():SetActive(toggle:IsOn()) end
  toggle.onValueChanged:Add(show)
  show()
end

--- Whether a widget that the UI pool hands out may be used. One that has lost its pool mark was taken apart.
function util.checkPoolObjValid(obj)
  return obj ~= nil and obj:GetComponent("ObjPoolTag") ~= nil
end

--- A screen's resource bar: for each item id of `ids` ("4,7"), a pill with the item's icon and how many the player
--- holds. The screen calls it again whenever the list or the holdings change; pills left over are hidden.
function util.initResList(bar, ids)
  local player, root = vorda.PlayerResources.Instance(), bar:GetTransform()
  local shown = 0
  for id in string.gmatch(ids or "", "[^,]+") do
    local row = vorda.ItemConfig._():GetData(tonumber(id) or 0)
    if row then
      local name = "res" .. shown
      local found = root:Find(name)
      local pill = found and found:GetGameObject()
        or vorda.AssetBundleManager.Instance():InstantiatePrefab("kit/currency", root)
      pill:SetName(name)
      pill:SetActive(true)
      vorda.UtilGame.ShowImage(pill:FindInTree("_icon"):GetComponent("Image"), row.Icon)
      local label = pill:FindInTree("_label"):GetComponent("Text")
      label:SetText(tostring(player:GetItemCount(row.ItemID)))
      shown = shown + 1
    end
  end
  for index = shown, root:ChildCount() - 1 do root:Child(index):GetGameObject():SetActive(false) end
end

--- The view of an open panel, or of one of its views, whose object is `object`.
local function view_of(object)
  local function search(view)
    if view:Source() == object then return view end
    for _, control in ipairs(view:GetAllControls()) do
      local found = control ~= view and search(control)
      if found then return found end
    end
  end
  for _, panel in ipairs(vorda.CBGameUIManager.Instance():GetActivePanels()) do
    local found = search(panel)
    if found then return found end
  end
end

--- For a currency cell that a template holds by itself: the cell shows the item of id `itemId` ("2").
function util.showsCurrency(object, itemId)
  local cell = view_of(object)
  if cell then cell:SetData(tonumber(itemId), 0, 0) end
end

--- Opens the gift-pack screen on a sub shop of the shop's gift-pack page, over the screen that asks, as the shop is.
function util.GoGiftPack(subShop)
  local ui = vorda.CBGameUIManager.Instance()
  local top = ui:TopPanel()
  ui:OpenWindow("GiftpackPanel", top and top:PanelName() or "", false, true)
  local packs = ui:GetLuaPanel("GiftpackPanel")
  if packs then packs:ExcAction("ShowSub", {subShop}) end
end

local GACHA_ACTIVITY = 2

--- The gacha screen, on the page of the gacha that the jump's activity draws from; the first page for any other.
function util.gotoLottery(jumpID)
  local page = 0
  for _, activity in ipairs(vorda.OperationConfig._():GetDataList()) do
    local gacha = activity.OType == GACHA_ACTIVITY and activity.JumpList[1] == jumpID and activity.Param[1]
    if gacha then page = LotteryPanelLua.pageOf(gacha) or page end
  end
  vorda.LotteryPanel.lotteryOffset = page
  vorda.CBGameUIManager.Instance():OpenWindow("LotteryPanel")
end

--- The way home from wherever the player is, which a level-up that opens a function of the home base offers.
function util.forceBackHome()
  vorda.SwitchSceneHelper.Open("HonJinPanel", nil, nil, true, nil)
end

--- A tap on a skill of a card widget: the skill's detail at the level that the widget gives. The tip reads the level
--- from a card, so the player's own card of that id stands for the widget's while its skill is at that level; a card
--- the tip has no stand-in for, such as an opponent's, shows the skill at level 1.
function util.showSkillDetailByLev(cardId, skillId, level)
  local design = vorda.CardConfig._():GetData(cardId)
  local own = vorda.PlayerResources.Instance():GetCardByCardID(cardId)
  local card = own and own:GetSkillLevel(skillId) == level and own or nil
  vorda.SkillTipsPanel.Show(skillId, card, design and design.Rarity or 1)
end

-- Favor. Levels 1 to 3 are the first stage of a heroine's favor, 4 to 6 the second, 7 to 9 the third, and 10 the last.

local FAVOR_STAGE_COLOURS = {"D3C6B8", "F58FAE", "F26B55", "FFC54D"}

--- The favor stage that a level belongs to.
function util.getFavorStep(level)
  if level >= 10 then return 4 end
  return math.max(1, math.floor((level + 2) / 3))
end

--- Colours the stage badge of a favor level; `text`, when given, also takes the stage's number.
function util.showFavorLev(level, image, text)
  if not image then return end
  local stage = util.getFavorStep(level)
  image:SetColor(vorda.UtilGame.FormatColor(FAVOR_STAGE_COLOURS[stage]))
  if text and text ~= "" then text:SetText(tostring(stage)) end
end

--- The favor texts of a heroine on a favor block: her level and her progress to the next; and on the card that holds
--- the block, her name and her fatigue.
function util.showFavorInfo(block, heroID)
  local hero = block and vorda.PlayerResources.Instance():GetHero(heroID)
  if not hero then return end
  local function text(root, path, value)
    local label = root:Find(path)
    if label then label:GetGameObject():GetComponent("Text"):SetText(value) end
  end
  local favor = block:GetTransform()
  text(favor, "favorIcon/favorLevel", tostring(hero.FavorLevel))
  text(favor, "favorDetail/favorRate", hero:FavorExpProgress())
  local card = favor:Parent()
  if not card then return end
  local row = vorda.HeroConfig._():GetData(heroID)
  if row then text(card, "heroName", row.HeroName) end
  text(card, "fatigueRateText", hero.Fatigue .. "/" .. hero.FatigueMax)
  local bar = card:Find("fatigueSlider")
  if bar then
    bar:GetGameObject():GetComponent("Slider"):SetValue(hero.FatigueMax > 0 and hero.Fatigue / hero.FatigueMax or 0)
  end
end

--- After a heroine has left the spa: the card that sums up her stay, once for each stay that ended.
local lastCommit
function util.ShowCommit()
  local finish = vorda.SpaMgr.HasInstance() and vorda.SpaMgr.Instance()._finishData
  if not finish then return end
  local key = table.concat({finish.HeroID, finish.HangTime, finish.AddFavor, finish.AddFatigue}, ":")
  if key == lastCommit then return end
  lastCommit = key
  vorda.CBGameUIManager.Instance():OpenWindow("CommitPanel", false, false, nil)
end

return util
