# Runs the layer check (cmake/checklayers.cmake) on a copy of the source tree
# with files planted in it, and fails when the check does not answer as it
# should. Run as
#   cmake -DFLEXORO_SOURCE_DIR=<source folder> -DWORK_DIR=<scratch folder>
#         -DCASE=<case> [-DGENERATOR=<cmake generator>] -P tests/layers/planted.cmake
# Cases:
#   angle      an upward include written in <...>
#   subfolder  an upward include from a new subfolder of a layer's folder
#   fine       a file in a new subfolder that includes only what it may: the
#              check passes and the build takes it into its folder's layer
#   hooks      hooks missing from the table or installed by an unlisted layer

cmake_minimum_required(VERSION 3.21)
foreach(required FLEXORO_SOURCE_DIR WORK_DIR CASE)
  if(NOT ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()

set(tree ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${tree})
file(GLOB entries RELATIVE ${FLEXORO_SOURCE_DIR} ${FLEXORO_SOURCE_DIR}/*)
foreach(entry ${entries})
  # The copy needs the sources and what configures them, not the tests, help
  # pages, data or builds.
  if(entry MATCHES "^(\\..*|build.*|tests|bench|help|data)$")
    continue()
  endif()
  file(COPY ${FLEXORO_SOURCE_DIR}/${entry} DESTINATION ${tree})
endforeach()

# Runs the check on the tree with one file planted (path below the tree,
# its text), and fails unless it passes (expected "passes") or fails naming
# what matches the regular expression expected.
function(check_planted path text expected)
  file(WRITE ${tree}/${path} "${text}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DFLEXORO_SOURCE_DIR=${tree} -P ${tree}/cmake/checklayers.cmake
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  file(REMOVE ${tree}/${path})
  if(expected STREQUAL "passes")
    if(NOT result EQUAL 0)
      message(FATAL_ERROR "The check refuses ${path}, which includes only what it may:\n${output}")
    endif()
  elseif(result EQUAL 0)
    message(FATAL_ERROR "The check passes ${path}, which it should refuse:\n${output}")
  elseif(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "The check refuses ${path}, but not for \"${expected}\":\n${output}")
  endif()
endfunction()

if(CASE STREQUAL "angle")
  check_planted(engines/planted.cpp [=[
#include "engines/langmodule.h"
#include <mainwindow/mainwindow.h>
]=] "engines/planted.cpp: #include <mainwindow/mainwindow.h>: engines does not stand on mainwindow")
  check_planted(statistics/core/planted.h [=[
#pragma once
#include <QString>
#include <training/core/../gui/trainingframe.h>
]=] "statistics/core/planted.h: #include <training/core/../gui/trainingframe.h>: statistics_core does not stand on training_gui")

elseif(CASE STREQUAL "subfolder")
  check_planted(engines/detail/planted.h [=[
#pragma once
#include "mainwindow/mainwindow.h"
]=] "engines/detail/planted.h: #include \"mainwindow/mainwindow.h\": engines does not stand on mainwindow")
  # A header named from the file's folder is read from there.
  check_planted(options/core/detail/planted.cpp [=[
#include "../../gui/formoptions.h"
]=] "options/core/detail/planted.cpp: #include \"../../gui/formoptions.h\": options_core does not stand on options_gui")
  check_planted(platform/detail/deeper/planted.cpp [=[
#include "language/languages.h"
]=] "platform/detail/deeper/planted.cpp: #include \"language/languages.h\": platform does not stand on language")
  # The most specific home wins: a subfolder that is another layer's home
  # stays that layer's.
  check_planted(platform/gui/detail/planted.cpp [=[
#include "platform/gui/printjob.h"
#include "guikit/mainservices.h"
]=] "platform/gui/detail/planted.cpp: #include \"guikit/mainservices.h\": platform_gui does not stand on guikit")

elseif(CASE STREQUAL "fine")
  set(fine [=[
#include "detail/planted.h"
#include "engines/langmodule.h"
#include "planted.h"
#include <QString>
#include <language/languages.h>
int plantedInASubfolder() { return 1; }
]=])
  file(WRITE ${tree}/engines/detail/planted.h "#pragma once\n#include \"language/languages.h\"\n")
  check_planted(engines/detail/planted.cpp "${fine}" "passes")
  file(WRITE ${tree}/engines/detail/planted.cpp "${fine}")
  if(NOT GENERATOR)
    set(GENERATOR Ninja)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/build -G ${GENERATOR}
            -DFLEXORO_TESTS=OFF -DFLEXORO_BENCH=OFF -DCMAKE_EXPORT_COMPILE_COMMANDS=ON
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "The copy does not configure:\n${output}")
  endif()
  file(READ ${WORK_DIR}/build/compile_commands.json commands)
  if(NOT commands MATCHES "flexoro_engines\\.dir/engines/detail/planted\\.cpp\\.o")
    message(FATAL_ERROR "engines/detail/planted.cpp is not built into the engines' library")
  endif()
  # A subfolder that is another layer's home stays out of the folder's layer.
  if(commands MATCHES "flexoro_platform\\.dir/platform/gui/")
    message(FATAL_ERROR "platform/gui is built into the platform's library")
  endif()

elseif(CASE STREQUAL "hooks")
  # Setters of a callable, by std::function, by an alias and by a function
  # pointer, and a hooks struct with its accessor.
  check_planted(engines/planted.h [=[
#pragma once
#include <functional>
void setPlantedHook(std::function<void()> hook);
]=] "engines/planted.h: setPlantedHook installs a call upward that cmake/layers.cmake does not list")
  check_planted(engines/detail/planted.h [=[
#pragma once
#include <functional>
using PlantedNotifier = std::function<void(int)>;
PlantedNotifier setPlantedNotifier(PlantedNotifier notifier);
]=] "engines/detail/planted.h: setPlantedNotifier installs a call upward")
  check_planted(appcore/planted.cpp [=[
static void (*planted)(int) = nullptr;
void setPlantedProvider(void (*provider)(int)) { planted = provider; }
]=] "appcore/planted.cpp: setPlantedProvider installs a call upward")
  set(hooks_struct [=[
#pragma once
#include <functional>
struct TPlantedHooks {
    std::function<void()> done;
};
]=])
  check_planted(training/core/planted.h "${hooks_struct}" "training/core/planted.h: TPlantedHooks installs a call upward")
  check_planted(training/core/planted.h "${hooks_struct}TPlantedHooks& plantedHooks();\n"
                "training/core/planted.h: plantedHooks installs a call upward")
  # A listed hook installed from a layer not listed for it.
  check_planted(options/core/planted.cpp [=[
#include "training/core/traininghooks.h"
void plantedInstall() { trainingHooks().clearCounters = [] {}; }
]=] "options/core/planted.cpp: trainingHooks: options_core is not listed for this hook")
  check_planted(tables/gui/planted.cpp [=[
#include "appcore/trainingdata.h"
static void planted() {}
void plantedInstall() { setStatsModeHook(&planted); }
]=] "tables/gui/planted.cpp: setStatsModeHook: tables_gui is not listed for this hook")
  # Calls through an object, a comment or a member named alike are not hooks.
  check_planted(engines/planted.cpp [=[
#include <QTextBrowser>
#include <functional>
// setPlantedHook(std::function<void()>) is not declared here.
void planted(QTextBrowser* browser, const QUrl& url) { browser->setSource(url); }
]=] "passes")

else()
  message(FATAL_ERROR "No case ${CASE}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
