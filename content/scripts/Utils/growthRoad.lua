-- The ways along the growth road that the scripts keep: a heroine's road leads on to her tree, and a button of the
-- road's list opens the heroines' talents.

--- A heroine's road, from the road's list or from her card: her growth tree.
function util.showHeroFetter(heroID)
  local tree = vorda.CBGameUIManager.Instance():OpenWindow("GrowRoadTree")
  if tree then tree:ReLoad(heroID) end
end

--- Makes a button open the heroines' talents over the screen that it is on.
function util.openLifeSkills(button)
  button:GetComponent("Button").onClick:Add(function()
    vorda.CBGameUIManager.Instance():OpenWindow("LifeSkillPanel", "GrowRoadPanel")
  end)
end
