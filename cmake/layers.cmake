# The program's layers, from the bottom up. Each layer is one library built
# from its homes: a folder (every .cpp in it and in its subfolders, except a
# subfolder that is another layer's home: the most specific home wins) or a
# single file of a folder, named without its extension (the file belongs to
# that layer, not to its folder's). A layer links only the layers it stands
# on, and its sources may include only headers of its own layer and of the
# layers below it (those it stands on, directly or through others), whether
# named in "..." or in <...>. A MODULE layer is loaded at run time: it is
# built as a module of its own and linked to nothing; its sources may include
# the headers of the layers it stands on (the interface they share).
# cmake/checklayers.cmake holds every #include to this table; the build and
# CTest run it.
#
# This file is read by CMakeLists.txt and, in script mode, by the check.

# An entry of a table: its name joins FLEXORO_<kind>S and each of its
# keywords becomes FLEXORO_<kind>_<name>_<keyword>.
function(flexoro_table_entry kind name options single multi)
  cmake_parse_arguments(entry "${options}" "${single}" "${multi}" ${ARGN})
  foreach(key ${options} ${single} ${multi})
    set(FLEXORO_${kind}_${name}_${key} ${entry_${key}} PARENT_SCOPE)
  endforeach()
  set(FLEXORO_${kind}S ${FLEXORO_${kind}S} ${name} PARENT_SCOPE)
endfunction()

set(FLEXORO_LAYERS)
macro(flexoro_layer name)
  flexoro_table_entry(LAYER ${name} "MODULE" "" "HOMES;STANDS_ON" ${ARGN})
endmacro()

# GUI-free floors.
flexoro_layer(platform         HOMES platform)
# Printing and the JPEG encoder (platform/printmodule.h loads it).
flexoro_layer(printmodule      MODULE HOMES printmodule STANDS_ON platform)
flexoro_layer(language         HOMES language         STANDS_ON platform)
flexoro_layer(engines          HOMES engines          STANDS_ON language)
# The statistics' data, below the program core: the card box, the answer
# counters and the rules of the statistics file's sections. The load and
# save of the statistics file (statistics/store/statfile) read the program's
# settings and are part of the program core, which loads the card box
# through them.
flexoro_layer(statistics_store HOMES statistics/store STANDS_ON language)
flexoro_layer(appcore          HOMES appcore statistics/store/statfile STANDS_ON engines statistics_store)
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
flexoro_layer(mainwindow       HOMES mainwindow
  STANDS_ON symbols_gui statistics_gui training_gui options_gui tables_gui verbfiles_gui)

# Calls upward: a hook is a callable a layer keeps and calls, installed at run
# time by a layer above it (or by the tests only, where none is named). Each
# is listed by the name the installers write - a setter that takes a callable,
# an accessor of a hooks struct or the struct itself - with the layer that
# declares it, the layers whose code it reaches (INSTALLED_BY) and those that
# read or put back what is installed (USED_BY). The check fails on a hook
# setter, hooks accessor or hooks struct missing here and on a hook named in a
# layer not listed for it. Announcements (appcore/changes.h) are not hooks.
set(FLEXORO_HOOKS)
macro(flexoro_hook name)
  flexoro_table_entry(HOOK ${name} "" "DECLARED_IN" "INSTALLED_BY;USED_BY" ${ARGN})
endmacro()

# The messages and the busy cursor (BusyCursor::setHooks) reach the windows.
flexoro_hook(setMessageHandler           DECLARED_IN platform        INSTALLED_BY platform_gui mainwindow)
flexoro_hook(setHooks                    DECLARED_IN platform        INSTALLED_BY platform_gui)
flexoro_hook(setBeforeLockHook           DECLARED_IN platform)
# The engines ask the program core for the verb file in use.
flexoro_hook(setVerbSourceProvider       DECLARED_IN engines         INSTALLED_BY appcore)
# The program core reaches the training windows, and through the main window
# the counters and the training's passive option.
flexoro_hook(setStatsModeHook            DECLARED_IN appcore         INSTALLED_BY training_gui)
flexoro_hook(TDataControllerHooks        DECLARED_IN appcore         INSTALLED_BY mainwindow)
# The training core counts answers and moves cards through the statistics.
flexoro_hook(trainingHooks               DECLARED_IN training_core   INSTALLED_BY statistics_gui)
flexoro_hook(TTrainingHooks              DECLARED_IN training_core   INSTALLED_BY statistics_gui)
flexoro_hook(setCardBoxRefreshHook       DECLARED_IN statistics_core)
# Hotkeys are registered by the symbol window.
flexoro_hook(setHotkeyRegistrar          DECLARED_IN symbols_core    INSTALLED_BY symbols_gui)
flexoro_hook(setPrintJobRunner           DECLARED_IN platform_gui)
flexoro_hook(setPrintDialogAnswer        DECLARED_IN platform_gui)
# The kit reaches the module windows and the main window.
flexoro_hook(setDialogRunner             DECLARED_IN guikit
  INSTALLED_BY statistics_gui verbfiles_gui mainwindow)
