; The Windows setup program: installs the game for the current user, without asking for
; administrator rights, into %LOCALAPPDATA%\Programs\Kavix, with a Start-menu shortcut
; and an entry in "Apps and features" (icon, version, publisher, size, silent uninstall).
; The uninstaller waits while the game runs (or, silent, refuses with status 2) and takes
; away what the setup put there, leaving a player's own files: their WAVs in Sound\ (a
; sound replaced by their own included) and an im.res.
; Built by packaging/windows_package.cmake, which defines VERSION, TITLE, PUBLISHER,
; COPYRIGHT, WINDOW_CLASS, FILES (the include that names the staged files), SIZE_KB,
; ICON and OUTFILE. /S runs it silently.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include LogicLib.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kavix"

Name "${TITLE}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kavix"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "${TITLE} ${VERSION}"
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion ${VERSION}
VIAddVersionKey ProductName "${TITLE}"
VIAddVersionKey FileDescription "${TITLE} setup"
VIAddVersionKey FileVersion ${VERSION}
VIAddVersionKey ProductVersion ${VERSION}
VIAddVersionKey CompanyName "${PUBLISHER}"
VIAddVersionKey LegalCopyright "${COPYRIGHT}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

; While the game's window is there, asks the player to close it (Retry) or gives up
; (Cancel); silent, gives up at once with status 2. Its files cannot be replaced or taken
; away while it runs.
!macro WaitForTheGameToClose un
Function ${un}WaitForTheGameToClose
  retry:
  FindWindow $0 "${WINDOW_CLASS}"
  StrCmp $0 0 closed
  IfSilent refuse
  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "${TITLE} is running. Close it, then press Retry." IDRETRY retry
  refuse:
  SetErrorLevel 2
  Quit
  closed:
FunctionEnd
!macroend
!insertmacro WaitForTheGameToClose ""
!insertmacro WaitForTheGameToClose "un."

Function .onInit
  Call WaitForTheGameToClose
FunctionEnd

Section
  !insertmacro KAVIX_INSTALL_FILES
  WriteUninstaller "$INSTDIR\uninstall.exe"
  SetOutPath $INSTDIR  ; the shortcut starts the game in its own folder
  CreateShortcut "$SMPROGRAMS\${TITLE}.lnk" "$INSTDIR\kavix.exe"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayName "${TITLE}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayVersion "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" Publisher "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" DisplayIcon "$INSTDIR\kavix.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" InstallLocation "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" UninstallString '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" QuietUninstallString '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" EstimatedSize ${SIZE_KB}
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoModify 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" NoRepair 1
SectionEnd

Function un.onInit
  Call un.WaitForTheGameToClose
FunctionEnd

; $R9 = 1 if the files $R0 and $R1 hold the same bytes, else 0.
Function un.SameBytes
  StrCpy $R9 0
  ClearErrors
  FileOpen $R2 $R0 r
  ${IfThen} ${Errors} ${|} Return ${|}
  FileOpen $R3 $R1 r
  ${If} ${Errors}
    FileClose $R2
    Return
  ${EndIf}
  FileSeek $R2 0 END $R4
  FileSeek $R3 0 END $R5
  ${If} $R4 == $R5
    FileSeek $R2 0 SET
    FileSeek $R3 0 SET
    StrCpy $R9 1
    ${Do}
      ClearErrors
      FileReadByte $R2 $R4
      ${IfThen} ${Errors} ${|} ${ExitDo} ${|}
      FileReadByte $R3 $R5
      ${If} $R4 != $R5
        StrCpy $R9 0
        ${ExitDo}
      ${EndIf}
    ${Loop}
  ${EndIf}
  FileClose $R3
  FileClose $R2
FunctionEnd

; Takes $R1 away if it still holds the bytes of $R0, the setup's own copy that the
; uninstaller carries, so a sound the player replaced with their own stays; then $R0.
Function un.DeleteIfOurs
  Call un.SameBytes
  ${IfThen} $R9 == 1 ${|} Delete $R1 ${|}
  Delete $R0
FunctionEnd

Section Uninstall
  InitPluginsDir
  !insertmacro KAVIX_UNINSTALL_FILES
  Delete "$INSTDIR\uninstall.exe"
  Delete "$SMPROGRAMS\${TITLE}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The folders go only if nothing of the player's is left in them.
  !insertmacro KAVIX_UNINSTALL_FOLDERS
  RMDir $INSTDIR
SectionEnd
