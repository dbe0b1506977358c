# Writes the build settings' header with their defaults, as a configure would,
# for a compile check that has no configured build:
#   cmake -DOUTPUT=<folder>/config.h -P cmake/WriteConfig.cmake
include("${CMAKE_CURRENT_LIST_DIR}/Origins.cmake")
configure_file("${CMAKE_CURRENT_LIST_DIR}/../src/config.h.in" "${OUTPUT}" @ONLY)
