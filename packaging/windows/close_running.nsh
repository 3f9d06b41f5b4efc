; SPDX-License-Identifier: MIT
; Closing the installed program before the installer replaces its files or the uninstaller removes them. Each
; window of the program's device class whose process runs $INSTDIR\zorplet2.exe is sent WM_CLOSE, as Windows asks
; a program to close (the device takes its tray icon away and ends), and its process is waited for. Copies run from
; other folders (the zip's) are left alone. A copy that does not end in time makes the installer ask the user to
; close it and retry; a silent run, or a user who cancels, aborts with nothing changed and a non-zero exit code.

!include WinMessages.nsh

!define ZORPLET_DEVICE_CLASS "Zorplet2Form"
; How long a copy may take to end, in milliseconds.
!define ZORPLET_CLOSE_WAIT 10000
; SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION
!define ZORPLET_PROCESS_ACCESS 0x00101000

; ZorpletCloseRunning for the installer (PREFIX "") or the uninstaller (PREFIX "un."); DOING names the job in the
; messages.
!macro ZorpletCloseRunningFunction PREFIX DOING
Function ${PREFIX}ZorpletCloseRunning
  Push $R0
  Push $R1
  Push $R2
  Push $R3
  Push $R4
  ; $R0 the window after which the search goes on, $R1 its process id, $R2 the process, $R3 its program file.
  StrCpy $R0 0
  next_window:
    System::Call 'user32::FindWindowExW(p 0, p R0, w "${ZORPLET_DEVICE_CLASS}", p 0) p .R0'
    StrCmp $R0 0 done
    System::Call 'user32::GetWindowThreadProcessId(p R0, *i .R1)'
    System::Call 'kernel32::OpenProcess(i ${ZORPLET_PROCESS_ACCESS}, i 0, i R1) p .R2'
    StrCmp $R2 0 next_window
    StrCpy $R3 ""
    System::Call 'kernel32::QueryFullProcessImageNameW(p R2, i 0, w .R3, *i ${NSIS_MAX_STRLEN})'
    StrCmp $R3 "$INSTDIR\zorplet2.exe" close_it
    System::Call 'kernel32::CloseHandle(p R2)'
    Goto next_window
  close_it:
    DetailPrint "Closing Zorplet 2"
    System::Call 'user32::PostMessageW(p R0, i ${WM_CLOSE}, p 0, p 0)'
    System::Call 'kernel32::WaitForSingleObject(p R2, i ${ZORPLET_CLOSE_WAIT}) i .R4'
    System::Call 'kernel32::CloseHandle(p R2)'
    ; Its window is gone: the search starts again from the first window.
    StrCpy $R0 0
    StrCmp $R4 0 next_window
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
      "Zorplet 2 is running and does not close.$\r$\n$\r$\nClose it (Close in its tray icon's menu), then choose Retry." \
      /SD IDCANCEL IDRETRY next_window
    Abort "Zorplet 2 is still running: nothing was ${DOING}."
  done:
  Pop $R4
  Pop $R3
  Pop $R2
  Pop $R1
  Pop $R0
FunctionEnd
!macroend

!insertmacro ZorpletCloseRunningFunction "" installed
!insertmacro ZorpletCloseRunningFunction un. removed
