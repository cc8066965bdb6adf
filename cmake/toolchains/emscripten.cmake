# SPDX-License-Identifier: GPL-3.0-or-later
# Toolchain of the WebAssembly build: Debian's emscripten, its programs run by node.
#
#   EMSCRIPTEN_ROOT   where emscripten lives (default /usr/share/emscripten)
#   SPULINO_NODE_PATH node's module folder for emscripten's JavaScript optimizer,
#                     which needs acorn (default /usr/share/nodejs, Debian's node-acorn)

if(DEFINED ENV{EMSCRIPTEN_ROOT})
  set(SPULINO_EMSCRIPTEN_ROOT "$ENV{EMSCRIPTEN_ROOT}")
else()
  set(SPULINO_EMSCRIPTEN_ROOT /usr/share/emscripten)
endif()
if(DEFINED ENV{SPULINO_NODE_PATH})
  set(SPULINO_NODE_PATH "$ENV{SPULINO_NODE_PATH}")
else()
  set(SPULINO_NODE_PATH /usr/share/nodejs)
endif()

# Node 18 and later have fetch(), which emscripten 3.1.6's loader then takes for
# reading the .wasm file and fails on a file path; without it, it reads the file.
if(NOT DEFINED CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(SPULINO_NODE NAMES node nodejs REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${SPULINO_NODE};--no-experimental-fetch"
      CACHE STRING "How the build's programs run: node without fetch()")
endif()

include(${SPULINO_EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake)

# emcc runs the optimizer while linking; the environment reaches it through the launcher.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${SPULINO_NODE_PATH})
