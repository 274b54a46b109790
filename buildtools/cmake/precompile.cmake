# Precompiled headers, which every source is compiled with.

set(VORDA_PCH_INPUTS ${CMAKE_CURRENT_LIST_DIR}/pch_inputs.py)

# Precompiles `header` (a path, or a name in this folder) as pch/<name>.pch, with any further arguments as flags.
#
# A precompiled header holds the path of its checkout, which would keep checkouts from sharing compiled files. So the
# cache is given the checksum of its preprocessed text instead.
#
# The compiler refuses a precompiled header once a file that it read has another time or size than it had then. A
# system update installs headers with the times that they were packaged with, older than the precompiled header, which
# the build would never see as newer. So it notes each file's time and size as it precompiles, and before each build a
# check compares them with the files as they are now and marks the header stale when they differ.
function(vorda_precompile name header)
  get_filename_component(source ${header} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  set(pch ${PROJECT_BINARY_DIR}/pch/${name}.pch)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
  set(compile ${CMAKE_CXX_COMPILER} ${flags} ${VORDA_LANGUAGE_FLAGS} ${ARGN} -x c++-header ${source})
  set(inputs /usr/bin/python3 -B ${VORDA_PCH_INPUTS})
  add_custom_target(pch_${name}_inputs
    COMMAND ${inputs} check ${pch}.inputs ${pch}.stale
    BYPRODUCTS ${pch}.stale
    COMMENT "Checking what ${name} was precompiled from")
  add_custom_command(
    OUTPUT ${pch} ${pch}.sum
    COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${pch}.d -o ${pch}
    COMMAND ${compile} -E -P | md5sum > ${pch}.sum
    COMMAND ${inputs} note ${pch}.d ${pch}.inputs
    DEPENDS ${source} ${pch}.stale
    DEPFILE ${pch}.d
    COMMENT "Precompiling ${name}")
  add_custom_target(pch_${name} DEPENDS ${pch})
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/pch)
endfunction()

function(vorda_use_pch target name)
  set(pch ${PROJECT_BINARY_DIR}/pch/${name}.pch)
  get_target_property(sources ${target} SOURCES)
  set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${pch})
  target_compile_options(${target} PRIVATE "SHELL:-include-pch ${pch}")
  add_dependencies(${target} pch_${name})
endfunction()
