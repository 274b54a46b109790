-- The script that the developer's bundle check loads, and whose `test` it calls.
function test()
  print("TestAB test")
end
