# Removes the store files, their lock files and any temporary files that scenarios left in
# FOLDER, so that every run starts as on a first start.
file(GLOB leftovers "${FOLDER}/*.reg" "${FOLDER}/*.reg.lock" "${FOLDER}/.*.reg.??????")
if(leftovers)
  file(REMOVE ${leftovers})
endif()
