# ohmira_add_windows_resources(<target> DESCRIPTION <text> [ICON <.ico file>]): the manifest
# (UTF-8 as the program's code page), the version information that Windows shows in the file's
# properties and the icon, compiled into a Windows program.
function(ohmira_add_windows_resources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESCRIPTION;ICON" "")
  set(name ${target})
  set(description ${arg_DESCRIPTION})
  set(manifest ${PROJECT_SOURCE_DIR}/assets/windows/ohmira.manifest)
  set(icon_line "")
  if(arg_ICON)
    set(icon_line "1 ICON \"${arg_ICON}\"")
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/assets/windows/program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  if(arg_ICON)
    # Listed, so that an icon that the build makes is made before the resources are compiled.
    target_sources(${target} PRIVATE ${arg_ICON})
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${arg_ICON})
  endif()
endfunction()

# ohmira_add_windows_icon(<.ico file> <.svg file>): the icon of a Windows program in the sizes
# that Windows shows (16 to 48 pixels, and 256 for large icons), drawn from the SVG by
# rsvg-convert (librsvg2-bin) and put together by icotool (icoutils).
function(ohmira_add_windows_icon ico svg)
  find_program(OHMIRA_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(OHMIRA_ICOTOOL icotool REQUIRED)
  set(commands "")
  set(pictures "")
  foreach(size 16 24 32 48 256)
    set(png ${ico}-${size}.png)
    list(APPEND commands COMMAND ${OHMIRA_RSVG_CONVERT} -w ${size} -h ${size} -o ${png} ${svg})
    if(size EQUAL 256)
      list(APPEND pictures -r ${png})  # as PNG inside the icon, as Windows keeps its large icons
    else()
      list(APPEND pictures ${png})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${ico} ${commands}
    COMMAND ${OHMIRA_ICOTOOL} -c -o ${ico} ${pictures}
    DEPENDS ${svg}
    VERBATIM)
endfunction()
