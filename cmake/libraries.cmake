find_package(PkgConfig REQUIRED)

# What the engine needs on every machine. toml++ and nlohmann-json are used as headers only.
add_library(data_libraries INTERFACE)
find_package(fmt REQUIRED)
target_link_libraries(data_libraries INTERFACE fmt::fmt)

# What only the desktop host needs.
add_library(host_libraries INTERFACE)
pkg_check_modules(HOST REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer libcurl libmd)
target_link_libraries(host_libraries INTERFACE PkgConfig::HOST)
