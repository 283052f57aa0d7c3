# The .cpp files below the current folder, without those of the sub-folders named after `result`.
function(collect_sources result)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
  foreach(skipped ${ARGN})
    list(FILTER sources EXCLUDE REGEX "^${skipped}(/|$)")
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(name [USES layer...] [LIBRARIES library...] [WITHOUT folder-or-file...])
# Makes the current folder a library.
function(add_layer name)
  cmake_parse_arguments(ARG "" "" "USES;LIBRARIES;WITHOUT" ${ARGN})
  collect_sources(sources ${ARG_WITHOUT})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})

  # Descriptions run once and their thunks are shared by signature; optimising each file's long
  # list of calls would cost far more build time than it saves run time.
  list(FILTER sources INCLUDE REGEX "_bindings\\.cpp$")
  if(NOT CMAKE_CXX_FLAGS MATCHES "-O0")
    set_source_files_properties(${sources} PROPERTIES COMPILE_OPTIONS -O1)
  endif()
endfunction()

# add_program(name source... LIBRARIES library...)
function(add_program name)
  cmake_parse_arguments(ARG "" "" "LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  add_dependencies(programs ${name})
endfunction()

# embed_folder(target folder namespace function)
# Compiles the files of a folder into `target`. Declare the result where it is used:
#   namespace <namespace> { std::span<const base::EmbeddedFile> <function>(); }
function(embed_folder target folder namespace function)
  set(root ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${root}/*)
  set(output ${PROJECT_BINARY_DIR}/generated/embedded/${function}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DNAMESPACE=${namespace} -DFUNCTION=${function}
            -DOUTPUT=${output} "-DFILES=${files}" -P ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/embed.cmake
    COMMENT "Embedding ${folder}"
    VERBATIM)
  target_sources(${target} PRIVATE ${output})
endfunction()

# add_descriptor_set(target macro proto...)
# Compiles .proto files, with their imports, into one FileDescriptorSet at build time and gives
# its path to `target` as the string macro `macro`. Imports are found beside the first file.
function(add_descriptor_set target macro)
  list(GET ARGN 0 first)
  get_filename_component(folder ${first} DIRECTORY)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${macro}.pb)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${PROTOC} --include_imports -I${folder} --descriptor_set_out=${output} ${ARGN}
    DEPENDS ${ARGN}
    COMMENT "Compiling the descriptor set ${macro}"
    VERBATIM)
  add_custom_target(${target}_${macro} DEPENDS ${output})
  add_dependencies(${target} ${target}_${macro})
  target_compile_definitions(${target} PRIVATE ${macro}="${output}")
endfunction()
