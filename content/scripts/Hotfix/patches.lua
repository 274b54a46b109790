-- The compiled methods that this version of the content replaces.

return {
  -- Lets the servers tell players of the sample content from others.
  {class = vorda.UtilForMacro, method = "GetInstallChannel", replacement = function() return "sample" end},
}
