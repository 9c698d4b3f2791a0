# What keeps the build cheap enough for ./test on a machine of two
# processors: line tables instead of full debug information in the
# sanitizer builds, the many small sources of a library compiled in batches
# (unity builds), the Qt headers of the tests parsed once per group of tests
# (precompiled headers), lld as the linker, and objects that do not carry the
# checkout's folder, so that ccache serves a clone in another folder too.

# The sanitizers' stack traces need file and line only; line tables give
# them, inlined frames included, for a fraction of the compile and link time.
if(TRELMARK_SANITIZE OR TRELMARK_TSAN)
    add_compile_options(-g1)
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld TRELMARK_HAVE_LLD)
if(TRELMARK_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
endif()

# Debug information names the sources relative to the checkout. With
# CCACHE_BASEDIR at the checkout (./test, ./run) ccache then keys an object
# on the checkout's contents, not on its folder.
add_compile_options(-fdebug-prefix-map=${CMAKE_SOURCE_DIR}=.)

# trelmark_unity(<target> [BATCH <n>])
#
# Compiles the target's sources folder by folder in even batches of at
# most n (default 16) files, so that one set of headers is parsed once per batch.
# A batch holds files of one folder only: the files of a folder share their
# helpers, and a file added elsewhere never changes what is compiled with
# them. Names local to a file (anonymous namespace, static) must therefore
# differ between the files of one folder; a file that keeps helpers of the
# same names as its neighbours is compiled on its own
# (trelmark_compile_alone).
# Call it after the target has all its sources. A batch includes its files
# by absolute path, so __FILE__ is mapped to the checkout as well.
function(trelmark_unity target)
    cmake_parse_arguments(U "" "BATCH" "" ${ARGN})
    if(NOT U_BATCH)
        set(U_BATCH 16)
    endif()
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    set(folders)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
            continue()
        endif()
        get_filename_component(path ${source} ABSOLUTE BASE_DIR ${target_dir})
        get_source_file_property(alone ${path} TARGET_DIRECTORY ${target} SKIP_UNITY_BUILD_INCLUSION)
        if(alone)
            continue()
        endif()
        file(RELATIVE_PATH from_build ${CMAKE_BINARY_DIR} ${path})
        file(RELATIVE_PATH from_source ${CMAKE_SOURCE_DIR} ${path})
        if(NOT from_build MATCHES "^\\.\\./")
            # rcc's sources all define the same static names.
            if(from_build MATCHES "(^|/)qrc_[^/]*$")
                continue()
            endif()
            get_filename_component(folder ${from_build} DIRECTORY)
            set(folder "generated/${folder}")
        elseif(NOT from_source MATCHES "^\\.\\./")
            get_filename_component(folder ${from_source} DIRECTORY)
        else()
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "${folder}" folder)
        list(APPEND folders ${folder})
        list(APPEND files_${folder} ${path})
    endforeach()
    list(REMOVE_DUPLICATES folders)
    foreach(folder IN LISTS folders)
        list(SORT files_${folder})
        list(LENGTH files_${folder} count)
        math(EXPR batches "(${count} + ${U_BATCH} - 1) / ${U_BATCH}")
        set(index 0)
        foreach(path IN LISTS files_${folder})
            math(EXPR batch "${index} * ${batches} / ${count}")
            set_source_files_properties(${path} TARGET_DIRECTORY ${target}
                                        PROPERTIES UNITY_GROUP ${folder}_${batch})
            math(EXPR index "${index} + 1")
        endforeach()
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
    target_compile_options(${target} PRIVATE -fmacro-prefix-map=${CMAKE_SOURCE_DIR}=.)
endfunction()

# trelmark_compile_alone(<target> <files...>)
#
# The files, of the calling folder, are compiled one by one in a target
# built in batches: they keep file-local helpers of the same names as other
# files of their folder.
function(trelmark_compile_alone target)
    set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
