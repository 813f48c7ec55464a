# Within one target: fails when a file under DIR includes a header from a folder matching FORBIDDEN
# (a regular expression such as "game/flow").
file(GLOB_RECURSE files ${DIR}/*.h ${DIR}/*.cpp)
set(found "")
foreach(file ${files})
    file(STRINGS ${file} lines REGEX "^#include \"(${FORBIDDEN})/")
    foreach(line ${lines})
        string(APPEND found "\n  ${file}: ${line}")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "${DIR} includes from ${FORBIDDEN}:${found}")
endif()