flexoro_hook(setModuleFactory            DECLARED_IN guikit
  INSTALLED_BY training_gui tables_gui verbfiles_gui mainwindow)
flexoro_hook(setPatternWindowMaker       DECLARED_IN guikit          INSTALLED_BY tables_gui)
flexoro_hook(setTipRecommendationSource  DECLARED_IN guikit          INSTALLED_BY statistics_gui USED_BY mainwindow)
flexoro_hook(setFileNameChooser          DECLARED_IN guikit          USED_BY statistics_gui)
flexoro_hook(setHtmlHelpFunction         DECLARED_IN guikit)
# A test's window manager gives the frames of the windows.
flexoro_hook(setWindowFrameSource        DECLARED_IN guikit)
# The symbol window types into the main window's field.
flexoro_hook(setSymbolReceiver           DECLARED_IN symbols_gui     INSTALLED_BY mainwindow)
flexoro_hook(setProgramStarter           DECLARED_IN mainwindow)
flexoro_hook(setSaveNameChooser          DECLARED_IN mainwindow)
# The desktop session's save request reaches the main window.
flexoro_hook(setSessionSave              DECLARED_IN mainwindow)

# Where each home belongs; a file home also by its path without extension.
foreach(_flexoro_name ${FLEXORO_LAYERS})
  foreach(_flexoro_home ${FLEXORO_LAYER_${_flexoro_name}_HOMES})
    if(IS_DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/../${_flexoro_home})
      set(FLEXORO_HOME_${_flexoro_home} ${_flexoro_name})
    else()
      set(FLEXORO_FILEHOME_${_flexoro_home} ${_flexoro_name})
    endif()
  endforeach()
endforeach()

# The layer a source file (path below the source folder) belongs to, or
# nothing: its own file home, else the nearest folder home above it.
function(flexoro_layer_of path out)
  string(REGEX REPLACE "\\.[^./]*$" "" stem "${path}")
  if(DEFINED FLEXORO_FILEHOME_${stem})
    set(${out} ${FLEXORO_FILEHOME_${stem}} PARENT_SCOPE)
    return()
  endif()
  get_filename_component(dir "${path}" DIRECTORY)
  while(NOT dir STREQUAL "")
    if(DEFINED FLEXORO_HOME_${dir})
      set(${out} ${FLEXORO_HOME_${dir}} PARENT_SCOPE)
      return()
    endif()
    get_filename_component(dir "${dir}" DIRECTORY)
  endwhile()
  set(${out} "" PARENT_SCOPE)
endfunction()

# The files of a layer below the source folder root whose names end in one of
# the extensions that follow (paths below root, sorted).
function(flexoro_layer_files root layer out)
  set(globs)
  foreach(home ${FLEXORO_LAYER_${layer}_HOMES})
    foreach(extension ${ARGN})
      if(IS_DIRECTORY ${root}/${home})
        list(APPEND globs ${root}/${home}/*.${extension})
      else()
        list(APPEND globs ${root}/${home}.${extension})
      endif()
    endforeach()
  endforeach()
  set(depends)
  if(NOT CMAKE_SCRIPT_MODE_FILE)
    set(depends CONFIGURE_DEPENDS)
  endif()
  file(GLOB_RECURSE found ${depends} RELATIVE ${root} ${globs})
  set(files)
  foreach(file ${found})
    flexoro_layer_of(${file} owner)
    if(owner STREQUAL layer)
      list(APPEND files ${file})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES files)
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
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
