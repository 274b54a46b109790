-- After a battle: a heroine of the team has grown fonder of the player. It shows the first rise of the result.
layOut = 3

btnBlank = vorda.CBBridgeButton()

local function find(name)
  return Source:FindInTree(name)
end

function OnReady()
  btnBlank:AddClickEvent(function() Close() end)
end

--- `result` is the battle's whole result record.
function Setup(result)
  for _, favor in ipairs(result.Favors) do
    if favor.OldLevel < favor.NewLevel then
      local hero = vorda.PlayerResources.Instance():GetHero(favor.HeroID)
      local name = hero and hero.Config and hero.Config.HeroName or ""
      local text = vorda.I18n.Instance():__("_txt_favor_rose"):gsub("{0}", name):gsub("{1}", favor.NewLevel)
      find("txtNotice"):GetComponent("Text"):SetText(text)
      return
    end
  end
end
