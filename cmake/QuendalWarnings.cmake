# The project's own code builds warning-free with clang and GCC; Qt and system headers
# come in as system includes through their imported targets. Warnings stop the build
# only where asked (the test script and CI): a player's or a packager's compiler may be
# newer and warn about something new, and should still give them a game.
option(QUENDAL_WERROR "Treat warnings as errors" OFF)

function(quendal_set_warnings target)
    target_compile_options(${target} PRIVATE
        -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
        -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough
        $<$<BOOL:${QUENDAL_WERROR}>:-Werror>
        # GCC 12 reports impossible overlaps in optimised std::string concatenation
        # (a known false positive); it says nothing about our code. For the same
        # reason -Wnull-dereference is not used: at -O2 it flags paths through
        # inlined Qt code that cannot be taken.
        $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
    # With link-time optimisation GCC optimises at the link, and warns there: those
    # warnings are errors too where asked. At the link it no longer knows which code came
    # from system headers, so Qt's own warnings show: QHash's copy on write sizes its new
    # array from a bucket count GCC cannot bound, and GCC takes new[]'s overflow guard
    # for a real allocation of the largest size. Nothing of ours; the link step alone
    # leaves that warning out.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
        target_link_options(${target} PRIVATE
            $<$<CXX_COMPILER_ID:GNU>:$<$<BOOL:${QUENDAL_WERROR}>:-Werror>>
            $<$<CXX_COMPILER_ID:GNU>:-Wno-alloc-size-larger-than>)
    endif()
endfunction()

if(QUENDAL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
