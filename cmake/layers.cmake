# What everything of ours is compiled with.
add_library(fern_options INTERFACE)
target_include_directories(fern_options INTERFACE ${PROJECT_SOURCE_DIR}/src)
# Content tables name only the fields that they set.
target_compile_options(fern_options INTERFACE -Wall -Wextra -Wno-missing-field-initializers
                       $<$<BOOL:${FERN_WERROR}>:-Werror>)
if(FERN_SANITIZE)
  set(checks -fsanitize=address,undefined -fno-sanitize-recover=all)
  # The checks' own code makes g++ see uninitialised values in the standard library.
  target_compile_options(fern_options INTERFACE ${checks} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
  target_compile_definitions(fern_options INTERFACE _GLIBCXX_ASSERTIONS)
  target_link_options(fern_options INTERFACE ${checks})
endif()
# g++ 12 reports overlaps in std::string's own concatenation.
target_compile_options(fern_options INTERFACE -Wno-restrict)
add_link_options(-fuse-ld=gold)

# Link this to learn where the resources lie.
add_library(fern_folders INTERFACE)
target_compile_definitions(fern_folders INTERFACE FERN_BAKED_DIR="${FERN_BAKED_DIR}"
                           FERN_RESOURCES_DIR="${FERN_RESOURCES_DIR}" FERN_FONT_FILE="${FERN_FONT_FILE}"
                           FERN_CYRILLIC_FONT_FILE="${FERN_CYRILLIC_FONT_FILE}")

# Every .cpp file under the given folders, a program's main apart.
function(fern_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(fern_layer name)
  cmake_parse_arguments(LAYER "" "" "FOLDERS;USES;PRIVATE_USES" ${ARGN})
  fern_sources(sources ${LAYER_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC fern_options ${LAYER_USES} PRIVATE ${LAYER_PRIVATE_USES})
endfunction()
