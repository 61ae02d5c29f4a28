# Lists every marked text of the sources in the translation files, as lupdate does, with the
# options that keep the files stable (no line numbers, no obsolete entries):
#   cmake -DLUPDATE=... -DSOURCES=src-folder [-DPAGE_PLAN=folder] -DTS=file.ts [-DCHECK=copy.ts]
#     -P this file
# PAGE_PLAN is the page's own plan (web/host/plan), whose touch buttons are texts too.
# With CHECK, the file is updated as a copy there and compared: a difference means the
# committed file is stale (a text was added, changed or removed in the sources).
set(target "${TS}")
if(CHECK)
  file(COPY_FILE "${TS}" "${CHECK}")
  set(target "${CHECK}")
endif()
execute_process(
  COMMAND ${LUPDATE} ${SOURCES} ${PAGE_PLAN} -extensions h,cpp -source-language ja -target-language en
          -locations none -no-obsolete -silent -ts ${target}
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "lupdate failed: ${result}")
endif()
if(CHECK)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files "${TS}" "${CHECK}"
                  RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${TS} is stale: the sources' texts have changed; run "
                        "cmake --build build --target vostral_update_texts and translate the new "
                        "entries (see ${CHECK})")
  endif()
endif()
