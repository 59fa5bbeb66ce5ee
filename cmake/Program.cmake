# The app's executable and its installation. It finds its content relative to itself, built or installed.
include(GNUInstallDirs)

set(installed_content "${CMAKE_INSTALL_DATADIR}/pipkinvale/content")
file(RELATIVE_PATH bin_to_installed "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/pipkinvale/content")
file(RELATIVE_PATH bin_to_built "${PROJECT_BINARY_DIR}" "${PIPKINVALE_CONTENT_DIR}")

add_executable(pipkinvale app/main.cpp)
target_link_libraries(pipkinvale PRIVATE app Qt6::Core)
target_compile_definitions(pipkinvale PRIVATE PIPKINVALE_VERSION="${PROJECT_VERSION}"
    PIPKINVALE_INSTALLED_CONTENT="${bin_to_installed}" PIPKINVALE_BUILT_CONTENT="${bin_to_built}")

install(TARGETS pipkinvale)
install(DIRECTORY "${PIPKINVALE_CONTENT_DIR}/" DESTINATION "${installed_content}" MESSAGE_NEVER PATTERN ".*" EXCLUDE)
