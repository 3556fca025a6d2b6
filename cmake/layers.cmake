# The program's layers, from the bottom up. Each layer is one library built
# from its homes: a folder (every .cpp in it) or a single file of a folder,
# named without its extension (the file belongs to that layer, not to its
# folder's). A layer links only the layers it stands on, and its sources may
# include only headers of its own layer and of the layers below it (those it
# stands on, directly or through others). cmake/checklayers.cmake holds every
# #include to this table; the build and CTest run it.
#
# This file is read by CMakeLists.txt and, in script mode, by the check.

set(FLEXORO_LAYERS)
macro(flexoro_layer name)
  cmake_parse_arguments(_flexoro_layer "" "" "HOMES;STANDS_ON" ${ARGN})
  list(APPEND FLEXORO_LAYERS ${name})
  set(FLEXORO_LAYER_${name}_HOMES ${_flexoro_layer_HOMES})
  set(FLEXORO_LAYER_${name}_STANDS_ON ${_flexoro_layer_STANDS_ON})
endmacro()

# GUI-free floors.
flexoro_layer(platform         HOMES platform)
flexoro_layer(language         HOMES language         STANDS_ON platform)
flexoro_layer(engines          HOMES engines          STANDS_ON language)
flexoro_layer(appcore          HOMES app/core         STANDS_ON engines)
flexoro_layer(symbols_core     HOMES symbols/core     STANDS_ON appcore)
flexoro_layer(statistics_core  HOMES statistics/core  STANDS_ON appcore)
flexoro_layer(training_core    HOMES training/core    STANDS_ON appcore)
flexoro_layer(options_core     HOMES options/core     STANDS_ON appcore)
flexoro_layer(tables_core      HOMES tables/core      STANDS_ON training_core)
flexoro_layer(verbfiles_core   HOMES verbfiles/core   STANDS_ON options_core statistics_core)

# Windows and dialogs.
flexoro_layer(platform_gui     HOMES platform/gui     STANDS_ON platform)
# The kit the module windows stand on.
flexoro_layer(guikit           HOMES guikit           STANDS_ON appcore platform_gui)
flexoro_layer(symbols_gui      HOMES symbols/gui      STANDS_ON symbols_core guikit)
flexoro_layer(statistics_gui   HOMES statistics/gui   STANDS_ON statistics_core training_core guikit)
flexoro_layer(training_gui     HOMES training/gui     STANDS_ON training_core symbols_gui)
flexoro_layer(options_gui      HOMES options/gui      STANDS_ON options_core symbols_gui)
flexoro_layer(tables_gui       HOMES tables/gui       STANDS_ON tables_core symbols_gui)
flexoro_layer(verbfiles_gui    HOMES verbfiles/gui    STANDS_ON verbfiles_core symbols_gui)
flexoro_layer(mainwindow       HOMES app/gui
  STANDS_ON symbols_gui statistics_gui training_gui options_gui tables_gui verbfiles_gui)

# Where each home belongs, and the file homes of each folder (a folder layer
# leaves those out).
foreach(_flexoro_name ${FLEXORO_LAYERS})
  foreach(_flexoro_home ${FLEXORO_LAYER_${_flexoro_name}_HOMES})
    set(FLEXORO_HOME_${_flexoro_home} ${_flexoro_name})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/../${_flexoro_home})
      get_filename_component(_flexoro_dir ${_flexoro_home} DIRECTORY)
      list(APPEND FLEXORO_FILEHOMES_${_flexoro_dir} ${_flexoro_home})
    endif()
  endforeach()
endforeach()

# The layer a source file (path below the source folder) belongs to, or
# nothing.
function(flexoro_layer_of path out)
  string(REGEX REPLACE "\\.[^./]*$" "" stem "${path}")
  get_filename_component(dir "${path}" DIRECTORY)
  if(DEFINED FLEXORO_HOME_${stem})
    set(${out} ${FLEXORO_HOME_${stem}} PARENT_SCOPE)
  elseif(DEFINED FLEXORO_HOME_${dir})
    set(${out} ${FLEXORO_HOME_${dir}} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

# Every layer a layer stands on, directly or through others.
function(flexoro_layers_below name out)
  set(below)
  set(todo ${FLEXORO_LAYER_${name}_STANDS_ON})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST below)
      list(APPEND below ${next})
      list(APPEND todo ${FLEXORO_LAYER_${next}_STANDS_ON})
    endif()
  endwhile()
  set(${out} ${below} PARENT_SCOPE)
endfunction()
