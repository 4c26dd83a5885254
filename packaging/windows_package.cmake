# Makes the Windows packages from a Windows build: installs it (stripped) into a stage
# folder dated by the release, then zips that folder and, with KINDS holding installer,
# builds the NSIS setup program from it, both into OUT. The same build gives the same
# bytes whoever makes them, wherever and whenever.
# Run as cmake -P with BINARY_DIR, OUT, FOLDER (the zip's top folder, the packages' base
# name), EPOCH (the release's time), KINDS (zip or zip,installer), SOURCE_DIR and, for the
# installer, MAKENSIS, VERSION, TITLE, PUBLISHER, COPYRIGHT and WINDOW_CLASS.
cmake_minimum_required(VERSION 3.20)
string(REPLACE "," ";" KINDS "${KINDS}")
set(stage ${OUT}/stage)
file(REMOVE_RECURSE ${stage})
# strip writes the time it runs into the executable's header unless told a time: the
# zero the link leaves there.
execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
                        ${CMAKE_COMMAND} --install ${BINARY_DIR} --prefix ${stage}/${FOLDER} --strip
  OUTPUT_QUIET RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "installing ${BINARY_DIR} into ${stage} failed")
endif()
file(GLOB_RECURSE files RELATIVE ${stage}/${FOLDER} ${stage}/${FOLDER}/*)
list(SORT files)
file(GLOB_RECURSE everything LIST_DIRECTORIES true ${stage}/*)
execute_process(COMMAND touch -h -d @${EPOCH} ${stage}/${FOLDER} ${everything} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot date the stage's files")
endif()

if(zip IN_LIST KINDS)
  find_program(PYTHON3 python3 REQUIRED)
  execute_process(COMMAND ${PYTHON3} ${SOURCE_DIR}/packaging/windows_zip.py ${stage} ${FOLDER}
                          ${OUT}/${FOLDER}.zip ${EPOCH} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "zipping ${stage}/${FOLDER} failed")
  endif()
  message(STATUS "${OUT}/${FOLDER}.zip")
endif()

if(installer IN_LIST KINDS)
  # What the setup installs and the uninstaller takes away: every staged file; the
  # sounds, which a player may replace with their own, only while they are still ours.
  set(install "!macro KAVIX_INSTALL_FILES\n")
  set(uninstall "!macro KAVIX_UNINSTALL_FILES\n")
  set(folders "")
  set(size 0)
  foreach(file IN LISTS files)
    get_filename_component(folder ${file} DIRECTORY)
    string(REPLACE "/" "\\" windows_file "${file}")
    string(REPLACE "/" "\\" windows_folder "${folder}")
    file(SIZE ${stage}/${FOLDER}/${file} bytes)
    math(EXPR size "${size} + ${bytes}")
    string(APPEND install "  SetOutPath \"$INSTDIR\\${windows_folder}\"\n  File \"${stage}/${FOLDER}/${file}\"\n")
    if(folder STREQUAL "Sound")
      string(APPEND uninstall "  SetOutPath $PLUGINSDIR\n  File \"/oname=$PLUGINSDIR\\ours.wav\" \"${stage}/${FOLDER}/${file}\"\n"
                              "  StrCpy $R0 \"$PLUGINSDIR\\ours.wav\"\n  StrCpy $R1 \"$INSTDIR\\${windows_file}\"\n"
                              "  Call un.DeleteIfOurs\n")
    else()
      string(APPEND uninstall "  Delete \"$INSTDIR\\${windows_file}\"\n")
    endif()
    if(folder AND NOT folder IN_LIST folders)
      list(APPEND folders ${folder})
    endif()
  endforeach()
  string(APPEND install "  SetOutPath $INSTDIR\n!macroend\n")
  string(APPEND uninstall "  SetOutPath $TEMP\n!macroend\n!macro KAVIX_UNINSTALL_FOLDERS\n")
  list(SORT folders ORDER DESCENDING)  # the deepest first
  foreach(folder IN LISTS folders)
    string(REPLACE "/" "\\" folder "${folder}")
    string(APPEND uninstall "  RMDir \"$INSTDIR\\${folder}\"\n")
  endforeach()
  string(APPEND uninstall "!macroend\n")
  file(WRITE ${OUT}/files.nsh "${install}${uninstall}")
  math(EXPR size_kb "(${size} + 1023) / 1024")

  set(setup ${OUT}/${FOLDER}-setup.exe)
  execute_process(COMMAND ${MAKENSIS} -V2 -NOCD
      -DVERSION=${VERSION} "-DTITLE=${TITLE}" "-DPUBLISHER=${PUBLISHER}" "-DCOPYRIGHT=${COPYRIGHT}"
      -DWINDOW_CLASS=${WINDOW_CLASS} -DFILES=${OUT}/files.nsh -DSIZE_KB=${size_kb}
      -DICON=${SOURCE_DIR}/packaging/icons/kavix.ico -DOUTFILE=${setup}
      ${SOURCE_DIR}/packaging/windows/kavix.nsi
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "makensis failed")
  endif()
  message(STATUS "${setup}")
endif()
