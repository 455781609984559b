; The Windows installer. packaging/windows/build.sh runs makensis with
;   VERSION   the program's version
;   STAGE     the folder the portable zip holds (veloran.exe, DLLs, plugins, data...)
;   FILES     an include file listing that folder's files and folders for the uninstaller
;   ICON      veloran.ico
;   OUTFILE   the installer to write
; Silent: setup.exe /S [/AllUsers | /CurrentUser] [/D=folder]; uninstall.exe /S.

; A 64-bit installer: Wine without its 32-bit half, as Debian installs it, runs only these, and
; the program needs 64-bit Windows anyway.
Target amd64-unicode
SetCompressor /SOLID lzma

!define PRODUCT "Veloran"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
!define FILE_CLASS "Veloran.Lesson"

; Everyone may install just for themselves, without administrator rights; an administrator may
; also install for all users of the computer.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!include MultiUser.nsh
!include MUI2.nsh
!include LogicLib.nsh

Name "${PRODUCT}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The finish page offers to start Veloran as the user who is signed in. With
; MULTIUSER_EXECUTIONLEVEL Highest an administrator's installer runs elevated (in either install
; mode), and a program it starts itself would run elevated too: with the administrator's rights,
; and as the administrator whose password was typed, not always the user at the desk. So an
; elevated installer asks the shell to start it: explorer.exe, given the program's path, hands it
; to the Explorer already running as the desktop, which starts it unelevated, as its user. An
; unelevated installer (just for me, no administrator) starts it itself.
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_FUNCTION StartVeloran

!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The installer speaks the first of these that is Windows' display language.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "2026 The Veloran developers (MIT/Expat licence)"

; A 64-bit program: its keys go where 64-bit Windows looks, not into the 32-bit view.
Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

; The finish page's "Run Veloran" (see MUI_FINISHPAGE_RUN above). $MultiUser.Privileges says
; whether the installer runs elevated: MultiUser.nsh asks UserInfo, which on Windows Vista and
; later looks at the token the installer runs with.
Function StartVeloran
  ${If} $MultiUser.Privileges == "Admin"
  ${OrIf} $MultiUser.Privileges == "Power"
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\veloran.exe"'
  ${Else}
    Exec '"$INSTDIR\veloran.exe"'
  ${EndIf}
FunctionEnd

Section "Veloran"
  SetOutPath "$INSTDIR"
  File /r "${STAGE}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\veloran.exe" "" "$INSTDIR\veloran.exe" 0

  ; Lesson files open in Veloran. SHCTX is the machine's or the user's registry, by install mode.
  WriteRegStr SHCTX "Software\Classes\.veloran" "" "${FILE_CLASS}"
  WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}" "" "Veloran lesson"
  WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}\DefaultIcon" "" "$INSTDIR\veloran.exe,0"
  WriteRegStr SHCTX "Software\Classes\${FILE_CLASS}\shell\open\command" "" '"$INSTDIR\veloran.exe" "%1"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'  ; SHCNE_ASSOCCHANGED

  ; The uninstaller is told the install mode, which decides whose registry it cleans.
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\veloran.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there goes: a folder the user chose keeps everything else in it.
Section "Uninstall"
  !include "${FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\${PRODUCT}.lnk"

  ; The extension is left to whatever program claimed it since.
  ReadRegStr $0 SHCTX "Software\Classes\.veloran" ""
  StrCmp $0 "${FILE_CLASS}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.veloran"
  DeleteRegKey SHCTX "Software\Classes\${FILE_CLASS}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
SectionEnd
