# Documents installed compressed, as Debian installs man pages and changelogs: gzip -9 without
# the name and time stamp, so that the same text always gives the same bytes.
include_guard(GLOBAL)

# Compresses `input` into <current binary folder>/<its name>.gz at build time and installs that
# into `destination`.
function(ohmira_install_gzipped input destination)
  get_filename_component(name ${input} NAME)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND sh -c "gzip -9n <\"$1\" >\"$2\"" sh ${input} ${output}
    DEPENDS ${input}
    VERBATIM)
  add_custom_target(ohmira_gzip_${name} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination})
endfunction()
