# One imported target, PkgConfig::<name>, for each library that has a pkg-config file.
find_package(PkgConfig REQUIRED)
foreach(library bullet cpp-httplib fmt freetype2 glesv2 libcurl libzip luajit openal openssl
                protobuf pugixml re2 sdl2 SDL2_image sndfile zlib)
  pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
find_package(Threads REQUIRED)

# Named directly: the pkg-config files of these modules ask for a second Lua.
add_library(lua_modules INTERFACE)
target_link_libraries(lua_modules INTERFACE lua5.1-lpeg lua5.1-cjson lua5.1-socket PkgConfig::luajit)
