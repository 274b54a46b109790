# The few kinds of target that the project is made of.

# The include folder of the sources that the build writes (see vorda_pushes).
set(VORDA_GENERATED ${PROJECT_BINARY_DIR}/generated)

include(${CMAKE_CURRENT_LIST_DIR}/precompile.cmake)
vorda_precompile(engine standard_headers.h)
vorda_precompile(game standard_headers.h ${VORDA_HOTFIX_FLAGS})
vorda_precompile(tables standard_headers.h -O0)
vorda_precompile(tests test_headers.h -O0 ${GMOCK_CFLAGS_OTHER})

# An object library of the sources listed after `pch`, which is engine, game or tests.
function(vorda_objects target pch)
  add_library(${target} OBJECT ${ARGN})
  target_link_libraries(${target} PUBLIC PkgConfig::CLIENT_LIBRARIES)
  vorda_use_pch(${target} ${pch})
  if(pch STREQUAL game)
    target_compile_options(${target} PRIVATE ${VORDA_HOTFIX_FLAGS})
  endif()
endfunction()

# An object library of every source below `folder`, save a main.cpp and the sub-folders listed after EXCEPT.
function(vorda_folder target folder pch)
  cmake_parse_arguments(arg "" "" EXCEPT ${ARGN})
  file(REAL_PATH ${folder} folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "^main\\.cpp$")
  foreach(excepted IN LISTS arg_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "^${excepted}/")
  endforeach()
  list(TRANSFORM sources PREPEND ${folder}/)
  vorda_objects(${target} ${pch} ${sources})
endfunction()

# An object library of the reflection tables of the headers in the folders listed after `root`, their include root.
function(vorda_reflect target root pch)
  file(GLOB generator ${PROJECT_SOURCE_DIR}/buildtools/reflect/*.py)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  list(TRANSFORM CLIENT_LIBRARIES_INCLUDE_DIRS PREPEND -isystem OUTPUT_VARIABLE library_flags)
  set(pch_file ${PROJECT_BINARY_DIR}/pch/${pch}.pch)
  file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/reflection)

  foreach(folder IN LISTS ARGN)
    string(REPLACE "/" "_" name ${folder})
    set(output ${CMAKE_CURRENT_BINARY_DIR}/reflection/${name})
    file(GLOB headers ${root}/${folder}/*.h)
    # Listed in a file as well, so that removing a header counts as a change.
    file(CONFIGURE OUTPUT ${output}.headers CONTENT "${headers}")
    add_custom_command(
      OUTPUT ${output}.cpp
      COMMAND /usr/bin/python3 -B ${PROJECT_SOURCE_DIR}/buildtools/reflect/generate.py
              --folder ${root}/${folder} --root ${root} --root ${PROJECT_SOURCE_DIR}/src --root ${VORDA_GENERATED}
              --output ${output}.cpp
              -- ${flags} -O0 ${VORDA_LANGUAGE_FLAGS} ${library_flags} -include-pch ${pch_file}
      DEPENDS ${generator} ${headers} ${output}.headers ${pch_file}
      DEPFILE ${output}.d
      COMMENT "Reflecting ${folder}")
    list(APPEND outputs ${output}.cpp)
  endforeach()

  add_library(${target} OBJECT ${outputs})
  target_include_directories(${target} PRIVATE ${root})
  target_link_libraries(${target} PUBLIC PkgConfig::CLIENT_LIBRARIES)
  target_compile_options(${target} PRIVATE -O0 -fno-access-control -fno-sanitize=undefined -w)
  vorda_use_pch(${target} ${pch})
endfunction()

# Writes the routes of kPushes and the declarations of ClientCmds' overrides (see buildtools/reflect/pushes.py), from
# the marks in `interface`, the header of IClientCmds, and the bodies of the handlers in the sources listed after it.
# They stand in `push_routes`' include folder, which a target that includes net/commands/pushes.h links.
function(vorda_pushes interface)
  set(output ${VORDA_GENERATED}/net/commands)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  list(TRANSFORM CLIENT_LIBRARIES_INCLUDE_DIRS PREPEND -isystem OUTPUT_VARIABLE library_flags)
  list(TRANSFORM ARGN PREPEND --bodies= OUTPUT_VARIABLE bodies)
  set(pch_file ${PROJECT_BINARY_DIR}/pch/tables.pch)
  add_custom_command(
    OUTPUT ${output}/push_routes.inc ${output}/client_cmds_overrides.inc
    COMMAND /usr/bin/python3 -B ${PROJECT_SOURCE_DIR}/buildtools/reflect/pushes.py
            --interface ${interface} ${bodies} --root ${PROJECT_SOURCE_DIR}/src
            --routes ${output}/push_routes.inc --overrides ${output}/client_cmds_overrides.inc
            --depfile ${CMAKE_CURRENT_BINARY_DIR}/push_routes.d
            -- ${flags} -O0 ${VORDA_LANGUAGE_FLAGS} ${library_flags} -include-pch ${pch_file}
    DEPENDS ${PROJECT_SOURCE_DIR}/buildtools/reflect/pushes.py ${PROJECT_SOURCE_DIR}/buildtools/reflect/generate.py
            ${PROJECT_SOURCE_DIR}/buildtools/reflect/declarations.py ${interface} ${ARGN} ${pch_file}
    DEPFILE ${CMAKE_CURRENT_BINARY_DIR}/push_routes.d
    COMMENT "Writing the routes of the pushes")
  add_custom_target(push_route_files DEPENDS ${output}/push_routes.inc ${output}/client_cmds_overrides.inc)
  add_dependencies(push_route_files pch_tables)
  add_library(push_routes INTERFACE)
  target_include_directories(push_routes INTERFACE ${VORDA_GENERATED})
  add_dependencies(push_routes push_route_files)
endfunction()

# A program made of `main`, the client, and any further libraries. Classes are found by name at run time, so each
# layer comes with the reflection tables of all its classes, and a program links whole layers: all of them, or with
# UP_TO those up to and including the layer of that folder (see src/CMakeLists.txt).
function(vorda_program target main)
  cmake_parse_arguments(arg "" UP_TO "" ${ARGN})
  if(arg_UP_TO)
    get_property(client GLOBAL PROPERTY VORDA_CLIENT_UP_TO_${arg_UP_TO})
    if(NOT client)
      message(FATAL_ERROR "${target}: ${arg_UP_TO} is not a layer")
    endif()
  else()
    get_property(client GLOBAL PROPERTY VORDA_CLIENT)
  endif()
  add_executable(${target} ${main})
  target_link_libraries(${target} PRIVATE ${client} ${arg_UNPARSED_ARGUMENTS})
endfunction()
