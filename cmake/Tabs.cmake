# How a tab folder joins the two programs. The window's library `ohmira_ui` (app/) and the
# terminal program `ohmira-cli` (cli/) exist before the tab folders are added.

# ohmira_add_tab_form(SOURCES <sources>... LIBS <libraries>...): the tab's window sources join
# the window's library, which then links the tab's plain libraries.
function(ohmira_add_tab_form)
  if(NOT OHMIRA_BUILD_GUI)
    return()
  endif()
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;LIBS")
  target_sources(ohmira_ui PRIVATE ${arg_SOURCES})
  target_link_libraries(ohmira_ui PUBLIC ${arg_LIBS})
endfunction()

# ohmira_add_cli_command(<library>): the library of a subcommand joins ohmira-cli.
function(ohmira_add_cli_command library)
  target_link_libraries(ohmira-cli PRIVATE ${library})
endfunction()
