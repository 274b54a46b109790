-- A learnt recipe's card in the bag: its cell, and its details on the bag's right. The bag hands over the recipe's id
-- twice, as the entry's id and as its item.

local function recipe(id) return vorda.PlayerResources.Instance().recipeDic[id] end

local function text(root, path, value)
  local found = root:GetGameObject():FindChild(path)
  if found then found:GetComponent("Text"):SetText(value) end
end

local function show(root, path, shown)
  local found = root:GetGameObject():FindChild(path)
  if found then found:SetActive(shown) end
end

--- The cell: the recipe's icon, marked as learnt.
function OnShowItem(rt, uid, itemid, count)
  vorda.UtilNorra.DestroyAllChild(rt:GetGameObject())
  vorda.UtilGame.CreateItem(rt, itemid, count)
end

--- The details: those of the recipe's item, with the level in place of the count and the dish that it makes now.
function OnShow(rt, uid, itemid, count)
  local learnt = recipe(uid)
  local bag = vorda.CBGameUIManager.Instance():GetPanel("BackPackPanel")
  if not learnt or not bag then return end
  bag:ShowItem(vorda.PBType.PBType_1, learnt.itemConfig, count)
  bag.BtnUseGrid:SetActive(false)
  text(rt, "daoju/txtType", vorda.I18n.Instance():__("_txt_recipe_card_learnt"))
  text(rt, "daoju/txtNum", "1")
  show(rt, "daoju/lv", true)
  text(rt, "daoju/lv/txtLvValue", tostring(learnt.level))
  show(rt, "daoju/item", true)
  local dish = learnt.FoodConfig and learnt.FoodConfig:ItemConfig()
  text(rt, "daoju/item/txtDes", vorda.I18n.Instance():__("_txt_recipe_card_dish", {dish and dish:Name() or ""}))
end
