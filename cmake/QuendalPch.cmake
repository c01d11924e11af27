# Precompiled headers. Most of a translation unit's time here goes into parsing the
# standard library, Qt and GoogleTest headers; clang's precompiled headers take that
# away (a clean build with the sanitizers costs about half the CPU time). GCC's are so
# large that they make the build slower, so they are used with clang only.
option(QUENDAL_PCH "Precompile the common headers (clang only)" ON)

set(QUENDAL_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional>
    <string> <string_view> <vector>)
set(QUENDAL_PCH_CORE ${QUENDAL_PCH_STD} <QString>)
set(QUENDAL_PCH_GUI ${QUENDAL_PCH_CORE} <QApplication> <QCheckBox> <QDialog> <QFile>
    <QGroupBox> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPointer> <QPushButton>
    <QRadioButton> <QSlider> <QTextEdit> <QTimer> <QWidget>)

# quendal_use_pch(<target> CORE|GUI [TEST])
function(quendal_use_pch target kind)
    if(NOT QUENDAL_PCH OR NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        return()
    endif()
    set(headers ${QUENDAL_PCH_${kind}})
    if("TEST" IN_LIST ARGN)
        list(APPEND headers <gtest/gtest.h>)
        if(kind STREQUAL "GUI")
            list(APPEND headers <QTest>)
        endif()
    endif()
    target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
