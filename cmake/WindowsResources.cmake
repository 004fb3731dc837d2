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
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${arg_ICON})
  endif()
endfunction()
