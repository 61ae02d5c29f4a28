# Run while the game is installed (from the install code of packaging/CMakeLists.txt): writes
# and installs the files that name the game's folder under the prefix being installed to,
# CMAKE_INSTALL_PREFIX at this moment.
#
# Given: VOSTRAL_TEMPLATES, VOSTRAL_WORK, VOSTRAL_VERSION, VOSTRAL_APP_ID and the folders
# VOSTRAL_INSTALL_GAMEDIR, _COMMANDDIR, _APPLICATIONSDIR, _MAN6DIR, _MAN6JADIR (relative to the
# prefix, or absolute).

function(vostral_full_path folder out)
  cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE
             OUTPUT_VARIABLE full)
  string(REGEX REPLACE "(.)/$" "\\1" full "${full}")
  set(${out} "${full}" PARENT_SCOPE)
endfunction()

vostral_full_path("${VOSTRAL_INSTALL_GAMEDIR}" gamedir)
vostral_full_path("${VOSTRAL_INSTALL_COMMANDDIR}" commanddir)
vostral_full_path("${VOSTRAL_INSTALL_APPLICATIONSDIR}" applicationsdir)
vostral_full_path("${VOSTRAL_INSTALL_MAN6DIR}" man6dir)
vostral_full_path("${VOSTRAL_INSTALL_MAN6JADIR}" man6jadir)

# The folder, spelled for each file that names it.
# Shell: one single-quoted word.
string(REPLACE "'" "'\\''" quoted "${gamedir}")
set(VOSTRAL_GAMEDIR_SHELL "'${quoted}'")
# Desktop entry, Path: a string value, whose backslashes are escaped.
string(REPLACE "\\" "\\\\" VOSTRAL_GAMEDIR_DESKTOP "${gamedir}")
# Desktop entry, Exec: one double-quoted argument ("`$\ escaped inside the quotes), a string
# value as above, with the percent sign of field codes doubled.
set(exec "${gamedir}/vostral")
string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" VOSTRAL_PROGRAM_EXEC "\"${exec}\"")
# Manual page: a backslash is roff's escape character.
string(REPLACE "\\" "\\e" VOSTRAL_GAMEDIR_ROFF "${gamedir}")

# Written into a folder of their own for this destination, so that installs to two places
# at once do not write over each other's files.
string(MD5 destination "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(work "${VOSTRAL_WORK}/installing-${destination}")
file(REMOVE_RECURSE "${work}")
configure_file("${VOSTRAL_TEMPLATES}/vostral.sh.in" "${work}/vostral" @ONLY)
configure_file("${VOSTRAL_TEMPLATES}/vostral.desktop.in" "${work}/${VOSTRAL_APP_ID}.desktop"
               @ONLY)
# The manual page in English, and in Japanese in a folder of its own (man picks it for a
# Japanese locale).
configure_file("${VOSTRAL_TEMPLATES}/vostral.6.in" "${work}/vostral.6" @ONLY)
configure_file("${VOSTRAL_TEMPLATES}/vostral.ja.6.in" "${work}/ja/vostral.6" @ONLY)
# Manual pages are kept compressed; -n leaves out the name and time, so the result is the
# same on every build.
foreach(page "${work}/vostral.6" "${work}/ja/vostral.6")
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE gzipped)
  if(NOT gzipped EQUAL 0)
    message(FATAL_ERROR "Cannot compress the manual page ${page} (gzip: ${gzipped})")
  endif()
endforeach()

file(INSTALL DESTINATION "${commanddir}" TYPE PROGRAM FILES "${work}/vostral")
file(INSTALL DESTINATION "${applicationsdir}" TYPE FILE
     FILES "${work}/${VOSTRAL_APP_ID}.desktop")
file(INSTALL DESTINATION "${man6dir}" TYPE FILE FILES "${work}/vostral.6.gz")
file(INSTALL DESTINATION "${man6jadir}" TYPE FILE FILES "${work}/ja/vostral.6.gz")
file(REMOVE_RECURSE "${work}")
