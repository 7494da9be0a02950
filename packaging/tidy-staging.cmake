# Run by cpack on the staged files before it packs them.
#
# - The shared settings folder that the install target made is left out: the
#   maintainer scripts create it on the machine and remove it again. It must
#   be empty here; anything installed into it would be lost on purge.
# - Manual pages are compressed, as Debian keeps them.
# - The package's own documents (copyright, changelog) are added.
set(stage "${CPACK_TEMPORARY_DIRECTORY}")

set(shared "${stage}${CPACK_SOL_SHARED_DATA_DIR}")
if(IS_DIRECTORY "${shared}")
    file(GLOB inside LIST_DIRECTORIES true "${shared}/*")
    if(inside)
        message(FATAL_ERROR "Files installed into ${CPACK_SOL_SHARED_DATA_DIR}: ${inside}")
    endif()
    file(REMOVE_RECURSE "${shared}")
endif()

file(GLOB_RECURSE pages "${stage}/usr/share/man/*")
foreach(page ${pages})
    if(NOT page MATCHES "\\.gz$" AND NOT IS_SYMLINK "${page}")
        execute_process(COMMAND gzip -9n "${page}" RESULT_VARIABLE result)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "Could not compress ${page}")
        endif()
    endif()
endforeach()

# The package's documents: the copyright file as it is, the changelog of this
# version compressed.
set(doc "${stage}/usr/share/doc/optidesk")
file(MAKE_DIRECTORY "${doc}")
file(COPY "${CPACK_SOL_PACKAGING_DIR}/copyright" DESTINATION "${doc}"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
configure_file("${CPACK_SOL_PACKAGING_DIR}/changelog.in" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9n "${doc}/changelog" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "Could not compress ${doc}/changelog")
endif()
