#pragma once
// Installs the real message boxes (QMessageBox) as the program's handler.
void installGuiMessageHandler();
