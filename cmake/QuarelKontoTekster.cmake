# quarel_kto_fil(<file name> <table> [MAKS <most texts>])
#
# Writes the account-text file <file name> beside the programs from a UTF-8 table (one caption a line:
# text number, tab, caption) whenever the table changes. MAKS is the most texts the reading program
# loads (3,000 when not given); a larger table stops the build.
function(quarel_kto_fil navn tabel)
  cmake_parse_arguments(ARG "" "MAKS" "" ${ARGN})
  set(maks 3000)
  if(ARG_MAKS)
    set(maks ${ARG_MAKS})
  endif()
  set(ud ${QUAREL_RUNTIME_DIR}/${navn})
  add_custom_command(
    OUTPUT ${ud}
    COMMAND quarel_kto_skriver ${tabel} ${ud} ${maks}
    DEPENDS quarel_kto_skriver ${tabel}
    COMMENT "Account texts ${navn} beside the programs")
  string(MAKE_C_IDENTIFIER "kto_${navn}" maal)
  add_custom_target(${maal} ALL DEPENDS ${ud})
endfunction()
