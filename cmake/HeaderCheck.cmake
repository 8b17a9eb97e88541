# Every header compiles on its own, with no precompiled header in front of it: a header that leans on what another
# file happened to include first breaks the day that file changes.
#   velvetrow_headers_alone(NAME DIR USAGE target... GLOBS glob... [EXCLUDE regex...])
# adds NAME, a target outside the default build (./check builds it), that compiles one generated file per header found
# by the globs below DIR (and not matched by a regex, both on paths relative to DIR), each file holding only that
# header's include, with the usage requirements (include folders, definitions) of the USAGE targets.
function(velvetrow_headers_alone name dir)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USAGE;GLOBS;EXCLUDE")
  set(globs)
  foreach(glob ${arg_GLOBS})
    list(APPEND globs ${dir}/${glob})
  endforeach()
  velvetrow_glob(headers ${globs})
  set(sources)
  foreach(header ${headers})
    file(RELATIVE_PATH path ${dir} ${header})
    set(excluded FALSE)
    foreach(pattern ${arg_EXCLUDE})
      if(path MATCHES "${pattern}")
        set(excluded TRUE)
      endif()
    endforeach()
    if(excluded)
      continue()
    endif()
    set(source ${CMAKE_BINARY_DIR}/headers_alone/${path}.cpp)
    # Written only when it changes, so configuring again recompiles nothing.
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${path}\"\n" @ONLY)
    list(APPEND sources ${source})
  endforeach()
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${name} PRIVATE ${arg_USAGE})
  # Whether a header stands alone is the front end's answer: nothing is generated, so no object is written either.
  target_compile_options(${name} PRIVATE -fsyntax-only)
endfunction()
