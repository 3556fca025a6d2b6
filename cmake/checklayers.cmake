# Fails when a source file of a layer includes a header of a layer that is
# not below it, or when a hook (a call upward installed at run time) is
# missing from the table or named in a layer not listed for it
# (cmake/layers.cmake). Run as
#   cmake -DFLEXORO_SOURCE_DIR=<source folder> -P cmake/checklayers.cmake
# An include in "..." is read from the including file's folder when the
# header is there, else from the source folder; one in <...> from the source
# folder (a header that lands in no layer, such as <QString>, is not held).

cmake_minimum_required(VERSION 3.21)
if(NOT FLEXORO_SOURCE_DIR)
  get_filename_component(FLEXORO_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/layers.cmake)

set(faults 0)
macro(fault text)
  message("${text}")
  math(EXPR faults "${faults} + 1")
endmacro()

# The path below the source folder an include names, or "" when it leads out.
function(included_path dir kind header out)
  set(path ${header})
  if(kind STREQUAL "\"")
    if(dir STREQUAL "")
      set(local ${header})
    else()
      set(local ${dir}/${header})
    endif()
    cmake_path(NORMAL_PATH local)
    if(EXISTS ${FLEXORO_SOURCE_DIR}/${local} OR NOT header MATCHES "/")
      set(path ${local})
    endif()
  endif()
  cmake_path(NORMAL_PATH path)
  if(path MATCHES "^\\.\\./" OR path STREQUAL "..")
    set(path "")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# A file's text without its // comments, and without ; [ ] (which would cut
