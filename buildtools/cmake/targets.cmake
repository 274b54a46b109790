# The few kinds of target that the project is made of.

# Precompiles buildtools/cmake/<header> as pch/<name>.pch, with any further arguments as flags.
#
# A precompiled header holds the path of its checkout, which would keep checkouts from sharing compiled files. So the
# cache is given the checksum of its preprocessed text instead.
function(vorda_precompile name header)
  set(source ${PROJECT_SOURCE_DIR}/buildtools/cmake/${header})
  set(pch ${PROJECT_BINARY_DIR}/pch/${name}.pch)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  set(compile ${CMAKE_CXX_COMPILER} ${flags} ${VORDA_LANGUAGE_FLAGS} ${ARGN} -x c++-header ${source})
  add_custom_command(
    OUTPUT ${pch} ${pch}.sum
    COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${pch}.d -o ${pch}
    COMMAND ${compile} -E -P | md5sum > ${pch}.sum
    DEPENDS ${source}
    DEPFILE ${pch}.d
    COMMENT "Precompiling ${name}")
  add_custom_target(pch_${name} DEPENDS ${pch})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/pch)
endfunction()

vorda_precompile(engine standard_headers.h)
vorda_precompile(game standard_headers.h ${VORDA_HOTFIX_FLAGS})
vorda_precompile(tests test_headers.h -O0 ${GMOCK_CFLAGS_OTHER})

function(vorda_use_pch target name)
  set(pch ${PROJECT_BINARY_DIR}/pch/${name}.pch)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
  add_dependencies(${target} pch_${name})
endfunction()

# An object library of every source below `folder`, save a main.cpp. `pch` is engine, game or tests.
function(vorda_folder target folder pch)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} OBJECT ${sources})
  target_link_libraries(${target} PUBLIC PkgConfig::CLIENT_LIBRARIES)
  vorda_use_pch(${target} ${pch})
  if(pch STREQUAL game)
    target_compile_options(${target} PRIVATE ${VORDA_HOTFIX_FLAGS})
  endif()
endfunction()

# A program made of `main`, the whole client, and any further libraries. Classes are found by name at run time, so
# the client is always linked whole.
function(vorda_program target main)
  get_property(client GLOBAL PROPERTY VORDA_CLIENT)
  add_executable(${target} ${main})
  target_link_libraries(${target} PRIVATE ${client} ${ARGN})
endfunction()
