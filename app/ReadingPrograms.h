#pragma once
// The three reading programs, handed to the main window: each program button and
// caption then opens its program's question window. Used by the program and by the tests that drive the
// whole program.
class frmMDI;

void wireReadingPrograms(frmMDI& mainWindow);
