# Installs the build into PREFIX and checks that every file a desktop needs is there.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
    bin/quendal
    share/${APP_ID}/translations/german.txt
    share/applications/${APP_ID}.desktop
    share/mime/packages/${APP_ID}.xml)
foreach(size 16 22 24 32 48 64 128 256 512)
    list(APPEND expected
        share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png
        share/icons/hicolor/${size}x${size}/mimetypes/application-x-${APP_ID}.savedgame.png)
endforeach()
foreach(file ${expected})
    if(NOT EXISTS "${PREFIX}/${file}")
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

find_program(VALIDATE desktop-file-validate)
if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} "${PREFIX}/share/applications/${APP_ID}.desktop"
                    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0 OR NOT out STREQUAL "")
        message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
endif()
# Where update-mime-database ran, the saved-game type is known by both endings.
if(EXISTS "${PREFIX}/share/mime/globs2")
    file(READ "${PREFIX}/share/mime/globs2" globs)
    foreach(glob "*.quendal" "*.qdl")
        if(NOT globs MATCHES "application/x-${APP_ID}\\.savedgame:\\${glob}")
            message(FATAL_ERROR "the MIME database does not know ${glob}")
        endif()
    endforeach()
endif()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "installed and checked: ${PREFIX}")
