/*
 * The tray icon methods have empty bodies, so calls change nothing.
 */
#include "core/Form1.h"

void Form1::AddTrayIcon() {}

void Form1::RefreshTrayIcon() {}

void Form1::DeleteTrayIcon() {}
