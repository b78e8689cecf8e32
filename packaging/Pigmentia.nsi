; Pigmentia's Windows installer, built by tools/make-dist:
;   makensis -DVERSION=4.22 -DVERSION_QUAD=4.22.0.0 -DCOPYRIGHT=... -DFILES=<folder> -DICON=<ico>
;            -DPICTURE=<bmp> -DLICENSE=<txt> -DTEXTS=<nsh> -DBOOK=<nsh> -DOUTFILE=<setup.exe>
;            Pigmentia.nsi
; FILES holds Pigmentia.exe, PigmentiaParents.exe, the six pages and the song; PICTURE is the
; asset generator's 164x314 picture for the welcome and finish pages, LICENSE the MIT licence with
; CRLF line ends, TEXTS the generator's Texts.nsh: the installer's languages and its words in each
; ($(installer_...)), BOOK the generator's Book.nsh: the files' names (PROGRAM, PARENTS_PROGRAM,
; the macros PROGRAM_FILES and PAGE_FILES) and INSTANCE_MUTEX, the mutex the program's instance
; guard holds while it runs, all from the program's own names. It speaks the user's Windows display language where it has it (a language's
; other countries too), English otherwise; silent, it installs the same in any language.
; The program keeps the child's colouring in the page files of its own folder, so it is installed
; per user, where that folder is writable, and needs no administrator rights.

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define APP "Pigmentia"
!define PUBLISHER "The Pigmentia developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!include "${BOOK}"

Name "${APP}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${APP}"
; An upgrade goes where the earlier version was installed.
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${APP} ${VERSION}"
; A file that cannot be written stops the install (Retry or Cancel; in silent mode it ends with a
; non-zero exit status) instead of being skipped: nothing is registered for files that are not there.
AllowSkipFiles off
ShowInstDetails nevershow
ShowUninstDetails nevershow

VIProductVersion "${VERSION_QUAD}"
VIFileVersion "${VERSION_QUAD}"
VIAddVersionKey "ProductName" "${APP}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${COPYRIGHT}"
VIAddVersionKey "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!include MUI2.nsh
!include FileFunc.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_NODESC
; The welcome and finish pages show the book's own picture, not NSIS's.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"
!define MUI_WELCOMEFINISHPAGE_BITMAP_NOSTRETCH
!define MUI_WELCOMEPAGE_TEXT "$(installer_welcome)$\r$\n$\r$\n$_CLICK"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_INSTFILES
; Started from its folder, where it finds its pages and song.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "$(installer_start)"
!define MUI_FINISHPAGE_RUN_FUNCTION StartPigmentia
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!include /CHARSET=UTF8 "${TEXTS}"

; The files one by one, so that the installer's contents keep one order.
!macro INSTALL_FILE NAME
  File "${FILES}/${NAME}"
!macroend
!macro DELETE_FILE NAME
  Delete "$INSTDIR\${NAME}"
!macroend
; The parents' program's shortcut, under any of its names (PARENTS_SHORTCUT_NAMES of TEXTS).
!macro DELETE_PARENTS_SHORTCUT NAME
  Delete "$SMPROGRAMS\${NAME}.lnk"
!macroend

; Installing over or removing a Pigmentia that runs would leave its exe behind, half upgraded or
; orphaned: the parent is asked to close it first. Silent, the answer is Cancel: nothing changes
; and the exit status is 2.
!macro REFUSE_WHILE_RUNNING UN
Function ${UN}RefuseWhileRunning
  retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${INSTANCE_MUTEX}") p .r0'
    IntPtrCmp $0 0 not_running
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(installer_running)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  not_running:
FunctionEnd
!macroend
!insertmacro REFUSE_WHILE_RUNNING ""
!insertmacro REFUSE_WHILE_RUNNING "un."

Function .onInit
  Call RefuseWhileRunning
FunctionEnd

Function un.onInit
  Call un.RefuseWhileRunning
FunctionEnd

Section "${APP}" SecProgram
  SectionIn RO
  SetOutPath "$INSTDIR"
  !insertmacro PROGRAM_FILES "!insertmacro INSTALL_FILE"
  ; A page that is already there holds the child's colouring: an upgrade never replaces it.
  SetOverwrite off
  !insertmacro PAGE_FILES "!insertmacro INSTALL_FILE"
  SetOverwrite on
  ClearErrors
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  IfErrors 0 +2
    Abort "$(installer_uninstaller_not_written)"

  ; Shortcuts start in the install folder, where the program finds its pages and song.
  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
  ; The parents' one is named in the installer's language; one of an earlier install in another
  ; language goes.
  !insertmacro PARENTS_SHORTCUT_NAMES "!insertmacro DELETE_PARENTS_SHORTCUT"
  CreateShortCut "$SMPROGRAMS\$(desktop_parents).lnk" "$INSTDIR\${PARENTS_PROGRAM}" "" \
    "$INSTDIR\${PARENTS_PROGRAM}" 0

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${PROGRAM},0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "$(installer_desktop_shortcut)" SecDesktop
  SetOutPath "$INSTDIR"
  CreateShortCut "$DESKTOP\${APP}.lnk" "$INSTDIR\${PROGRAM}" "" "$INSTDIR\${PROGRAM}" 0
SectionEnd

Function StartPigmentia
  SetOutPath "$INSTDIR"
  Exec '"$INSTDIR\${PROGRAM}"'
FunctionEnd

Section "Uninstall"
  !insertmacro PROGRAM_FILES "!insertmacro DELETE_FILE"
  Delete "$SMPROGRAMS\${APP}.lnk"
  !insertmacro PARENTS_SHORTCUT_NAMES "!insertmacro DELETE_PARENTS_SHORTCUT"
  Delete "$DESKTOP\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  ; The pages and the colourings kept in Kept hold the child's work: they stay unless the parent
  ; says otherwise, and always in silent mode. Only the program's own files go from Kept.
  MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "$(uninstaller_delete_pages)" /SD IDNO \
    IDNO keep_pages
  !insertmacro PAGE_FILES "!insertmacro DELETE_FILE"
  Delete "$INSTDIR\printer.dta"
  Delete "$INSTDIR\Kept\*.PG2"
  Delete "$INSTDIR\Kept\*.PG2.*.tmp"
  RMDir "$INSTDIR\Kept"
keep_pages:
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