# or bind CMake's lists).
function(read_code file out)
  file(READ ${FLEXORO_SOURCE_DIR}/${file} text)
  string(REGEX REPLACE "(\n|[ \t])//[^\n]*" "\\1" text "\n${text}")
  string(REPLACE ";" " " text "${text}")
  string(REPLACE "[" " " text "${text}")
  string(REPLACE "]" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(word "[A-Za-z_][A-Za-z0-9_]*")

# The includes, and the code of every layer's files for the hooks.
set(checked 0)
set(layered)
foreach(layer ${FLEXORO_LAYERS})
  flexoro_layers_below(${layer} below)
  flexoro_layer_files(${FLEXORO_SOURCE_DIR} ${layer} files h cpp)
  foreach(file ${files})
    math(EXPR checked "${checked} + 1")
    list(APPEND layered ${file})
    set(layer_of_${file} ${layer})
    get_filename_component(dir ${file} DIRECTORY)
    file(STRINGS ${FLEXORO_SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line ${lines})
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*(\"([^\"]*)\"|<([^>]*)>)")
        continue()
      endif()
      if(NOT CMAKE_MATCH_2 STREQUAL "")
        set(kind "\"")
        set(header ${CMAKE_MATCH_2})
        set(shown "\"${header}\"")
      else()
        set(kind "<")
        set(header ${CMAKE_MATCH_3})
        set(shown "<${header}>")
      endif()
      included_path("${dir}" ${kind} ${header} target)
      if(target STREQUAL "")
        continue()
      endif()
      flexoro_layer_of(${target} to)
      if(to AND NOT to STREQUAL layer AND NOT to IN_LIST below)
        fault("${file}: #include ${shown}: ${layer} does not stand on ${to}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(checked EQUAL 0)
  message(FATAL_ERROR "No source file found below ${FLEXORO_SOURCE_DIR}")
endif()

# Appends to the list out the name each match of pattern in code carries: the
# first group of take, matched against the match.
function(append_names code pattern take out)
  string(REGEX MATCHALL "${pattern}" found "${code}")
  set(names ${${out}})
  foreach(match ${found})
    string(REGEX REPLACE "${take}" "\\1" name "${match}")
    list(APPEND names ${name})
  endforeach()
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The callable types: aliases of std::function and of function pointers.
set(callables)
foreach(file ${layered})
  read_code(${file} code_${file})
  set(code "${code_${file}}")
  append_names("${code}" "using[ \t]+${word}[ \t\r\n]*=[ \t\r\n]*std::[a-z_]*function[ \t]*<"
               "^using[ \t]+(${word}).*" callables)
  append_names("${code}" "using[ \t]+${word}[ \t\r\n]*=[^=\n{}]*\\([ \t]*\\*[ \t]*\\)"
               "^using[ \t]+(${word}).*" callables)
  append_names("${code}" "typedef[^\n{}]*\\([ \t]*\\*[ \t]*${word}[ \t]*\\)"
               ".*\\([ \t]*\\*[ \t]*(${word})[ \t]*\\)$" callables)
  append_names("${code}" "typedef[ \t]+std::[a-z_]*function[ \t]*<[^\n]*>[ \t]*${word}"
               ".*>[ \t]*(${word})$" callables)
endforeach()
list(REMOVE_DUPLICATES callables)

# The hooks each layer declares: setters that take a callable (a member
# call on an object is no declaration), accessors returning a hooks struct,
# hooks structs.
foreach(file ${layered})
  set(code "${code_${file}}")
  set(hooks)
  string(REGEX MATCHALL "(^|[^A-Za-z0-9_.>])set[A-Z][A-Za-z0-9_]*[ \t\r\n]*\\([^)]*" found "${code}")
  foreach(match ${found})
    string(REGEX REPLACE "^[^s]?(set[A-Za-z0-9_]*)[ \t\r\n]*\\((.*)$" "\\1" name "${match}")
    string(REGEX REPLACE "^[^s]?(set[A-Za-z0-9_]*)[ \t\r\n]*\\((.*)$" "\\2" parameters "${match}")
    set(callable FALSE)
    if(parameters MATCHES "std::[a-z_]*function[ \t]*<|\\([ \t]*\\*")
      set(callable TRUE)
    else()
      string(REGEX MATCHALL "${word}" names "${parameters}")
      foreach(type ${names})
        if(type IN_LIST callables)
          set(callable TRUE)
        endif()
      endforeach()
    endif()
    if(callable)
      list(APPEND hooks ${name})
    endif()
  endforeach()
  append_names("${code}" "&[ \t]*[a-z][A-Za-z0-9_]*Hooks[ \t]*\\([ \t]*\\)" "^&[ \t]*([A-Za-z0-9_]*).*" hooks)
  append_names("${code}" "(struct|class)[ \t]+[A-Za-z0-9_]*Hooks[ \t\r\n]*[:{]" "^[a-z]+[ \t]+([A-Za-z0-9_]*).*" hooks)
  list(REMOVE_DUPLICATES hooks)
  foreach(name ${hooks})
    if(NOT name IN_LIST FLEXORO_HOOKS)
      fault("${file}: ${name} installs a call upward that cmake/layers.cmake does not list (flexoro_hook)")
    else()
      list(APPEND declared_${name} ${layer_of_${file}})
    endif()
  endforeach()
endforeach()

# Each listed hook is declared where the table says and named only by the
# layers listed for it.
foreach(name ${FLEXORO_HOOKS})
  set(home ${FLEXORO_HOOK_${name}_DECLARED_IN})
  if(NOT home IN_LIST declared_${name})
    fault("cmake/layers.cmake: hook ${name} is not declared in ${home}")
  endif()
endforeach()
string(REPLACE ";" "|" names "${FLEXORO_HOOKS}")
foreach(file ${layered})
  set(layer ${layer_of_${file}})
  set(named)
  append_names("${code_${file}}" "[^A-Za-z0-9_](${names})[^A-Za-z0-9_]" "^.(.*).$" named)
  list(REMOVE_DUPLICATES named)
  foreach(name ${named})
    if(NOT layer IN_LIST FLEXORO_HOOK_${name}_DECLARED_IN AND NOT layer IN_LIST FLEXORO_HOOK_${name}_INSTALLED_BY
       AND NOT layer IN_LIST FLEXORO_HOOK_${name}_USED_BY)
      fault("${file}: ${name}: ${layer} is not listed for this hook in cmake/layers.cmake")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "${faults} fault(s) between layers: an include that runs upward or sideways, "
                      "or a hook cmake/layers.cmake does not list for that layer")
endif()
message(STATUS "Layers: ${checked} files include only their own layer and the layers below it; "
               "every hook is listed")
