# The web page's build, configured by `make web` through emcmake (Debian's emscripten):
# the engine, the app and the web host (platform/web) compiled to WebAssembly, optimised
# for size. There is no SDL: the engine's files bound to it are swapped for
# engine/src/web (stb_image, stb_truetype from Debian's libstb-dev), and the host draws
# with WebGL and plays with Web Audio. Only header-only libraries come from the system,
# each through a folder of its own, so the system's C headers never mix with emscripten's.

set(PLUMBROOK_WEB_INCLUDE ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${PLUMBROOK_WEB_INCLUDE})
foreach(dir nlohmann stb)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing (make web-deps installs it)")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${PLUMBROOK_WEB_INCLUDE}/${dir} SYMBOLIC)
endforeach()

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${PLUMBROOK_WEB_INCLUDE})
add_library(plumbrook_stb INTERFACE)
target_include_directories(plumbrook_stb SYSTEM INTERFACE ${PLUMBROOK_WEB_INCLUDE}/stb)
set(PLUMBROOK_SDL_LIBS plumbrook_stb)

# Exceptions are caught where the code catches them (a damaged settings document, a
# layout file): without this emscripten would abort on the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(plumbrook_web_program)
  add_executable(plumbrook ${CMAKE_SOURCE_DIR}/platform/web/browser/WebHost.cpp)
  target_link_libraries(plumbrook PRIVATE plumbrook::game plumbrook::platform)
  set_target_properties(plumbrook PROPERTIES SUFFIX ".js")
  target_link_options(plumbrook PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFORCE_FILESYSTEM=1
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=2 -sDYNAMIC_EXECUTION=0 -sEXIT_RUNTIME=0
    -sDISABLE_EXCEPTION_CATCHING=0
    "-sEXPORTED_FUNCTIONS=_main,_malloc,_free"
    "-sEXPORTED_RUNTIME_METHODS=FS,ccall,UTF8ToString"
    -lGL)
endfunction()
