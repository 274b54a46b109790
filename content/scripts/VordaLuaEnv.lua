-- The life of the script environment, which outlasts a return to the login.

local standardModules = {}

local environment = {}

--- Once in the life of the process, before any other script.
function environment.InitVordaLuaEnv()
  for name in pairs(package.loaded) do standardModules[name] = true end
end

--- At every start-up. An update may have brought new scripts, so the old modules are forgotten.
function environment.CleanVordaLuaEnv()
  for name in pairs(package.loaded) do
    if not standardModules[name] then package.loaded[name] = nil end
  end
end

return environment
