# Turns a Qt Linguist file into a plain C++ table of its finished translations, so that a program
# without Qt (ohmira-cli) shows the texts the window shows, from the same .ts file.
#   cmake -DTS=translations/ohmira_en.ts -DOUTPUT=english_texts.cpp -DTABLE=EnglishTexts -P ...
# The table is the span TABLE of TextTranslation rows, in the file's order; text_table.h
# declares both.

# XML's five entities back to their characters, &amp; last. Their ";" is already the
# placeholder of the file's semicolons (below).
function(ohmira_xml_text out text)
  set(end "@OHMIRA_SEMICOLON@")
  string(REPLACE "&lt${end}" "<" text "${text}")
  string(REPLACE "&gt${end}" ">" text "${text}")
  string(REPLACE "&quot${end}" "\"" text "${text}")
  string(REPLACE "&apos${end}" "'" text "${text}")
  string(REPLACE "&amp${end}" "&" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(READ "${TS}" content)
# CMake lists split at ";" and treat brackets specially: both stand in for themselves
# as markers until the texts are written.
string(REPLACE ";" "@OHMIRA_SEMICOLON@" content "${content}")
string(REPLACE "[" "@OHMIRA_OPEN@" content "${content}")
string(REPLACE "]" "@OHMIRA_CLOSE@" content "${content}")
string(REPLACE "</message>" ";" messages "${content}")

set(rows "")
foreach(message IN LISTS messages)
  if(NOT message MATCHES "<source>([^<]*)</source>")
    continue()
  endif()
  set(source "${CMAKE_MATCH_1}")
  # Only a finished translation counts; the others leave the Czech text.
  if(NOT message MATCHES "<translation>([^<]*)</translation>")
    continue()
  endif()
  set(translation "${CMAKE_MATCH_1}")
  ohmira_xml_text(source "${source}")
  ohmira_xml_text(translation "${translation}")
  if(source MATCHES "\\)ohmira\"" OR translation MATCHES "\\)ohmira\"")
    message(FATAL_ERROR "${TS}: a text holds the raw string's end )ohmira\"")
  endif()
  list(APPEND rows "    {R\"ohmira(${source})ohmira\", R\"ohmira(${translation})ohmira\"},\n")
endforeach()
list(JOIN rows "" body)
string(REPLACE "@OHMIRA_SEMICOLON@" ";" body "${body}")
string(REPLACE "@OHMIRA_OPEN@" "[" body "${body}")
string(REPLACE "@OHMIRA_CLOSE@" "]" body "${body}")

file(WRITE "${OUTPUT}.new" "// Made by the build from ${TS}; do not edit.\n#include \"text_table.h\"\n\nnamespace {\n\nconst TextTranslation Rows[] = {\n${body}};\n\n}  // namespace\n\nconst std::span<const TextTranslation> ${TABLE}{Rows};\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
