# Fails when a low folder of the rules includes a header from above it: the
# engine stands on its own, and game/ builds on the engine alone. The other
# rules folders and the rules root build on these two.
#   cmake -DSOURCE_DIR=<the project's src folder> -P tests/include_layers.cmake

cmake_minimum_required(VERSION 3.25)

set(layers engine game)
set(engine_may_include engine)
set(game_may_include engine game)

set(faults "")
foreach(layer IN LISTS layers)
    file(GLOB files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(path IN LISTS files)
        file(STRINGS "${path}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"/]+/")
        foreach(line IN LISTS includes)
            string(REGEX MATCH "\"([^\"/]+)/" found "${line}")
            if(NOT CMAKE_MATCH_1 IN_LIST ${layer}_may_include)
                file(RELATIVE_PATH name "${SOURCE_DIR}" "${path}")
                string(STRIP "${line}" line)
                string(APPEND faults "\n  ${name}: ${line}")
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "A folder includes from above it:${faults}")
endif()
