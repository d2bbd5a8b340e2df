# What the engine needs on every machine. toml++ and nlohmann-json are used as headers only.
add_library(data_libraries INTERFACE)
# What only the desktop host needs.
add_library(host_libraries INTERFACE)

if(CMAKE_CROSSCOMPILING)
  # Only these three folders may be seen: the rest of /usr/include is for this machine's processor.
  file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/include)
  foreach(library fmt toml++ nlohmann)
    file(CREATE_LINK /usr/include/${library} ${PROJECT_BINARY_DIR}/include/${library} SYMBOLIC)
  endforeach()
  target_include_directories(data_libraries SYSTEM INTERFACE ${PROJECT_BINARY_DIR}/include)
  target_compile_definitions(data_libraries INTERFACE FMT_HEADER_ONLY)
else()
  find_package(fmt REQUIRED)
  target_link_libraries(data_libraries INTERFACE fmt::fmt)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(HOST REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer x11 libcurl libmd)
  target_link_libraries(host_libraries INTERFACE PkgConfig::HOST)
endif()
