#pragma once
// Installs the real message boxes (QMessageBox) as the program's handler.
void installGuiMessageHandler();
// Shows the hourglass cursor while the core marks itself busy.
void installGuiBusyCursor();
